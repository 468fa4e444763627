/*
 * Builds and reads .dat images by putting a version and an optional checksum in front of a
 * payload, which is either compressed or a plain copy. Encoding fills the payload first, then
 * computes the checksum over the stored bytes; decoding checks version and checksum before it
 * restores anything. The two free functions at the end run a coder twice, once to learn the room
 * and once to do the work, and turn every result but Done into an empty optional.
 */
#include "config/dat/dat_file_coder.h"

#include "config/dat/little_endian.h"

#include <algorithm>

namespace quorel {
namespace {

constexpr uint32_t kVersionLength = 4;
constexpr uint32_t kChecksumLength = 4;

void storeVersion(uint8_t* image, _TDatFileVersion version)
{
    image[0] = version.major;
    image[1] = version.minor;
    // The build goes high byte first, unlike the little-endian fields after it: build 300 is
    // stored as 1, 44.
    image[2] = static_cast<uint8_t>(version.build >> 8);
    image[3] = static_cast<uint8_t>(version.build);
}

// What a coder without a compressor does in place of compressing and decompressing.
bool copyPlain(const uint8_t* source, uint32_t size, uint8_t* destination, uint32_t& length)
{
    if (length < size) {
        return false;
    }
    std::copy_n(source, size, destination);
    length = size;
    return true;
}

// Asks Encode or Decode for the room it needs, and then runs it.
std::optional<std::string> convert(std::string_view input, _TDatFileVersion version,
                                   decltype(&CDatFileCoder::Encode) operation)
{
    const CDatFileCoder coder(/*useCompressor=*/true, /*useChecksum=*/true, &version);
    uint32_t length = 0;
    // Both calls share `length`: the first receives the needed room in it, the second reads it as
    // the capacity and leaves the final size there.
    const auto runInto = [&](char* out) {
        return (coder.*operation)(reinterpret_cast<const uint8_t*>(input.data()), static_cast<uint32_t>(input.size()),
                                  reinterpret_cast<uint8_t*>(out), length) == TDatCoderResult::Done;
    };

    // The size test must come first, because the cast in runInto would cut a longer input down to
    // its low 32 bits.
    if (input.size() > UINT32_MAX || !runInto(nullptr)) {
        return std::nullopt;
    }
    std::string output(length, '\0');
    if (!runInto(output.data())) {
        return std::nullopt;
    }
    // When encoding, the room is an upper bound: 100 bytes of text reserve 8 + 4 + 150 = 162, and
    // the unused tail is dropped here.
    output.resize(length);
    return output;
}

} // namespace

CDatFileCoder::CDatFileCoder(bool useCompressor, bool useChecksum, const _TDatFileVersion* version)
    : m_pCompressor(useCompressor ? std::make_unique<CCompressorZLib>() : nullptr),
      m_pChecksum(useChecksum ? std::make_unique<CChecksumPosix>() : nullptr),
      m_version(version != nullptr ? *version : kAnyDatFileVersion)
{}

TDatCoderResult CDatFileCoder::Encode(const uint8_t* data, uint32_t size, uint8_t* out, uint32_t& length) const
{
    if (size == 0) {
        return TDatCoderResult::BadArguments;
    }
    if (out == nullptr) {
        return queryImageSize(size, length);
    }
    if (data == nullptr || length == 0) {
        return TDatCoderResult::BadArguments;
    }
    // At least one payload byte must fit behind the header; this also keeps the subtraction below
    // from wrapping.
    if (length <= headerLength()) {
        return TDatCoderResult::Failed;
    }

    uint8_t* payload = out + headerLength();
    uint32_t payloadSize = length - headerLength();
    const bool stored = m_pCompressor ? m_pCompressor->Compress(data, size, payload, payloadSize)
                                      : copyPlain(data, size, payload, payloadSize);
    if (!stored) {
        return TDatCoderResult::Failed;
    }
    // Can only follow the payload step, since it covers the bytes as stored and needs their final
    // count. The version lies outside the checksum.
    if (m_pChecksum) {
        storeLittleEndian32(out + kVersionLength, m_pChecksum->Compute(payload, payloadSize));
    }
    storeVersion(out, m_version);
    length = headerLength() + payloadSize;
    return TDatCoderResult::Done;
}

TDatCoderResult CDatFileCoder::Decode(const uint8_t* image, uint32_t size, uint8_t* out, uint32_t& length) const
{
    if (image == nullptr || size == 0) {
        return TDatCoderResult::BadArguments;
    }
    if (out == nullptr) {
        return queryPlainSize(image, size, length);
    }
    if (length == 0) {
        return TDatCoderResult::BadArguments;
    }
    if (size <= kVersionLength) {
        return TDatCoderResult::Failed;
    }
    // Tested before the full header length, so a short image of another version reports
    // VersionMismatch rather than Failed.
    if (m_version != kAnyDatFileVersion && ParseVersion(image) != m_version) {
        return TDatCoderResult::VersionMismatch;
    }
    if (size <= headerLength()) {
        return TDatCoderResult::Failed;
    }

    const uint8_t* payload = image + headerLength();
    const uint32_t payloadSize = size - headerLength();
    // Compared before restoring, so on a mismatch `out` is left untouched.
    if (m_pChecksum && m_pChecksum->Compute(payload, payloadSize) != loadLittleEndian32(image + kVersionLength)) {
        return TDatCoderResult::ChecksumMismatch;
    }
    const bool restored = m_pCompressor ? m_pCompressor->Decompress(payload, payloadSize, out, length)
                                        : copyPlain(payload, payloadSize, out, length);
    return restored ? TDatCoderResult::Done : TDatCoderResult::Failed;
}

_TDatFileVersion CDatFileCoder::ParseVersion(const uint8_t* image)
{
    // The caller must supply at least four bytes; nothing is checked here. Bytes 1 and 44 give
    // build 1 * 256 + 44 = 300.
    return {image[0], image[1], static_cast<uint16_t>(image[2] << 8 | image[3])};
}

uint32_t CDatFileCoder::headerLength() const
{
    // Gives 8 with a checksum and 4 without, so both sides must agree on the checksum setting to
    // find the payload.
    return kVersionLength + (m_pChecksum ? kChecksumLength : 0);
}

TDatCoderResult CDatFileCoder::queryImageSize(uint32_t plainSize, uint32_t& length) const
{
    uint32_t payloadSize = plainSize;
    if (m_pCompressor && !m_pCompressor->Compress(nullptr, plainSize, nullptr, payloadSize)) {
        return TDatCoderResult::Failed;
    }
    // Written as a subtraction because the sum could wrap. With a header of 8, a payload above
    // 4,294,967,287 bytes is refused.
    if (payloadSize > UINT32_MAX - headerLength()) {
        return TDatCoderResult::Failed;
    }
    length = headerLength() + payloadSize;
    return TDatCoderResult::Done;
}

TDatCoderResult CDatFileCoder::queryPlainSize(const uint8_t* image, uint32_t size, uint32_t& length) const
{
    if (size < headerLength()) {
        return TDatCoderResult::Failed;
    }
    const uint32_t payloadSize = size - headerLength();
    if (!m_pCompressor) {
        length = payloadSize;
        return TDatCoderResult::Done;
    }
    // A payload too short to hold a stream leaves the length alone, for the real call to refuse.
    const bool hasStream = payloadSize > CCompressorZLib::kSizeFieldLength;
    // The stream test comes first, because Decompress refuses so short a payload and that would
    // turn the query into a failure. In decodeDatImage the length then stays 0, and the second
    // call returns BadArguments.
    const bool refused = hasStream && !m_pCompressor->Decompress(image + headerLength(), payloadSize, nullptr, length);
    return refused ? TDatCoderResult::Failed : TDatCoderResult::Done;
}

std::optional<std::string> encodeDatImage(std::string_view text)
{
    return convert(text, kDatFileVersion, &CDatFileCoder::Encode);
}

std::optional<std::string> decodeDatImage(std::string_view image, _TDatFileVersion expected)
{
    // With the default `expected`, Decode skips the version comparison.
    return convert(image, expected, &CDatFileCoder::Decode);
}

} // namespace quorel
