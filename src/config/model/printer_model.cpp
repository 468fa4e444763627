#include "config/model/printer_model.h"

#include <algorithm>

namespace quorel {
namespace {

template <typename Entry>
const Entry* entryAt(const std::vector<Entry>& entries, int32_t index)
{
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

} // namespace

_TRasterLangFlavourCaps _TPrinterModelData::flavourOf(TRasterLangID language) const
{
    const auto found = flavourCaps.find(keywordOf(kRasterLangKeywords, language));
    return language != TRasterLangID::None && found != flavourCaps.end() ? found->second : _TRasterLangFlavourCaps{};
}

const _TMediaSourceData* _TPrinterModelData::findDefaultMediaSource() const
{
    return entryAt(mediaSources, defaultMediaSource);
}

const _TRasterLangData* _TPrinterModelData::findDefaultRasterLang() const
{
    return entryAt(rasterLangs, defaultRasterLang);
}

const _TRasterLangData* _TPrinterModelData::findRasterLang(TRasterLangID language) const
{
    const auto found = std::ranges::find(rasterLangs, language, &_TRasterLangData::id);
    return found != rasterLangs.end() ? &*found : nullptr;
}

} // namespace quorel
