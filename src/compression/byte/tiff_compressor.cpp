#include "compression/byte/tiff_compressor.h"

#include "compression/simd/byte_kernels.h"

#include <algorithm>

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
    PackBitsWriter(std::span<const uint8_t> row, uint8_t* out) : m_row(row), m_start(out), m_at{0, out} {}

    // Up to `end`, no three bytes in succession are equal. Two are a run only where an item starts.
    void putMixedBytes(size_t end)
    {
        while (m_at.done < end) {
            if (end - m_at.done >= 2 && m_row[m_at.done] == m_row[m_at.done + 1]) {
                putRun(m_at.done + 2);
            } else if (!skipFinalZeros(m_at.done + 1)) {
                putLiteral(std::min(end - m_at.done, kLongestItem));
            }
        }
    }

    // A single byte that is left over from a long run starts the next literal.
    void putRun(size_t end)
    {
        if (skipFinalZeros(end)) {
            return;
        }
        const uint8_t value = m_row[m_at.done];
        const size_t length = end - m_at.done;
        const size_t rest = length % kLongestItem;
        m_at.out = putPairs(m_at.out, length / kLongestItem, runControl(kLongestItem), value);
        putPair(m_at.out, runControl(rest), value);
        m_at.out += rest >= 2 ? 2 : 0;
        m_at.done = end - (rest == 1 ? 1 : 0);
        m_roomInLiteral = 0;
    }

    // Others may move it on from one run to a later one.
    Progress& progress() { return m_at; }

    std::span<const uint8_t> encoded() const { return {m_start, m_at.out}; }

    // The size that is held against the ratio limit. A literal sees that a run has begun only after taking two of its
    // bytes, and they count, also when the run is the final zeros and adds nothing.
    size_t countedSize() const { return encoded().size() + m_zerosTaken; }

private:
    void putLiteral(size_t length)
    {
        *m_at.out++ = static_cast<uint8_t>(length - 1);
        m_at.out = putBytes<32>(m_at.out, m_row, m_at.done, length);
        m_at.done += length;
        m_roomInLiteral = kLongestItem - length;
    }

    bool skipFinalZeros(size_t runEnd)
    {
        if (runEnd != m_row.size() || m_row.back() != 0) [[likely]] {
            return false;
        }
        m_at.done = runEnd;
        m_zerosTaken = std::min<size_t>(m_roomInLiteral, 2);
        return true;
    }

    std::span<const uint8_t> m_row;
    const uint8_t* m_start;
    Progress m_at;
    size_t m_roomInLiteral = 0; // 0 unless the last item is a literal
    size_t m_zerosTaken = 0;
};

} // namespace

size_t CTIFFCompressor::longestEncodingOf(size_t rowBytes)
{
    return rowBytes + (rowBytes + kLongestItem - 1) / kLongestItem;
}

ICompressor::RowResult CTIFFCompressor::CompressRow(std::span<const uint8_t> row, uint32_t /*plane*/)
{
    PackBitsWriter writer(row, m_pOutputBuffer.data());
    for (StretchScan scan(StretchScan::Kind::RunOfThree, row); scan.advance(writer.progress());) {
        for (const Stretch run : scan.found()) {
            writer.putMixedBytes(run.begin);
            writer.putRun(run.end);
        }
    }
    writer.putMixedBytes(row.size());
    return offerWithinLimit(writer.encoded(), writer.countedSize(), row.size(), TCompressionMethod::TIFF);
}

ICompressor::RowResult CTIFFCompressor::compressFlatRow(std::span<const uint8_t> row)
{
    PackBitsWriter writer(row, m_pOutputBuffer.data());
    if (!row.empty()) {
        writer.putRun(row.size());
        writer.putMixedBytes(row.size());
    }
    return offerWithinLimit(writer.encoded(), writer.countedSize(), row.size(), TCompressionMethod::TIFF);
}

} // namespace quorel
