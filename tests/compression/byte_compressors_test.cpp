/*
 * Pins down the byte-wise row encoders by comparing their output, byte for byte, with hand-written
 * encodings and with the results of plain reference encoders. Most checks pass a row through
 * send(), which also tests how rows are offered and taken away, and compare the method and bytes
 * it returns. Generated rows are encoded by the plain encoder, decoded again as a check on that
 * encoder, and then replayed through a compressor on the vector targets. Row order matters
 * wherever delta rows occur, since each is encoded against the row before it. The kernel tests
 * check the size counts that the adaptive choice depends on.
 */
#include "compression/byte/adaptative_compressor.h"
#include "compression/compressor_factory.h"
#include "compression/simd/byte_kernels.h"
#include "plain_byte_encoders.h"
#include "support/raster_formats.h"
#include "support/vector_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace quorel::test {
namespace {

using enum TCompressionMethod;

Bytes operator+(Bytes left, const Bytes& right)
{
    // The left operand is taken by value, so a chain of several + appends to one moved buffer and
    // leaves named operands alone.
    std::ranges::copy(right, std::back_inserter(left));
    return left;
}

// 1, 2, 3, ...
Bytes counting(size_t size)
{
    Bytes bytes(size);
    // The bytes wrap after 255, so counting(256) ends in 0. Neighbours still differ, which leaves
    // no runs in any of these rows.
    std::iota(bytes.begin(), bytes.end(), 1);
    return bytes;
}

// One plane, one byte to a pixel.
std::unique_ptr<ICompressor> compressorFor(TCompressionMethod method, size_t rowBytes, uint8_t seedRowFill = 0)
{
    // The pointer is null when the factory refuses the format or width; InitRefusals tests for
    // exactly that.
    return makeCompressor(interleaved("K", method), static_cast<uint32_t>(rowBytes), {seedRowFill});
}

// Builds the compressor directly instead of through makeCompressor, because the limit is a field
// of the record that Init receives.
template <typename Compressor, typename Record>
std::unique_ptr<ICompressor> limited(size_t rowBytes, uint32_t percent)
{
    Record record;
    record.ratioLimit = percent;
    auto compressor = std::make_unique<Compressor>();
    EXPECT_TRUE(compressor->Init(true, interleaved("K"), static_cast<uint32_t>(rowBytes), &record));
    return compressor;
}

constexpr auto limitedRle = limited<CRLECompressor, CRLECompressor::_TRLECompressorData>;
constexpr auto limitedTiff = limited<CTIFFCompressor, CTIFFCompressor::_TTIFFCompressorData>;
constexpr auto limitedDelta = limited<CDeltaCompressor, CDeltaCompressor::_TDeltaCompressorData>;

using Sent = std::pair<TCompressionMethod, Encoded>;

// Also checks the calling protocol.
Sent send(ICompressor& compressor, const Bytes& row, uint32_t plane = 0)
{
    const ICompressor::RowResult result = compressor.CompressRow(row, plane);
    // A finished row is on offer at once and an abandoned one offers nothing, so in that case the
    // function returns before it asks for bytes.
    EXPECT_EQ(result.numCompressedAvailableRows, result.abandoned ? 0 : 1);
    EXPECT_EQ(compressor.GetNumCompressedAvailableRows(), result.numCompressedAvailableRows);
    if (result.abandoned) {
        // No value means an abandoned row. That differs from an empty encoding, which is the
        // proper result for a blank row.
        return {result.compressionMethod, std::nullopt};
    }
    const std::span<const uint8_t> encoded = compressor.GetCompressedRow();
    EXPECT_EQ(compressor.GetNumCompressedAvailableRows(), 0);
    // Taking the row uses up the offer, so the count has dropped to 0. The bytes are copied
    // because the span is only a view of them.
    return {result.compressionMethod, Bytes(encoded.begin(), encoded.end())};
}

struct Example {
    Bytes row;
    Bytes encoded;
};

void expectFirstRows(TCompressionMethod method, std::initializer_list<Example> examples)
{
    for (const Example& example : examples) {
        // A new compressor for each example means that each row meets a seed row of zeros. The
        // width is at least 1 because a width of 0 is refused, so the empty row goes to a
        // compressor one byte wide.
        const auto compressor = compressorFor(method, std::max<size_t>(example.row.size(), 1));
        EXPECT_EQ(send(*compressor, example.row), Sent(method, example.encoded)) << testing::PrintToString(example.row);
    }
}

TEST(ByteCompressors, RunLength)
{
    // Each pair is a repeat count less one and the byte: {2, 5} is three fives. A count byte of
    // 0xFF covers 256 bytes, so the 257th needs a pair of its own.
    expectFirstRows(RLE, {
                             {{}, {}},
                             {{9}, {0, 9}},
                             {{5, 5, 5}, {2, 5}},
                             {{1, 2}, {0, 1, 0, 2}},
                             {Bytes(256, 7), {0xFF, 7}},
                             {Bytes(257, 7), {0xFF, 7, 0, 7}},
                         });
}

TEST(ByteCompressors, PackBits)
{
    // A control byte up to 127 announces that many literal bytes plus one; a higher one repeats
    // the next byte 257 minus control times, so 0xFE means three. A run of zeros at the end is
    // dropped, but a literal swallows a run of two: {7, 0, 0} keeps its zeros, whereas {1, 0, 0,
    // 0} shrinks to {0, 1}. After a full literal of 128 the two zeros stand alone and are dropped
    // as well.
    expectFirstRows(TIFF, {
                              {{}, {}},
                              {{0, 0, 0}, {}},
                              {{5, 5, 5}, {0xFE, 5}},
                              {{1, 2, 2, 2}, {0, 1, 0xFE, 2}},
                              {{1, 2, 3, 3}, {3, 1, 2, 3, 3}},
                              {Bytes(129, 7), {0x81, 7, 0, 7}},
                              {Bytes(129, 7) + Bytes{8}, {0x81, 7, 1, 7, 8}},
                              {{5, 5, 0}, {0xFF, 5}},
                              {{7, 0, 0}, {2, 7, 0, 0}},
                              {{0, 0, 7}, {0xFF, 0, 0, 7}},
                              {{1, 0, 0, 0}, {0, 1}},
                              {counting(128) + Bytes{0, 0}, Bytes{127} + counting(128)},
                              {counting(127) + Bytes{9, 9, 9}, Bytes{126} + counting(127) + Bytes{0xFE, 9}},
                              {Bytes(128 * 600, 0x81), Bytes(2 * 600, 0x81)},
                          });
}

TEST(ByteCompressors, DeltaRow)
{
    // The top three bits of a control byte hold the number of replaced bytes less one, the low
    // five the number skipped. A skip of 31 or more goes on in further bytes until one is below
    // 255: 35 is 31 + 4, and 286 is 31 + 255 + 0. Nine changed bytes need a second control byte,
    // since one covers at most eight.
    expectFirstRows(Delta, {
                               {{}, {}},
                               {{0, 0, 0, 0}, {}},
                               {{0, 5, 0, 0}, {1, 5}},
                               {Bytes(35) + Bytes{7, 0, 0, 0, 0}, {0x1F, 4, 7}},
                               {Bytes(286) + Bytes{7}, {0x1F, 0xFF, 0, 7}},
                               {counting(9) + Bytes(3), Bytes{0xE0} + counting(8) + Bytes{0, 9}},
                           });
}

TEST(ByteCompressors, RatioLimit)
{
    // Finished, this row would take 12 bytes, but the literal takes in the first zeros before it sees their run.
    EXPECT_EQ(send(*limitedTiff(100, 13), counting(11) + Bytes(89)), Sent(TIFF, std::nullopt));
    // 257 - 100 is 157, or 0x9D: two bytes, well within the 13 allowed.
    EXPECT_EQ(send(*limitedTiff(100, 13), Bytes(100, 5)), Sent(TIFF, {{0x9D, 5}}));
    // A blank row passes even though 13 percent of 7 is less than one byte, because its encoding
    // is empty.
    EXPECT_EQ(send(*limitedTiff(7, 13), Bytes(7)), Sent(TIFF, Bytes()));

    // The last pair counts only when it is full.
    EXPECT_EQ(send(*limitedRle(255, 1), Bytes(255, 7)), Sent(RLE, {{0xFE, 7}}));
    // Both rows come to a single pair of two bytes. With 256 sevens the count is full, so the pair
    // is charged against the limit and the row is abandoned; with 255 it is not charged.
    EXPECT_EQ(send(*limitedRle(256, 1), Bytes(256, 7)), Sent(RLE, std::nullopt));

    // An abandoned row does not become the seed.
    const auto delta = limitedDelta(4, 100);
    // Three changed bytes and their control byte make 4, as many as the raw row. Reaching the
    // limit is enough to be abandoned.
    EXPECT_EQ(send(*delta, {1, 2, 3, 0}), Sent(Delta, std::nullopt));
    // With the abandoned row as seed, only the third byte would differ and the result would be {2,
    // 0}. The three bytes expected here show that the seed is still all zeros.
    EXPECT_EQ(send(*delta, {1, 2, 0, 0}), Sent(Delta, {{0x20, 1, 2}}));
}

TEST(ByteCompressors, AdaptativeTakesTheFirstMethodThatFits)
{
    // The rows share one compressor and build on each other, so their order cannot change without
    // new expected bytes. The seed of 0xFF keeps the first row from matching anything, and it goes
    // out raw.
    const auto compressor = compressorFor(Adaptative, 100, 0xFF);
    Bytes row = counting(100);
    EXPECT_EQ(send(*compressor, row), Sent(Unencoded, row));
    row[10] = 0xEE;
    // A row sent raw becomes the seed too, so the single byte at offset 10 is all that differs.
    EXPECT_EQ(send(*compressor, row), Sent(Delta, {{10, 0xEE}}));
    // PackBits would take 11 bytes for the ten literals and 2 for the run, 13 in all, which
    // reaches its limit of 13 percent. Run length takes 22 and stays below 25.
    EXPECT_EQ(send(*compressor, counting(11) + Bytes(89, 11)),
              Sent(RLE, {{0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 89, 11}}));
    EXPECT_EQ(send(*compressor, Bytes(100)), Sent(TIFF, Bytes()));
    // Sixteen changed bytes in two groups of eight, with a control byte each, make 18. Run length
    // would need 34 bytes here, past its 25.
    EXPECT_EQ(send(*compressor, counting(16) + Bytes(84)).second->size(), 18U); // against the zeros
    EXPECT_EQ(send(*compressor, {}).second, Bytes());

    // A quarter of 3 bytes is less than one whole byte, so run length is ruled out, and delta
    // would take 4 bytes. A quarter of 4 is one byte, and the last pair, not being full, is not
    // charged against it.
    EXPECT_EQ(send(*compressorFor(Adaptative, 3), {5, 5, 5}), Sent(Unencoded, {{5, 5, 5}}));
    EXPECT_EQ(send(*compressorFor(Adaptative, 4), {5, 5, 5, 5}), Sent(RLE, {{3, 5}}));
}

TEST(ByteCompressors, EachPlaneHasASeedRowOfItsOwnSize)
{
    for (const TCompressionMethod method : {Delta, Adaptative}) {
        CRasterFormat format = rasterFormat("KC", 8, TPlanar::Planar, method, 600);
        // At twice the resolution the second plane has twice the bytes, so the row of 300 splits
        // into 100 and 200.
        format.components[1].hres = 1200;
        const auto compressor = makeCompressor(format, 300, {});
        send(*compressor, Bytes(100, 9), 0);
        send(*compressor, counting(200), 1);
        // Only the last byte differs from the plane's previous row: offset 199 is 31 + 168. A seed
        // shared with the first plane, or one of its size, would give other bytes.
        EXPECT_EQ(send(*compressor, counting(199) + Bytes{0}, 1), Sent(Delta, {{0x1F, 168, 0}}));
        EXPECT_TRUE(compressor->End());
    }
}

TEST(ByteCompressors, InitRefusals)
{
    for (const TCompressionMethod method : {RLE, TIFF, Delta, Adaptative}) {
        EXPECT_TRUE(hasCompressor(method));
        // The bound is two bytes for each raw byte, which run length reaches when no two
        // neighbours are equal. The other methods report the same figure.
        EXPECT_EQ(compressorFor(method, 1)->GetMaxCompressedSize(201), 402U);
        EXPECT_FALSE(compressorFor(method, 0));
        EXPECT_FALSE(compressorFor(method, INT32_MAX));
        // At three bytes to a pixel this width comes to 2^32 + 2 bytes, which would wrap to 2 in
        // 32 bits and look like a tiny row.
        EXPECT_FALSE(makeCompressor(interleaved("RGB", method), UINT32_MAX / 3 + 1, {}));
        EXPECT_FALSE(makeCompressor(interleaved("RGB", method, 0), 8, {}));
    }
    for (const TCompressionMethod method : {Unencoded, OSTREL, TCompressionMethod{10}}) {
        EXPECT_FALSE(hasCompressor(method));
        EXPECT_FALSE(compressorFor(method, 8));
    }

    CRLECompressor::_TRLECompressorData record;
    EXPECT_FALSE(CRLECompressor().Init(false, interleaved("K"), 300, &record));
    // The record belongs to the run-length compressor, and the delta compressor turns it down.
    EXPECT_FALSE(CDeltaCompressor().Init(true, interleaved("K"), 300, &record));
    // One byte short of the 600 that a row of 300 can need.
    Bytes tooSmall(599);
    record.pOutputBuffer = tooSmall;
    EXPECT_FALSE(CRLECompressor().Init(true, interleaved("K"), 300, &record));
}

// Rows pieced together from runs, noise and parts of the row before, in lengths around those at which an encoding
// or a scan changes step.
class RowGenerator {
public:
    // Seeding with the size makes the rows the same in each run, so a failure can be repeated.
    RowGenerator(size_t size, uint8_t fill) : m_row(size, fill), m_random(size) {}

    const Bytes& next()
    {
        constexpr size_t kLengths[] = {1, 2, 3, 8, 16, 31, 64, 127, 129, 256, 286, 541, 4096, 70000};
        if (below(6) == 0) {
            // The subtraction wraps in size_t, so the cast gives 0xFF or 0: a row that is blank in
            // either sense.
            std::ranges::fill(m_row, static_cast<uint8_t>(below(2) - 1));
            return m_row;
        }
        // Drawing from only the first few lengths gives some rows made up wholly of short pieces.
        // With the whole table in use, long pieces would soon fill most rows.
        const size_t lengthsInUse = 1 + below(std::size(kLengths));
        const size_t noiseInEight = below(9);
        for (size_t at = 0; at < m_row.size();) {
            // A length of 1 can come out as 0 here. The piece is then empty, nothing moves on, and
            // the loop simply draws again.
            const size_t length = std::min(kLengths[below(lengthsInUse)] + below(3) - 1, m_row.size() - at);
            const std::span piece(&m_row[at], length);
            if (below(8) < noiseInEight) {
                // From 2 to 256 different values. With few levels, the noise itself holds short
                // runs and chance matches with the seed.
                const size_t levels = size_t{2} << below(8);
                std::ranges::generate(piece, [&] { return static_cast<uint8_t>(below(levels)); });
            } else if (below(3) != 0) {
                // Fills with 0xFF, 0 or 1. In the remaining third of cases the piece keeps the
                // bytes of the row before, which gives the delta encoder something to skip.
                std::ranges::fill(piece, static_cast<uint8_t>(below(3) - 1));
            }
            at += length;
        }
        return m_row;
    }

private:
    size_t below(size_t bound) { return m_random() % bound; }

    Bytes m_row;
    std::minstd_rand m_random;
};

// Rows of short runs and short changes, as in a photo. Now and then comes a run, a literal or an unchanged piece about
// as long as the encoders for short items can take, so that they and the scan hand the row to and fro.
class GrainGenerator {
public:
    GrainGenerator(size_t size, uint8_t fill) : m_row(size, fill), m_random(size) {}

    const Bytes& next()
    {
        constexpr size_t kLongLengths[] = {30, 63, 128, 256};
        const size_t longestShort = 1 + below(5);
        const size_t levels = 2 + below(6);
        // Between 16 and 2048 short pieces to one long piece, on average.
        const size_t shortPerLong = size_t{16} << below(8);
        for (size_t at = 0; at < m_row.size();) {
            const bool isLong = below(shortPerLong) == 0;
            // Long pieces run from 29 to 258 bytes, which puts them on both sides of 31, 64, 128
            // and 256. Short ones have 1 to 5 bytes.
            const size_t length = isLong ? kLongLengths[below(4)] + below(4) - 1 : 1 + below(longestShort);
            const std::span piece(&m_row[at], std::min(length, m_row.size() - at));
            // Short pieces are always filled. A long one becomes a run, a rising literal without
            // repeats or, with choice 2, stays as in the row before.
            if (const size_t choice = isLong ? below(3) : 0; choice == 0) {
                std::ranges::fill(piece, static_cast<uint8_t>(below(levels)));
            } else if (choice == 1) {
                std::iota(piece.begin(), piece.end(), static_cast<uint8_t>(m_random()));
            }
            at += piece.size();
        }
        return m_row;
    }

private:
    size_t below(size_t bound) { return m_random() % bound; }

    Bytes m_row;
    std::minstd_rand m_random;
};

Sent plainAdaptative(const Bytes& row, const Bytes& seed)
{
    // The first attempt within its limit wins, even if a later one is shorter: a repeated row of
    // 100 fives goes out as two PackBits bytes although its delta would be empty. Order and
    // percentages must match those of the compressor under test.
    for (const Sent& attempt : {Sent(TIFF, plainPackBits(row, 13)), Sent(RLE, plainRunLength(row, 25)),
                                Sent(Delta, plainDeltaRow(row, seed, 100))}) {
        if (attempt.second) {
            return attempt;
        }
    }
    return {Unencoded, row};
}

// A percentage of 0 means no limit, so the result always holds a value and callers may dereference
// it. The adaptive case falls back on the raw row for the same reason.
Sent plainEncoding(TCompressionMethod method, const Bytes& row, const Bytes& seed)
{
    switch (method) {
    case RLE:
        return {RLE, plainRunLength(row, 0)};
    case TIFF:
        return {TIFF, plainPackBits(row, 0)};
    case Delta:
        return {Delta, plainDeltaRow(row, seed, 0)};
    default:
        return plainAdaptative(row, seed);
    }
}

template <typename Generator>
void expectPlainEncodingAndRoundTrip(TCompressionMethod method, size_t size)
{
    // The generator, decoder, seed and compressor must all start from this one fill, or the first
    // delta row would already disagree.
    const uint8_t fill = size % 2 == 0 ? 0x00 : 0xFF;
    Generator generator(size, fill);
    RowDecoder printer(size, fill);
    std::vector<std::pair<Bytes, Sent>> rows;
    Bytes seed(size, fill);
    // Small sizes get 500 rows and large ones at least 20, which holds the work per size roughly
    // level: 73 rows at 4096 bytes.
    while (rows.size() < std::clamp<size_t>(300'000 / size, 20, 500)) {
        const Bytes& row = generator.next();
        const Sent expected = plainEncoding(method, row, seed);
        // The decoded row serves as the next seed, as it would in a printer. The assertion that
        // follows proves that it equals the row sent.
        seed = printer.decode(expected.first, *expected.second);
        ASSERT_EQ(seed, row);
        rows.emplace_back(row, expected);
    }
    forEachVectorTarget([&] {
        // Each target gets a new compressor and replays the whole list, so it starts from the same
        // seed row. The expected bytes are worked out just once.
        const auto compressor = compressorFor(method, size, fill);
        for (const auto& [row, expected] : rows) {
            ASSERT_EQ(send(*compressor, row), expected) << testing::PrintToString(row);
        }
    });
}

TEST(ByteCompressors, GeneratedRowsEqualThePlainEncodingOnEveryTargetAndDecode)
{
    for (const TCompressionMethod method : {RLE, TIFF, Delta, Adaptative}) {
        for (const size_t size : {1,   2,   3,   4,   8,   15,  16,   17,   33,   63,   64,   65,   66,   67,
                                  127, 128, 129, 130, 256, 257, 1024, 2700, 4095, 4096, 4097, 4098, 4099, 66001}) {
            SCOPED_TRACE(testing::Message() << keywordOf(kCompressionMethodKeywords, method) << ", " << size);
            expectPlainEncodingAndRoundTrip<RowGenerator>(method, size);
        }
    }
}

TEST(ByteCompressors, ShortItemsJoinUpWithLongOnesOnEveryTarget)
{
    for (const TCompressionMethod method : {RLE, TIFF, Delta, Adaptative}) {
        for (const size_t size : {65, 66, 131, 200, 4200, 8301, 30000}) {
            SCOPED_TRACE(testing::Message() << keywordOf(kCompressionMethodKeywords, method) << ", " << size);
            expectPlainEncodingAndRoundTrip<GrainGenerator>(method, size);
        }
    }
}

// Rows of 100 bytes meet every limit exactly; the longer ones do so with full literals and pairs.
TEST(ByteCompressors, GeneratedRowsAreAbandonedAtTheSameLimitsAsInThePlainEncoding)
{
    for (const size_t size : {100, 130, 256}) {
        RowGenerator generator(size, 0);
        const Bytes seed(size);
        for (int i = 0; i < 100; ++i) {
            // The first six rows have no runs and end in 0 to 5 zeros, so their sizes lie close
            // together near the raw size. A new compressor for each limit keeps the seed at zeros,
            // like the plain encoder's.
            const Bytes row = i < 6 ? counting(size - i) + Bytes(i) : generator.next();
            SCOPED_TRACE(testing::PrintToString(row));
            // The limits go past 100 so that growing rows get through too: 100 changed bytes take
            // 113 as a delta row, which first fits at 114.
            for (uint32_t percent = 1; percent < 115; ++percent) {
                ASSERT_EQ(send(*limitedRle(size, percent), row).second, plainRunLength(row, percent)) << percent;
                ASSERT_EQ(send(*limitedTiff(size, percent), row).second, plainPackBits(row, percent)) << percent;
                ASSERT_EQ(send(*limitedDelta(size, percent), row).second, plainDeltaRow(row, seed, percent)) << percent;
            }
        }
    }
}

// Thresholds that no count can reach, so the scan has no cause to give up early and its counts
// cover the whole row.
constexpr LeastSizes kNeverEnough{SIZE_MAX, SIZE_MAX};

// The adaptive compressor rules methods out by these counts, so one too many would change its output.
TEST(ByteKernels, CountsAreExact)
{
    forEachVectorTarget([] {
        for (const size_t size : {1, 63, 64, 65, 129, 255}) {
            // Below 31, the skip fits in the first control byte, so the delta size holds no extra
            // offset bytes.
            for (size_t flat = 0; flat < std::min<size_t>(size, 31); ++flat) {
                const Bytes row = Bytes(flat) + counting(size - flat);
                const Bytes seed(size);
                // Each counted byte is a run of its own and the zeros in front add one more; the
                // last run is left out. With size 64 and 10 zeros there are 55 runs, so 54 pairs
                // or 108 bytes.
                const size_t runsBeforeLast = size - flat - (flat > 0 ? 0 : 1);
                EXPECT_EQ(leastRunSizes(row, kNeverEnough).runLength, 2 * runsBeforeLast);
                EXPECT_EQ(leastDeltaSize(row, seed.data()), plainDeltaRow(row, seed, 0)->size());
            }
        }
    });
}

// The count is a lower bound: too low merely costs an attempt, too high would rule out a method
// that fits. In the dotted row at the end, run, literal, run and literal take 2 + 2 + 2 + 3 = 9
// bytes, and the closing zeros take none.
TEST(ByteKernels, PackBitsTakesNoLessThanItsLeastSize)
{
    forEachVectorTarget([] {
        for (const size_t size : {2, 5, 9, 64, 65, 66, 300}) {
            GrainGenerator generator(size, 0);
            for (int i = 0; i < 200; ++i) {
                const Bytes& row = generator.next();
                ASSERT_LE(leastRunSizes(row, kNeverEnough).packBits, plainPackBits(row, 0)->size())
                    << testing::PrintToString(row);
            }
        }
        // Dots on blank paper meet it exactly.
        EXPECT_EQ(leastRunSizes(Bytes(62) + Bytes{7, 0, 0, 0, 7, 8, 0, 0, 0}, kNeverEnough).packBits, 9U);
    });
}

// The densest rows fill the scan's list of stretches and the output buffer to the brim.
TEST(ByteCompressors, WorstCaseRows)
{
    for (const TCompressionMethod method : {RLE, TIFF, Delta}) {
        // {1, 0} has a new run at each byte, which makes run length double the row. {1, 2, 2, 2}
        // makes PackBits switch between literal and run all the time.
        for (const Bytes& pattern : {Bytes{1, 0}, Bytes{1, 1, 2, 2}, Bytes{1, 2, 2, 2}}) {
            Bytes row;
            while (row.size() < 3 * StretchScan::kWindow) {
                row.insert(row.end(), pattern.begin(), pattern.end());
            }
            EXPECT_EQ(send(*compressorFor(method, row.size()), row), plainEncoding(method, row, Bytes(row.size())));
        }
    }
}

} // namespace
} // namespace quorel::test
