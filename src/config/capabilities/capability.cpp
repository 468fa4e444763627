#include "config/capabilities/capability.h"

#include <algorithm>

namespace quorel {
namespace {

using Word = CapabilityRow::Word;

// clang-format off
#define SET_PRINTER CapabilitySet::Printer
#define SET_MEDIA   CapabilitySet::Media
#define SET_JOB     CapabilitySet::Job
#define SET_MODE    CapabilitySet::PrintMode
#define FLAG_CAPS(name)   {Word::BasicCaps, TAVRIN_CAPS_##name}
#define FLAG_CAPS2(name)  {Word::BasicCaps2, TAVRIN_CAPS2_##name}
#define FLAG_LANG(name)   {Word::LangFlags, TAVRIN_LANG_##name}
#define FLAG_NO_BIT(name) {Word::None, 0}
#define CAPABILITY_ROW(set, name, word, writtenName, line) \
    {#name, SET_##set, TAVRIN_##set##_##name, nullptr, FLAG_##word(name), writtenName, line},
#define FLAVOUR_ROW(name, word, writtenName, line) \
    {#name, CapabilitySet::RasterLangFlavour, 0, &_TRasterLangFlavourCaps::name, FLAG_##word(name), writtenName, line},
// clang-format on

constexpr CapabilityRow kCapabilityRows[] = {QUOREL_CAPABILITIES(CAPABILITY_ROW)};
constexpr CapabilityRow kFlavourRows[] = {QUOREL_FLAVOUR_SWITCHES(FLAVOUR_ROW)};
static_assert(std::ranges::is_sorted(kCapabilityRows, {}, &CapabilityRow::set));

template <typename Capabilities>
auto& slotIn(Capabilities& capabilities, const CapabilityRow& row)
{
    switch (row.set) {
    case CapabilitySet::Printer:
        return capabilities.printerCaps[row.slot];
    case CapabilitySet::Media:
        return capabilities.mediaCaps[row.slot];
    case CapabilitySet::Job:
        return capabilities.jobCaps[row.slot];
    case CapabilitySet::PrintMode:
        return capabilities.printModeCaps[row.slot];
    default:
        return capabilities.rasterLangFlavourCaps.*row.flavourSlot;
    }
}

template <typename Capabilities>
auto& wordIn(Capabilities& capabilities, Word word)
{
    switch (word) {
    case Word::BasicCaps:
        return capabilities.basicCaps;
    case Word::BasicCaps2:
        return capabilities.basicCaps2;
    default:
        return capabilities.rasterLangFlavourCaps.langFlags;
    }
}

bool isSet(const _TCapabilities& capabilities, const CapabilityRow& row)
{
    if (!row.hasFlag()) {
        return row.slotIsSet(capabilities);
    }
    return (wordIn(capabilities, row.flag.word) & row.flag.bit) != 0;
}

} // namespace

bool CapabilityRow::slotIsSet(const _TCapabilities& capabilities) const
{
    return slotIn(capabilities, *this) != 0;
}

void CapabilityRow::setSlot(_TCapabilities& capabilities) const
{
    slotIn(capabilities, *this) = 1;
}

void CapabilityRow::setFlag(_TCapabilities& capabilities) const
{
    if (hasFlag()) {
        wordIn(capabilities, flag.word) |= flag.bit;
    }
}

std::span<const CapabilityRow> rowsOf(CapabilitySet set)
{
    if (set == CapabilitySet::RasterLangFlavour) {
        return kFlavourRows;
    }
    return {std::ranges::lower_bound(kCapabilityRows, set, {}, &CapabilityRow::set),
            std::ranges::upper_bound(kCapabilityRows, set, {}, &CapabilityRow::set)};
}

std::span<const CapabilityRow> allCapabilityRows()
{
    return kCapabilityRows;
}

const CapabilityRow& rowOf(Capability capability)
{
    return kCapabilityRows[static_cast<size_t>(capability)];
}

const CapabilityRow& rowOf(Flavour flavour)
{
    return kFlavourRows[static_cast<size_t>(flavour)];
}

bool has(const _TCapabilities& capabilities, Capability capability)
{
    return isSet(capabilities, rowOf(capability));
}

bool has(const _TCapabilities& capabilities, Flavour flavour)
{
    return isSet(capabilities, rowOf(flavour));
}

bool has(const _TRasterLangFlavourCaps& language, Flavour flavour)
{
    return language.*rowOf(flavour).flavourSlot != 0;
}

} // namespace quorel
