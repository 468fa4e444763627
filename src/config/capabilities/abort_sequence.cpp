#include "config/capabilities/abort_sequence.h"

#include <quorel/quorel.h>

#include <algorithm>

namespace quorel {

static_assert(kCancelJob[0].size() + kCancelJob[1].size() + kCancelJob[2].size() + kPrinterReset.size() +
                  kUniversalExit.size() ==
              TAVRIN_MAX_ABORT_COMMAND_BYTES);

void writeAbortSequence(TRasterLangID language, uint8_t* buffer, uint32_t* length, uint32_t langFlags,
                        uint32_t nullCount)
{
    if (language == TRasterLangID::None) {
        return;
    }
    uint8_t* end = buffer;
    const auto append = [&](std::string_view bytes) { end = std::copy(bytes.begin(), bytes.end(), end); };
    const bool followsFlavour = language == TRasterLangID::PCL3GUI_VLTRA || language == TRasterLangID::RASTER_OSTREL;

    if ((langFlags & TAVRIN_LANG_NullSequenceToExitRasterRow) != 0) {
        end = std::fill_n(end, nullCount, 0);
    }
    if (followsFlavour && (langFlags & TAVRIN_LANG_PCLCancelDriverwareSupport) != 0) {
        std::ranges::for_each(kCancelJob, append);
    }
    if (language == TRasterLangID::PCL3GUI_GLMR || (followsFlavour && (langFlags & TAVRIN_LANG_ResetBeforeUEL) != 0)) {
        append(kPrinterReset);
    }
    append(kUniversalExit);
    *length = static_cast<uint32_t>(end - buffer);
}

} // namespace quorel
