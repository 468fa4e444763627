#pragma once

#include "config/model/length.h"

#include <cstdint>
#include <initializer_list>

namespace quorel {

// How a printer wants its language spoken. All but two mirror the flavour switch of the same name.
enum class DriverFlag : uint32_t {
    ResetBeforeUEL = 0x1,
    FormFeedEndPage = 0x2,
    NoPJLBetweenPages = 0x4,
    PCLSourceRasterWidth = 0x8,
    NegativeMotion = 0x10,   // always set for GL/2
    ExplicitPlotSize = 0x20, // set by no job
    NullSequenceToExitRasterRow = 0x40,
    PCLCancelDriverwareSupport = 0x80,
    PCLMoveCAPHorizContoneSupport = 0x100,
    PCLMoveCAPHorizHalftoneSupport = 0x200,
    PJLMarginValuesSupport = 0x400,
    PJLTimestampSupport = 0x800,
    PCLPMLBornOnDaySupport = 0x1000,
    OneRasterBlockPerPage = 0x2000,
    CRD3InsteadOfCRD2 = 0x4000,
    SendJobTitleInPJLStartOfJob = 0x8000,
};

class DriverFlags {
public:
    constexpr DriverFlags() = default;
    constexpr DriverFlags(std::initializer_list<DriverFlag> flags)
    {
        for (const DriverFlag flag : flags) {
            set(flag);
        }
    }

    constexpr bool has(DriverFlag flag) const { return (m_bits & static_cast<uint32_t>(flag)) != 0; }
    constexpr void set(DriverFlag flag) { m_bits |= static_cast<uint32_t>(flag); }
    bool operator==(const DriverFlags&) const = default;

private:
    uint32_t m_bits = 0;
};

// What every driver and every context knows of the page. Lengths are in dots; a page starts as A4.
struct PageLayout {
    static constexpr uint32_t kDefaultResolution = 300;
    static constexpr auto kDefaultWidth = static_cast<uint32_t>(TenthsMmToDots(2100, kDefaultResolution));
    static constexpr auto kDefaultHeight = static_cast<uint32_t>(TenthsMmToDots(2970, kDefaultResolution));

    DriverFlags m_flags;
    uint32_t m_resolution = kDefaultResolution; // never 0
    uint32_t m_pageWidth = kDefaultWidth;
    uint32_t m_pageHeight = kDefaultHeight;     // 0 when unknown
    uint32_t m_actualPageWidth = kDefaultWidth; // the page's own, where tail gating has widened m_pageWidth
    int32_t m_marginLeft = 0;
    int32_t m_marginTop = 0;
    int32_t m_marginRight = 0;
    int32_t m_marginBottom = 0;
    uint32_t m_printableWidth = kDefaultWidth;
    uint32_t m_printableHeight = kDefaultHeight;
};

} // namespace quorel
