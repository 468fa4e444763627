#pragma once

#include "compression/pixel/pixel_line.h"
#include "compression/simd/filter_kernel.h"

#include <array>

namespace quorel {

// Changes lines of 32-bit pixels in place, a band at a time, in a ring of lines that its owner holds.
class IFilter {
public:
    struct _IFilterData {
        virtual ~_IFilterData() = default;
    };

    virtual ~IFilter() = default;

    virtual uint32_t GetLinesPerBand() const = 0;
    // Keeps the ring of GetLinesPerBand lines. False for a format that is not one of the four 32-bit pixel formats.
    // When memory runs out, it throws std::bad_alloc, holding nothing.
    virtual bool Init(const CRasterFormat& format, uint32_t widthPixels, PixelLine* ring, const _IFilterData* data) = 0;
    // The owner has written the ring's next line, and may know it to be all white. Gives the lines that are now ready.
    virtual uint32_t PushLine(bool isWhite) = 0;
    // The owner has used the oldest line.
    virtual void PopLine() = 0;
    virtual bool End() = 0;
};

// Gives blocks of nearly equal pixels, up to eight columns by four lines, one value, so that the encoder finds more
// repeats. The larger the block, the closer its parts must be. The lines must be normalized; one that is all white
// stays so.
class CErnieFilter final : public IFilter {
public:
    static constexpr uint32_t kLinesPerBand = kBandLines;

    struct _TErnieFilterData : _IFilterData {
        uint32_t filterLevel = 0;                   // the distance below which two pixels merge; 0 and 1 change nothing
        PixelCoding filterMode = PixelCoding::Taos; // which bits the normalizer has left in the pixels
    };

    uint32_t GetLinesPerBand() const override { return kLinesPerBand; }
    bool Init(const CRasterFormat& format, uint32_t widthPixels, PixelLine* ring, const _IFilterData* data) override;
    uint32_t PushLine(bool isWhite) override;
    void PopLine() override;
    bool End() override;

private:
    void filterBand(size_t phase);
    void joinGroups(const FilterBand& band) const;
    void mergeAlongLine(uint32_t* line, const BitRow& unmerged, BitRow& twins) const;
    void mergeAcrossMiddle(const FilterBand& band) const;

    ColorMetric m_metric;
    size_t m_width = 0;
    PixelLine* m_ppLines = nullptr;
    uint32_t m_level = 0;
    uint32_t m_firstLine = 0;
    uint32_t m_lineCount = 0;  // pushed and not yet popped
    uint32_t m_whiteLines = 0; // among the latest pushed, in a row
    size_t m_phaseIndex = 0;
    MergeCandidates m_candidates;
    std::array<BitRow, kLinesPerBand> m_twins; // for each line, flag k: columns 2k and 2k + 1 are a 2x1 block
};

} // namespace quorel
