#pragma once

#include "pdls/drivers/page_config.h"

#include <string>
#include <string_view>

namespace quorel {

// The XML document that goes before every image of an industrial job.
std::string JobTicketXML(const _TOstrelRasterLangConfig& page, std::string_view jobName, uint32_t planeCount);

} // namespace quorel
