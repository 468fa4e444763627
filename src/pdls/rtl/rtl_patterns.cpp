// Patterns, and the other commands that no job uses.
#include "pdls/last_sent.h"
#include "pdls/rtl/rtl_context.h"

namespace quorel {

void CRTLContext::SendReset()
{
    send("\033E");
}

void CRTLContext::SendEightColorPalette()
{
    constexpr uint32_t kColors[] = {kBlack, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, kWhite};
    SendPalette(CPalette(kColors, std::size(kColors)), 0, false);
}

void CRTLContext::SetRenderAlgorithm(uint32_t algorithm)
{
    if (remember(m_sent.renderAlgorithm, algorithm)) {
        send("\033*t", algorithm, 'J');
    }
}

void CRTLContext::SetPatternId(int32_t id)
{
    if (remember(m_sent.patternId, id)) {
        send("\033*c", id, 'G');
        m_sent.pattern = kNoPattern;
    }
}

void CRTLContext::SetPatternColor(uint32_t color)
{
    if (remember(m_sent.patternColor, color)) {
        send("\033*v", redOf(color), 'a', greenOf(color), 'b', blueOf(color), "cP");
    }
}

bool CRTLContext::DownloadPattern(int32_t id, const Pattern& pattern, Bytes rows)
{
    constexpr BinaryField kResolution = binary<2>(300);
    if (rows.size() != pattern.rowBytes() * pattern.height) {
        return false;
    }
    CommandText header(binary<1>(pattern.type), binary<1>(0), binary<1>(pattern.bits()), binary<1>(0),
                       binary<2>(pattern.height), binary<2>(pattern.width));
    if (pattern.type == kMonochromePatternWithResolution || pattern.type == kColorPatternWithResolution) {
        header.appendAll(kResolution, kResolution);
    }
    SetPatternId(id);
    send("\033*c", header.size() + rows.size(), 'W');
    Send(header.bytes(), PDL_RTL);
    if (!rows.empty()) {
        Send(rows, PDL_RTL);
    }
    return true;
}

} // namespace quorel
