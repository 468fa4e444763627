// What a platform variant needs to state its own dialect of media-settings documents.
#pragma once

#include "api/reconfigure/media_settings_walk.h"
#include "config/readers/attribute.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace quorel {

// False, with the field left alone, for a word that a keyword field does not know.
template <typename Value>
bool storeValue(Value& field, std::string_view text)
{
    if constexpr (std::is_enum_v<Value>) {
        // Of all the modes, halftone ones take every word.
        return readKeyword<CPrintModeHalftone>(text, field, Reader::Element);
    } else if constexpr (std::is_integral_v<Value>) {
        field = static_cast<Value>(parseDecimal(text));
    } else {
        field = text;
    }
    return true;
}

// The `store` of a setting that just fills fields: into<&Mode::speed>.
template <auto... fields, typename Mode>
bool into(Mode& mode, std::string_view value)
{
    return (storeValue(mode.*fields, value) && ...);
}

// Removes the rows whose first name this is.
template <typename Mode>
void ignoreSetting(ModeSettings<Mode>& settings, std::string_view name)
{
    std::erase_if(settings, [&](const ModeSetting<Mode>& setting) { return setting.names.front() == name; });
}

// Makes the rows whose first name is `name` answer to another as well.
template <typename Mode>
void addSynonym(ModeSettings<Mode>& settings, std::string_view name, std::string_view synonym)
{
    for (ModeSetting<Mode>& setting : settings) {
        if (setting.names.front() == name) {
            setting.names.push_back(synonym);
        }
    }
}

// What all halftone readers start from. It takes no notice of the printer's capabilities.
MediaSettingsDialect<CPrintModeHalftone> halftoneDialect(const char* operation, MediumLayout layout);

// Whether the component has exactly the mode's resolutions and depth.
bool isHalftoneComponent(const CPrintModeHalftone& mode, const _TRasterComponentData& component);

} // namespace quorel
