// @Printer CAPABILITY...   first: what the printer has beside media flexibility, which chooses its platform
// @Reconfigure MODE        with a media-settings document
#include "api/database/database_reader.h"
#include "config/dat/dat_file_coder.h"
#include "fuzz/offered_jobs.h"
#include "fuzz/script.h"
#include "fuzz/targets.h"
#include "support/printer_builder.h"

#include <algorithm>
#include <map>

namespace quorel::test {
namespace {

using enum TCompressionMethod;

// Bounds the work of one input. The script's first statement is the printer's, so statements 1 to
// 3 by index are tried as documents, and a fifth statement is ignored.
constexpr size_t kMostReconfigurations = 3;

// All that a reconfiguration asks about.
constexpr Capability kChoices[] = {
    Capability::HasInkSetSupport,
    Capability::DefaultMaxDetailAndRETOffSupport,
    Capability::HasHalftoneEconoModeOFFSupport,
    Capability::HasEconoModeInPrintModeSelectorListSupport,
    Capability::HasEfficiencyMode,
    Capability::HasInkdensity,
};

// The result refers to an entry of a map that lives as long as the process, so a context may hold
// on to it. Words of the statement that name none of the choices are ignored.
const _TPrinterModelData& printerOf(const Statement& words)
{
    PrinterBuilder printer;
    std::string chosen;
    for (const Capability capability : kChoices) {
        if (words.has(rowOf(capability).element)) {
            printer.with(capability);
            chosen += rowOf(capability).element;
        }
    }
    // The key joins the chosen names in the order of kChoices, so the order of the words in the
    // statement does not matter. Each combination is built once and then reused. A std::map leaves
    // its entries where they are when others are added, which keeps the references returned
    // earlier valid.
    static std::map<std::string, _TPrinterModelData> made;
    if (!made.contains(chosen)) {
        // Ink sets go with RASTER_OSTREL, and a printer without them gets PCL3GUI_VLTRA.
        const bool industrial = words.has(rowOf(Capability::HasInkSetSupport).element);
        made[chosen] = printer
                           .with(Capability::HasMediaFlexibilityCapacity, Capability::HasBpp, Capability::HasSpeed,
                                 Capability::HasVerticalResolution, Capability::HasEconoMode, Capability::HasInkLevel,
                                 Capability::HasExtraPasses, Capability::HasGlossEnhancer, Capability::HasExtendedPM)
                           .language(industrial ? TRasterLangID::RASTER_OSTREL : TRasterLangID::PCL3GUI_VLTRA)
                           .format(interleaved("RGB", Kovra))
                           .format(bitPlanes("KCMY", TIFF))
                           .format(rasterFormat("KCMYcm", 2, TPlanar::Planar, Delta, 1200))
                           .standardMode()
                           .contoneMode()
                           .halftoneMode()
                           .record();
    }
    return made[chosen];
}

// Compares the two lists pairwise and in order, so a mode that is added, lost or moved counts as a
// difference. Fields outside the tuple may differ unnoticed.
template <typename Mode>
bool areAlike(const std::vector<Mode>& a, const std::vector<Mode>& b)
{
    const auto essentials = [](const CPrintMode& mode) {
        // No format at all reads back as the id 0.
        const auto formats = mode.ValidRasterFormatIds.empty() ? std::vector{0} : mode.ValidRasterFormatIds;
        return std::tuple(mode.mediaTypeId, mode.mediaTypeUniqueId, mode.printerResolution, formats,
                          mode.pjlMediaTypeIndexCommandValue, mode.pclQualityCommandValue, mode.pjlRETCommandValue);
    };
    return std::ranges::equal(a, b, {}, essentials, essentials);
}

// As the next process would, at its first load.
void expectToReadBack(const HostContext& context)
{
    const std::optional<std::string> document = decodeDatImage(context.activeFile());
    promise(document.has_value(), "the active file decodes");
    DatabaseContent content;
    CConfigInfoXML database;
    // The order of the conditions matters: front() may be called only once the document has been
    // read and has a printer.
    promise(readPrinterDatabaseMemory(*document, {.wholeDocument = true}, content) && !content.printers.empty() &&
                database.ReadFromData3(content.printers.elements().front().get()),
            "the active file's printer reads without a fault");

    const _TPrinterModelData& read = database.m_printerModels.front();
    const _TPrinterModelData& held = context.printer();
    promise(areAlike(read.standardPrintModes, held.standardPrintModes) &&
                areAlike(read.contonePrintModes, held.contonePrintModes) &&
                areAlike(read.halftonePrintModes, held.halftonePrintModes),
            "the active file has the context's print modes");
}

} // namespace

// The first statement describes the printer whatever its verb is, and the later ones are taken as
// documents without a look at theirs. An empty script, or one whose documents are all refused,
// counts as not having got through.
bool fuzzMediaSettings(std::string_view input)
{
    chooseLogging(input);
    const std::vector<Statement> script = readScript(input);
    if (script.empty()) {
        return false;
    }
    const HostContext context(printerOf(script.front()));
    bool reconfigured = false;
    for (size_t i = 1; i < script.size() && i <= kMostReconfigurations; ++i) {
        // In a file, because the library would take a text for the name of one if it could.
        const std::string file = dataFolder().write("media_settings.xml", script[i].text);
        // Taken before the call, since a refusal is judged by comparing the active file with this
        // copy.
        const std::string before = context.activeFile();
        // A mode that the statement leaves out is passed as 0, as is the rule for a missing
        // number.
        if (TAVRIN_ReconfigureContoneAndHalftoneMediaSettingsByFile_Context(
                context.model(), file.c_str(), static_cast<ReconfigurationMode>(script[i].number(0)),
                context.handle()) == TAVRIN_OK) {
            reconfigured = true;
        } else {
            promise(context.activeFile() == before, "a refused document leaves the active file alone");
        }
    }
    // One accepted document is enough to go on, even if a later one was refused.
    if (!reconfigured) {
        return false;
    }
    expectToReadBack(context);
    return printWhatIsOffered(context);
}

} // namespace quorel::test
