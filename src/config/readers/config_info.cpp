#include "config/readers/config_info.h"

#include "common/log.h"

#include <algorithm>

namespace quorel {

_TPrinterModelData* IConfigInfo::FindPrinterModel(std::string_view name, bool caseSensitive, bool withAliases)
{
    const auto matches = [&](std::string_view known) {
        return caseSensitive ? known == name : equalsIgnoringCase(known, name);
    };
    for (_TPrinterModelData& printer : m_printerModels) {
        if (matches(printer.name) || (withAliases && std::ranges::any_of(printer.aliases, matches))) {
            return &printer;
        }
    }
    QUOREL_LOG(Info, "IConfigInfo::FindPrinterModel", "Printer model not found. name=%.*s",
               static_cast<int>(name.size()), name.data());
    return nullptr;
}

} // namespace quorel
