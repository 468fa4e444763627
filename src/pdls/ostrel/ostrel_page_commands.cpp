// What the plane-block writer offers beyond the industrial language. No job comes this way.
#include "pdls/command_text.h"
#include "pdls/ostrel/ostrel_context.h"

#include <vector>

namespace quorel {

bool COstrelContext::SendBlankBlockRows(uint32_t rows)
{
    // A plane row takes (width + 7) / 8 bytes, so four planes of 100 pixels need 4 * 13 = 52 zero
    // bytes. The same buffer serves for every blank row.
    const std::vector<uint8_t> noInk(m_image.planeCount() * m_image.planeBytes());
    for (uint32_t row = 0; row < rows; ++row) {
        if (!SendRowPlane(noInk.data(), m_image.planeCount())) {
            // Stops at the first row that fails; rows before it have already been handed over.
            return false;
        }
    }
    return true;
}

bool COstrelContext::SendMediaType(int32_t type)
{
    return Send(CommandText("\033&l", type, 'M').bytes(), PDL_PCL3GUI);
}

bool COstrelContext::SendMediaSource(int32_t source)
{
    return Send(CommandText("\033&l", source, 'H').bytes(), PDL_PCL3GUI);
}

bool COstrelContext::SendPageSizeCode(int32_t code)
{
    return Send(CommandText("\033&l", code, 'A').bytes(), PDL_PCL3GUI);
}

bool COstrelContext::SendFormFeed()
{
    return Send(bytesOf("\f"), PDL_PCL3GUI);
}

} // namespace quorel
