/*
 * Pins down the binary image byte by byte: version, optional checksum, plain size and zlib stream,
 * or the plain text itself when no compressor is used. Encode and Decode share one calling
 * pattern: a null output pointer asks for the size, which comes back through the length argument,
 * and a second call with a buffer of that size does the work. A small image assembled by hand
 * serves as the reference that other cases cut or alter. The last case covers the separate XOR
 * cipher, which works in place.
 */
#include "config/dat/crypto_xor.h"
#include "config/dat/dat_file_coder.h"
#include "config/dat/little_endian.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace quorel::test {
namespace {

using Bytes = std::vector<uint8_t>;
using Result = TDatCoderResult;

const Bytes kAbc{'a', 'b', 'c'};

// "abc", put together by hand.
const Bytes kAbcImage{
    0x04, 0x06, 0x00, 0x1A,                                                          // version
    0x48, 0x8D, 0x7D, 0x1E,                                                          // checksum of eighteen bytes 03
    0x03, 0x00, 0x00, 0x00,                                                          // plain size
    0x78, 0x01, 0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c', 0x02, 0x4D, 0x01, 0x27, // a stream of one stored block
};

uint32_t sizeOf(const Bytes& bytes)
{
    return static_cast<uint32_t>(bytes.size());
}

// Takes the image by value, so the shared constant stays intact and calls can be nested to alter
// several bytes.
Bytes changed(Bytes image, size_t offset, uint8_t value)
{
    image[offset] = value;
    return image;
}

// The size must not exceed that of the image, or the end iterator would lie outside it.
Bytes cut(const Bytes& image, size_t size)
{
    return {image.begin(), image.begin() + static_cast<ptrdiff_t>(size)};
}

std::string asText(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The arguments switch on compression, the checksum and the version check, in that order.
const CDatFileCoder& libraryCoder()
{
    static const CDatFileCoder coder(true, true, &kDatFileVersion);
    return coder;
}

TEST(DatFileCoder, TheChecksumFeedsOnlyTheFirstByte)
{
    // The same value appears as 31 5D 7E 57 in the image without a compressor below, because the
    // checksum is stored with its low byte first.
    EXPECT_EQ(CChecksumPosix().Compute(kAbc.data(), 3), 0x577E5D31U);
}

TEST(DatFileCoder, AnImageHoldsVersionChecksumSizeAndStream)
{
    uint32_t room = 0;
    EXPECT_EQ(libraryCoder().Encode(nullptr, 1000, nullptr, room), Result::Done);
    // The version, checksum and size fields take 12 bytes, which leaves 1500 for the stream of a
    // 1000-byte text.
    EXPECT_EQ(room, 1512U);

    const std::string text(1000, 'x');
    const std::string encoded = encodeDatImage(text).value();
    const Bytes image(encoded.begin(), encoded.end());
    EXPECT_EQ(cut(image, 4), (Bytes{0x04, 0x06, 0x00, 0x1A}));
    // The checksum covers everything after itself, that is from byte 8 on, so the plain size is
    // included.
    EXPECT_EQ(loadLittleEndian32(&image[4]), CChecksumPosix().Compute(&image[8], sizeOf(image) - 8));
    // 1000 is 0x03E8, stored low byte first; 78 9C is the zlib header that follows.
    EXPECT_EQ(Bytes(&image[8], &image[14]), (Bytes{0xE8, 0x03, 0x00, 0x00, 0x78, 0x9C}));
    EXPECT_EQ(decodeDatImage(encoded, kDatFileVersion), text);
}

TEST(DatFileCoder, TheShortestAndTheMostCompressibleTextsComeBack)
{
    std::mt19937 random(1);
    std::string noise;
    // One character is added per round, so lengths 1 to 40 are covered, and the fixed seed repeats
    // the same bytes in each run.
    while (noise.size() < 40) {
        noise += static_cast<char>(random());
        EXPECT_EQ(decodeDatImage(encodeDatImage(noise).value()), noise);
    }
    const std::string blanks(10'000'000, ' ');
    // Comparing inside EXPECT_TRUE keeps a failure from printing ten million characters.
    EXPECT_TRUE(decodeDatImage(encodeDatImage(blanks).value()) == blanks);
    EXPECT_EQ(encodeDatImage(""), std::nullopt);
}

TEST(DatFileCoder, OnlyACoderWithAVersionMindsIt)
{
    // Byte 2 is the high byte of the build number, so setting it to 1 turns build 26 into 256 + 26
    // = 282.
    const std::string other = asText(changed(kAbcImage, 2, 1));
    EXPECT_EQ(decodeDatImage(other), "abc");
    EXPECT_EQ(decodeDatImage(other, {4, 6, 256 + 26}), "abc");
    EXPECT_EQ(decodeDatImage(other, kDatFileVersion), std::nullopt);
}

TEST(DatFileCoder, DecodeNamesTheFirstFault)
{
    // Several images carry more than one fault, which fixes the order of the checks. Four wrong
    // version bytes with nothing after them count as Failed, so the length is judged before the
    // version, and a wrong version wins over a wrong checksum. An altered letter at byte 19 passes
    // the checksum, which depends on the length and the first payload byte, and fails in the
    // stream instead.
    const struct {
        const char* what;
        Bytes image;
        uint32_t room;
        Result result;
    } cases[] = {
        {"sound", kAbcImage, 3, Result::Done},
        {"no image", {}, 3, Result::BadArguments},
        {"no room", kAbcImage, 0, Result::BadArguments},
        {"too little room", kAbcImage, 2, Result::Failed},
        {"only a version, and a wrong one", {9, 9, 9, 9}, 3, Result::Failed},
        {"version and checksum", changed(changed(kAbcImage, 0, 5), 4, 0), 3, Result::VersionMismatch},
        {"only a header", cut(kAbcImage, 8), 3, Result::Failed},
        {"length", cut(kAbcImage, 25), 3, Result::ChecksumMismatch},
        {"first byte of the payload", changed(kAbcImage, 8, 2), 3, Result::ChecksumMismatch},
        {"a byte of the text", changed(kAbcImage, 19, 'A'), 3, Result::Failed},
        {"no zlib stream", changed(kAbcImage, 12, 0), 3, Result::Failed},
        {"impossible plain size", changed(kAbcImage, 11, 0x7F), 3, Result::Failed},
    };
    for (auto [what, image, room, result] : cases) {
        // The extra byte keeps the pointer real when the room is 0; a null one would turn the call
        // into a size query. The loop copies each case because Decode takes the room by reference.
        Bytes out(room + 1);
        EXPECT_EQ(libraryCoder().Decode(image.data(), sizeOf(image), out.data(), room), result) << what;
    }
}

TEST(DatFileCoder, TheSizeQueryChecksOnlyThatTheSizeIsPossible)
{
    // Preset so that a query that leaves the length alone can be told from one that writes it.
    constexpr uint32_t kUntouched = 77;
    // The first two images have 2 stream bytes after a 12-byte header. Deflate expands at most
    // 1032 times, so 2064 (0x0810) is still possible and 2065 (0x0811) is not. Their version and
    // checksum bytes are wrong, yet the query does not look at them.
    const struct {
        Bytes image;
        Result result;
        uint32_t length;
    } cases[] = {
        {{9, 9, 9, 9, 9, 9, 9, 9, 0x10, 0x08, 0, 0, 9, 9}, Result::Done, 2 * 1032},
        {{9, 9, 9, 9, 9, 9, 9, 9, 0x11, 0x08, 0, 0, 9, 9}, Result::Failed, kUntouched},
        {cut(kAbcImage, 12), Result::Done, kUntouched},
        {cut(kAbcImage, 7), Result::Failed, kUntouched},
    };
    for (const auto& [image, result, expectedLength] : cases) {
        uint32_t length = kUntouched;
        EXPECT_EQ(libraryCoder().Decode(image.data(), sizeOf(image), nullptr, length), result);
        EXPECT_EQ(length, expectedLength);
    }
}

TEST(DatFileCoder, EncodeRefusesWhatDoesNotFit)
{
    // The rooms start at 1 because an empty vector may hand out a null pointer, which would ask
    // for the size.
    for (uint32_t room = 1; room < encodeDatImage("abc")->size(); ++room) {
        Bytes out(room);
        uint32_t length = room;
        EXPECT_EQ(libraryCoder().Encode(kAbc.data(), 3, out.data(), length), Result::Failed) << room;
    }

    Bytes out(64);
    uint32_t length = sizeOf(out);
    EXPECT_EQ(libraryCoder().Encode(kAbc.data(), 0, out.data(), length), Result::BadArguments);
    EXPECT_EQ(libraryCoder().Encode(nullptr, 3, out.data(), length), Result::BadArguments);
    // A null input is allowed in a size query, but at the rate of 1512 bytes for 1000 this one
    // would need over 4.5 billion, more than the 32-bit length can hold.
    EXPECT_EQ(libraryCoder().Encode(nullptr, 3'000'000'000, nullptr, length), Result::Failed);
}

TEST(DatFileCoder, WithoutACompressorThePlainTextIsThePayload)
{
    const _TDatFileVersion version{1, 2, 0x0304};
    const struct {
        bool useChecksum;
        // The build number 0x0304 is stored high byte first, unlike the checksum, and no plain
        // size is written, so the images have 7 and 11 bytes.
        Bytes image;
    } cases[] = {
        {false, {1, 2, 3, 4, 'a', 'b', 'c'}},
        {true, {1, 2, 3, 4, 0x31, 0x5D, 0x7E, 0x57, 'a', 'b', 'c'}},
    };
    for (const auto& [useChecksum, image] : cases) {
        const CDatFileCoder coder(false, useChecksum, &version);
        uint32_t length = 0;
        ASSERT_EQ(coder.Encode(kAbc.data(), 3, nullptr, length), Result::Done);
        // The buffer is compared whole afterwards, so without a compressor the queried size has to
        // be exact and not just an upper bound.
        Bytes out(length);
        EXPECT_EQ(coder.Encode(kAbc.data(), 3, out.data(), length), Result::Done);
        EXPECT_EQ(out, image);

        ASSERT_EQ(coder.Decode(image.data(), sizeOf(image), nullptr, length), Result::Done);
        out.resize(length);
        EXPECT_EQ(coder.Decode(image.data(), sizeOf(image), out.data(), length), Result::Done);
        EXPECT_EQ(out, kAbc);
        length = 2;
        EXPECT_EQ(coder.Decode(image.data(), sizeOf(image), out.data(), length), Result::Failed);
    }
}

TEST(CryptoXor, AMessageComesBackInAnyPieces)
{
    CCryptoXOR crypto;
    Bytes bytes = kAbc;
    crypto.BeginEncrypt();
    crypto.Encrypt(bytes);
    EXPECT_NE(bytes, kAbc);

    crypto.BeginDecrypt();
    // Decrypting one byte and then the rest must match decrypting all at once, so the cipher has
    // to carry its position over between calls.
    crypto.Decrypt(std::span(bytes).first(1));
    crypto.Decrypt(std::span(bytes).subspan(1));
    EXPECT_EQ(bytes, kAbc);
}

} // namespace
} // namespace quorel::test
