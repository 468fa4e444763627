// Patterns, moves and clipping across the two writers. No job uses them.
#include "pdls/drivers/hpgl2_vltra_lang.h"

namespace quorel {
namespace {

// The screen and fill types for a GL/2 raster fill, and the one that both have for a pattern sent in RTL.
constexpr int32_t kRasterFillScreen = 2;
constexpr int32_t kRasterFill = 11;
constexpr int32_t kRtlPattern = 22;

} // namespace

// Looks for the pattern in the eight slots first and sends it only when none holds it. The number
// returned is the slot's index plus one, for a held pattern and a new one alike.
std::optional<int32_t> CHPGL2VltraLang::LoadPattern(const FillPattern& pattern)
{
    // The product is taken in size_t, since 65535 by 65535 would overflow an int. A pattern with
    // too few or too many pixels stops here, so sendColorPattern can cut rows out of the span
    // without a check.
    if (pattern.id == _TPatternSlotData::kEmpty || pattern.pixels.size() != size_t{pattern.width} * pattern.height) {
        return std::nullopt;
    }
    const auto holdsIt = [&](const _TPatternSlotData& slot) {
        return slot.id == pattern.id && slot.a == pattern.keyA && slot.b == pattern.keyB && slot.type == pattern.type;
    };
    const auto held = std::ranges::find_if(m_patternSlots, holdsIt);
    if (held != m_patternSlots.end()) {
        return static_cast<int32_t>(held - m_patternSlots.begin() + 1);
    }

    _TPatternSlotData slot;
    // The slot is built apart from the array, so a pattern that Init refuses leaves the old slot
    // and the ring as they were.
    if (!slot.Init(pattern.id, pattern.keyA, pattern.keyB, pattern.type)) {
        return std::nullopt;
    }
    const auto number = static_cast<int32_t>(m_patternRing + 1);
    if (pattern.type == _TPatternSlotData::kTwoColors) {
        const std::vector<uint8_t> pens(pattern.pixels.begin(), pattern.pixels.end());
        DefineRasterFill(number, {pattern.width, pattern.height}, pens);
    } else {
        sendColorPattern(pattern, number, slot);
    }
    // The ring takes the slots in turn: after number 8 the next new pattern gets number 1 again
    // and replaces the oldest one.
    m_patternSlots[m_patternRing] = std::move(slot);
    m_patternRing = (m_patternRing + 1) % m_patternSlots.size();
    return number;
}

void CHPGL2VltraLang::sendColorPattern(const FillPattern& pattern, int32_t number, _TPatternSlotData& slot)
{
    const bool direct = pattern.type == _TPatternSlotData::kDirect;
    const Pattern header{.type = direct ? kColorPatternWithResolution : static_cast<uint8_t>(pattern.type),
                         .bitsPerPixel = direct ? uint8_t{24} : uint8_t{8},
                         .width = pattern.width,
                         .height = pattern.height};
    std::vector<uint8_t> rows;
    for (size_t y = 0; y < pattern.height; ++y) {
        for (const uint32_t color : pattern.pixels.subspan(y * pattern.width, pattern.width)) {
            if (direct) {
                rows.insert(rows.end(), {redOf(color), greenOf(color), blueOf(color)});
            } else {
                rows.push_back(static_cast<uint8_t>(slot.MapColor(color)));
            }
        }
        // Fills the row up with zero bytes to the length that the header gives, before the next
        // row is appended.
        rows.resize((y + 1) * header.rowBytes());
    }
    // The palette goes ahead of the pattern; a slot without colours sends none.
    if (!slot.colors.empty()) {
        SendPalette(CPalette(slot.colors.data(), static_cast<uint32_t>(slot.colors.size())), slot.base, false);
    }
    DownloadPattern(number, header, rows);
}

bool CHPGL2VltraLang::UsePattern(const FillPattern& pattern, PatternUse use)
{
    const std::optional<int32_t> number = LoadPattern(pattern);
    if (!number) {
        return false;
    }
    // Must agree with the branch in LoadPattern: two colours went out as a GL/2 raster fill,
    // everything else as an RTL pattern, and the type codes differ.
    const bool isRasterFill = pattern.type == _TPatternSlotData::kTwoColors;
    switch (use) {
    case PatternUse::Vectors:
        SetScreenedVectors(isRasterFill ? kRasterFillScreen : kRtlPattern, *number);
        break;
    case PatternUse::Fill:
        SetFillType(isRasterFill ? kRasterFill : kRtlPattern, *number);
        break;
    case PatternUse::Raster:
        SetPatternId(*number);
        SelectPattern(kUserPattern);
        break;
    }
    return true;
}

void CHPGL2VltraLang::SetRelativeMode(bool relative)
{
    CRTLContext::SetRelativeMode(relative);
    CHPGL2Context::m_relative = relative;
}

void CHPGL2VltraLang::AdvanceFrame(Size size)
{
    CHPGL2Context::AdvanceFrame(size);
    // The old point was measured in the frame that has just been left, so it no longer holds.
    m_currentPoint = kUnknownPoint;
}

void CHPGL2VltraLang::MoveTo(Point point)
{
    if (m_personality == PDL_RTL) {
        CRTLContext::MoveTo(point);
    } else {
        CHPGL2Context::MoveTo(point);
    }
}

void CHPGL2VltraLang::SetClipWindow(const Rectangle& window)
{
    if (hasInputWindow(window)) {
        return;
    }
    const bool wasInRtl = m_personality == PDL_RTL;
    if (wasInRtl) {
        // Done by hand because SwitchPersonality would leave RTL with LeaveRTL(true). The switch
        // back below starts from GL/2 as usual.
        LeaveRTL(false);
        enterPersonality(PDL_HPGL2);
    }
    SetInputWindow(window);
    if (wasInRtl) {
        SwitchPersonality(PDL_RTL);
    }
}

} // namespace quorel
