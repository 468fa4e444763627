#include "compression/pixel/pixel_row_encoder.h"

namespace quorel {
namespace {

enum class Kind : uint8_t { Literal = 0x00, Run = 0x80 };
enum class Source : uint8_t { New = 0x00, Left = 0x20, SeedToTheRight = 0x40, CachedColor = 0x60 };

constexpr size_t kSeedCountShift = 3;
constexpr size_t kFullSeedCount = 3;
constexpr size_t kFullLength = 7;
constexpr size_t kShortestRun = 2;
constexpr size_t kShortestLiteral = 1;
constexpr size_t kChainStep = 255; // this byte says that another follows

// Writes the commands of one row.
struct CommandWriter {
    const uint8_t* row;
    const uint32_t* seed;
    size_t width;
    simd::PixelWriter writePixels;
    uint8_t* out;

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
        for (; count >= fullField + kChainStep; count -= kChainStep) {
            *out++ = kChainStep;
        }
        // Written in any case and kept if wanted, which is cheaper than a branch that cannot be predicted.
        *out = static_cast<uint8_t>(count - fullField);
        out += count >= fullField ? 1 : 0;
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
    if (pixel == cachedColor) {
        return Source::CachedColor;
    }
    if (pixel == seed[x + 1]) {
        return Source::SeedToTheRight;
    }
    return x > 0 && pixel == pixelAt(row, x - 1) ? Source::Left : Source::New;
}

} // namespace

PixelRowEncoder::PixelRowEncoder(const PixelLayout& layout, PixelCoding coding, size_t width)
    : m_coding(coding), m_width(width), m_white(layout.white(coding)), m_cachedColor(m_white),
      m_writePixels(simd::pixelWriterFor(layout, coding)), m_changed(width), m_repeated(width)
{}

uint8_t* PixelRowEncoder::encode(const uint8_t* row, const uint32_t* seed, uint8_t* out)
{
    simd::comparePixels(row, seed, m_width, m_changed.words(), m_repeated.words());
    // The last pixel stops every search: it is never passed over, and no run is started for its sake.
    m_changed.set(m_width - 1);
    if (m_width > 1) {
        m_repeated.clear(m_width - 2);
    }
    return m_coding == PixelCoding::Bert ? writeCommands<PixelCoding::Bert>(row, seed, out)
                                         : writeCommands<PixelCoding::Taos>(row, seed, out);
}

uint8_t* PixelRowEncoder::encodeUnchanged(const uint32_t* seed, uint8_t* out)
{
    CommandWriter writer{reinterpret_cast<const uint8_t*>(seed), seed, m_width, m_writePixels, out};
    if (m_coding == PixelCoding::Taos) {
        const size_t last = m_width - 1;
        writer.literal(last, Source::New, last, 1);
        m_cachedColor = seed[last];
    }
    return writer.out;
}

template <PixelCoding kCoding>
uint8_t* PixelRowEncoder::writeCommands(const uint8_t* row, const uint32_t* seed, uint8_t* out)
{
    constexpr bool kIsTaos = kCoding == PixelCoding::Taos;
    const uint64_t* changed = m_changed.words();
    const uint64_t* repeated = m_repeated.words();
    const auto startsCommand = [=](size_t word) { return changed[word]; };
    const auto closesRun = [=](size_t word) { return ~repeated[word]; };
    const auto followsLiteral = [=](size_t word) { return repeated[word] | ~changed[word]; };

    CommandWriter writer{row, seed, m_width, m_writePixels, out};
    const size_t last = m_width - 1;
    uint32_t cachedColor = kIsTaos ? m_cachedColor : m_white;
    for (size_t end = 0; end <= last;) {
        const size_t x = firstSetFrom(end, startsCommand);
        const size_t seedCount = x - end;
        const uint32_t pixel = pixelAt(row, x);
        if (x == last) {
            if (kIsTaos || pixel != seed[last]) {
                writer.literal(seedCount, Source::New, last, 1);
            }
            break;
        }

        const Source source = sourceOf(row, seed, x, cachedColor);
        if (pixel == pixelAt(row, x + 1) && x + 1 < last) {
            end = firstSetFrom(x, closesRun) + 1;
            if (end == last && pixelAt(row, last) == pixel) {
                ++end;
            }
            writer.run(seedCount, source, x, end - x);
        } else {
            end = firstSetFrom(x, followsLiteral);
            writer.literal(seedCount, source, x, end - x);
        }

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
