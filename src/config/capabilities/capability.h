// Asking for a capability by name.
#pragma once

#include "config/capabilities/capability_list.h"

#include <quorel/quorel.h>

#include <cstdint>
#include <span>
#include <string_view>

namespace quorel {

#define QUOREL_CAPABILITY_NAME(set, name, ...) name,
#define QUOREL_FLAVOUR_NAME(name, ...) name,
// What a printer can do.
enum class Capability { QUOREL_CAPABILITIES(QUOREL_CAPABILITY_NAME) };
// How one of its raster languages differs from the same language on other printers.
enum class Flavour { QUOREL_FLAVOUR_SWITCHES(QUOREL_FLAVOUR_NAME) };
#undef QUOREL_CAPABILITY_NAME
#undef QUOREL_FLAVOUR_NAME

// The one child of <FlavourSwitchers> that holds a count instead of a switch.
inline constexpr std::string_view kNullSequenceElement = "NullSequenceToExitRasterRow";

enum class CapabilitySet { Printer, Media, Job, PrintMode, RasterLangFlavour };

struct CapabilityRow {
    enum class Word { None, BasicCaps, BasicCaps2, LangFlags };
    struct Flag {
        Word word = Word::None;
        uint32_t bit = 0;
    };

    std::string_view element;
    CapabilitySet set;
    int slot;                                      // within the row of slots of one of the first four sets
    int32_t _TRasterLangFlavourCaps::*flavourSlot; // of a flavour switch
    Flag flag;
    std::string_view writtenName; // in the PrinterInfo document
    int line;                     // among the set's lines there, from 1; 0 when it is not written

    bool hasFlag() const { return flag.word != Word::None; }
    bool slotIsSet(const _TCapabilities& capabilities) const;
    void setSlot(_TCapabilities& capabilities) const;
    // Does nothing for a row without a flag bit.
    void setFlag(_TCapabilities& capabilities) const;
};

// In slot order.
std::span<const CapabilityRow> rowsOf(CapabilitySet set);
// Those of the first four sets.
std::span<const CapabilityRow> allCapabilityRows();
const CapabilityRow& rowOf(Capability capability);
const CapabilityRow& rowOf(Flavour flavour);

// Reads the flag bit where there is one, else the slot.
bool has(const _TCapabilities& capabilities, Capability capability);
// For a switch with a bit in basicCaps or basicCaps2: whether any of the printer's raster languages has it.
bool has(const _TCapabilities& capabilities, Flavour flavour);
// Whether this raster language has it.
bool has(const _TRasterLangFlavourCaps& language, Flavour flavour);

} // namespace quorel
