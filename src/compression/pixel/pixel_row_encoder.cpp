/*
 * Turns a row into Bert or Taos commands. EncodeRow first scans the row, then writeCommands reads
 * the starts and ends of commands from that scan and has CommandWriter emit them. copyChanges uses
 * the same scan, so it must follow EncodeRow for the same row. For Taos the cached colour passes
 * from one row to the next, so rows must be encoded in order.
 */
#include "compression/pixel/pixel_row_encoder.h"

#include "compression/output_bytes.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace quorel {
namespace {

// The values are bits already in place in the command byte, so they can simply be combined with
// the counts.
enum class Kind : uint8_t { Literal = 0x00, Run = 0x80 };
enum class Source : uint8_t { New = 0x00, Left = 0x20, SeedToTheRight = 0x40, CachedColor = 0x60 };

constexpr size_t kSeedCountShift = 3;
// A field at its largest value announces an extension. Lengths are stored less the shortest one,
// so a run of 2 and a literal of 1 both store 0.
constexpr size_t kFullSeedCount = 3;
constexpr size_t kFullLength = 7;
constexpr size_t kShortestRun = 2;
constexpr size_t kShortestLiteral = 1;

// Writes the commands of one row.
struct CommandWriter {
    const uint8_t* row;
    const uint32_t* seed;
    size_t width;
    PixelWriter writePixels;
    uint8_t* out;

    // For example, a run of 5 from the left after 4 passed-over pixels gives 0x80 | 0x20 | 3 << 3
    // | 3 = 0xBB, then an extension for the one pixel that the seed count lacks.
    void run(size_t seedCount, Source source, size_t x, size_t length)
    {
        command(Kind::Run, source, seedCount, length - kShortestRun);
        if (source == Source::New) {
            data(x, x + 1);
        }
        extension(length - kShortestRun, kFullLength);
    }

    void literal(size_t seedCount, Source source, size_t x, size_t length)
    {
        command(Kind::Literal, source, seedCount, length - kShortestLiteral);
        const size_t end = x + length;
        size_t from = source == Source::New ? x : x + 1;
        // Each byte of the length's extension follows the pixels that the count has announced so far.
        for (size_t announced = x + kShortestLiteral + kFullLength; announced <= end; announced += kChainStep) {
            data(from, announced);
            *out++ = static_cast<uint8_t>(std::min(end - announced, kChainStep));
            from = announced;
        }
        data(from, end);
    }

    void command(Kind kind, Source source, size_t seedCount, size_t length)
    {
        const size_t counts = std::min(seedCount, kFullSeedCount) << kSeedCountShift | std::min(length, kFullLength);
        *out++ = static_cast<uint8_t>(static_cast<size_t>(kind) | static_cast<size_t>(source) | counts);
        extension(seedCount, kFullSeedCount);
    }

    void extension(size_t count, size_t fullField)
    {
        // Written in any case and kept if wanted, which is cheaper than a branch that cannot be predicted.
        out = putChain(out, count - std::min(count, fullField)) - (count < fullField ? 1 : 0);
    }

    void data(size_t from, size_t to)
    {
        out = writePixels(row + from * kPixelBytes, seed + from, to - from, width - from, out);
    }
};

// x is not the last position.
Source sourceOf(const uint8_t* row, const uint32_t* seed, size_t x, uint32_t cachedColor)
{
    const uint32_t pixel = pixelAt(row, x);
    const Source left = x > 0 && pixel == pixelAt(row, x - 1) ? Source::Left : Source::New;
    const Source neighbour = pixel == seed[x + 1] ? Source::SeedToTheRight : left;
    // The cached colour wins over the seed row, which wins over the left neighbour; only a pixel
    // that matches none is written out.
    return pixel == cachedColor ? Source::CachedColor : neighbour;
}

} // namespace

PixelRowEncoder::PixelRowEncoder(const PixelLayout& layout, PixelCoding coding, size_t width)
    : m_coding(coding), m_width(width), m_mask(layout.mask(coding)), m_white(layout.white(coding)),
      m_cachedColor(m_white), m_writePixels(pixelWriterFor(layout, coding)), m_scan(width)
{}

void PixelRowEncoder::InitSeedRow(uint32_t* seed, uint8_t fill) const
{
    // The product repeats the fill in all four bytes: 0xFF with Bert and BGRX gives 0x00FFFFFE.
    std::fill_n(seed, m_width, fill * 0x01010101U & m_mask);
}

uint8_t* PixelRowEncoder::EncodeRow(const uint8_t* row, const uint32_t* seed, uint8_t* out)
{
    scanRow(row, seed, m_width, m_scan);
    return m_coding == PixelCoding::Bert ? writeCommands<PixelCoding::Bert>(row, seed, out)
                                         : writeCommands<PixelCoding::Taos>(row, seed, out);
}

uint8_t* PixelRowEncoder::encodeUnchanged(const uint32_t* seed, uint8_t* out)
{
    CommandWriter writer{reinterpret_cast<const uint8_t*>(seed), seed, m_width, m_writePixels, out};
    // Bert writes nothing for an unchanged row. Taos still gives the last pixel: at width 10 that
    // is 0x18, an extension for the other 6 of 9 passed-over pixels, and the pixel.
    if (m_coding == PixelCoding::Taos) {
        const size_t last = m_width - 1;
        writer.literal(last, Source::New, last, 1);
        m_cachedColor = seed[last];
    }
    return writer.out;
}

void PixelRowEncoder::copyChanges(const uint8_t* row, uint32_t* seed) const
{
    // The last word is that of the last pixel, and the only one that can be short.
    const std::span words(m_scan.changed.data(), m_scan.changedCount);
    for (const FlagWord& word : words.first(words.size() - 1)) {
        std::memcpy(seed + word.first, row + word.first * kPixelBytes, kWordBits * kPixelBytes);
    }
    const size_t rest = words.back().first;
    // Stops at the row's end: at width 100 the word from 64 on copies 36 pixels, not 64.
    std::memcpy(seed + rest, row + rest * kPixelBytes, (m_width - rest) * kPixelBytes);
}

template <PixelCoding kCoding>
uint8_t* PixelRowEncoder::writeCommands(const uint8_t* row, const uint32_t* seed, uint8_t* out)
{
    constexpr bool kIsTaos = kCoding == PixelCoding::Taos;
    FlagReader starts(m_scan.starts);
    FlagReader ends(m_scan.ends);
    CommandWriter writer{row, seed, m_width, m_writePixels, out};
    const size_t last = m_width - 1;
    // Bert starts each row from white, Taos from the last pixel of the row before.
    uint32_t cachedColor = kIsTaos ? m_cachedColor : m_white;
    for (size_t end = 0; end <= last;) {
        // Starts and ends are read in pairs. The gap between the previous end and this start is
        // the count of pixels equal to the seed row.
        const size_t x = starts.next();
        const size_t seedCount = x - end;
        const uint32_t pixel = pixelAt(row, x);
        if (x == last) {
            // On its own the last pixel is always given as new. Only Bert may leave it to the seed row.
            if (kIsTaos || pixel != seed[last]) {
                writer.literal(seedCount, Source::New, last, 1);
            }
            break;
        }

        end = ends.next();
        const Source source = sourceOf(row, seed, x, cachedColor);
        if (pixel == pixelAt(row, x + 1) && x + 1 < last) {
            // The last pixel starts no run, but may end one.
            if (end == last && pixelAt(row, last) == pixel) {
                ++end;
            }
            writer.run(seedCount, source, x, end - x);
        } else {
            writer.literal(seedCount, source, x, end - x);
        }

        // Taos caches the last pixel of each command, Bert only a first pixel that was given as
        // new.
        if (kIsTaos) {
            cachedColor = pixelAt(row, end - 1);
        } else if (source == Source::New) {
            cachedColor = pixel;
        }
    }
    m_cachedColor = pixelAt(row, last);
    return writer.out;
}

} // namespace quorel
