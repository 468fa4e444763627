#include "compression/tiff_compressor.h"

#include "compression/simd/byte_scans.h"

#include <algorithm>
#include <cstring>

namespace quorel {
namespace {

constexpr size_t kLongestItem = 128;

constexpr uint8_t runControl(size_t length)
{
    return static_cast<uint8_t>(1 - length);
}

// Encodes one row from left to right.
class PackBitsWriter {
public:
    PackBitsWriter(std::span<const uint8_t> row, uint8_t* out) : m_row(row), m_out(out), m_counted(out) {}

    // Up to `end`, no three bytes in succession are equal. Two are a run only where an item starts.
    void putMixedBytes(size_t end)
    {
        while (m_done < end) {
            if (end - m_done >= 2 && m_row[m_done] == m_row[m_done + 1]) {
                putRun(m_done + 2);
            } else if (!skipFinalZeros(m_done + 1)) {
                putLiteral(std::min(end - m_done, kLongestItem));
            }
        }
    }

    // A single byte that is left over from a long run starts the next literal.
    void putRun(size_t end)
    {
        if (skipFinalZeros(end)) {
            return;
        }
        const uint8_t value = m_row[m_done];
        const size_t length = end - m_done;
        const size_t rest = length % kLongestItem;
        m_out = putPairs(m_out, length / kLongestItem, runControl(kLongestItem), value);
        putPair(m_out, runControl(rest), value);
        m_out += rest >= 2 ? 2 : 0;
        m_done = end - (rest == 1 ? 1 : 0);
    }

    const uint8_t* end() const { return m_out; }

    // The end of the output as the ratio limit sees it.
    const uint8_t* countedEnd() const { return std::max(m_out, m_counted); }

private:
    void putLiteral(size_t length)
    {
        *m_out++ = static_cast<uint8_t>(length - 1);
        m_out = putBytes<32>(m_out, m_row, m_done, length);
        m_done += length;
        // The first two bytes of the run that ends a literal count as far as the literal has room for them.
        m_counted = m_out + std::min({size_t{2}, kLongestItem - length, m_row.size() - m_done});
    }

    bool skipFinalZeros(size_t runEnd)
    {
        if (runEnd != m_row.size() || m_row.back() != 0) {
            return false;
        }
        m_done = runEnd;
        return true;
    }

    std::span<const uint8_t> m_row;
    size_t m_done = 0;
    uint8_t* m_out;
    uint8_t* m_counted;
};

} // namespace

ICompressor::RowResult CTIFFCompressor::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    PackBitsWriter writer(row, m_pOutputBuffer.data());
    for (StretchScan scan(StretchScan::Kind::RunOfThree, row); scan.advance();) {
        for (const Stretch run : scan.found()) {
            writer.putMixedBytes(run.begin);
            writer.putRun(run.end);
        }
    }
    writer.putMixedBytes(row.size());
    return finish(writer.end(), writer.countedEnd(), row.size());
}

ICompressor::RowResult CTIFFCompressor::compressFlatRow(std::span<const uint8_t> row)
{
    PackBitsWriter writer(row, m_pOutputBuffer.data());
    if (!row.empty()) {
        writer.putRun(row.size());
        writer.putMixedBytes(row.size());
    }
    return finish(writer.end(), writer.countedEnd(), row.size());
}

ICompressor::RowResult CTIFFCompressor::finish(const uint8_t* end, const uint8_t* countedEnd, size_t rowBytes)
{
    const uint8_t* const start = m_pOutputBuffer.data();
    if (end != start && reachesLimit(countedEnd - start, rowBytes)) {
        return abandon(TCompressionMethod::TIFF);
    }
    return offer({start, end}, TCompressionMethod::TIFF);
}

} // namespace quorel
