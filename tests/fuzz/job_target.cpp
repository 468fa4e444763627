// @Printer LANGUAGE WORD...                        first: see printerOf
// @JobStart CADENCE ACCEPTED-BYTES [deprecated]    second, with the description's elements but for the callback
// @PageStart                                       with the page description
// @Palette                                         with the palette for the blocks that follow
// @RasterStart METHOD OFF-X OFF-Y WIDTH HEIGHT [SCALED-WIDTH SCALED-HEIGHT]
//                                                  with a raster format, which the printer then has with that method
// @Preview                                         with the picture
// @Rows, @RasterEnd, @PageEnd, @JobFlush, @JobEnd, @JobAbort
#include "fuzz/host_job.h"
#include "fuzz/targets.h"
#include "job/description/raster_documents.h"
#include "support/printer_builder.h"

#include <algorithm>
#include <utility>

namespace quorel::test {
namespace {

constexpr int32_t kFormatId = 1;
constexpr int32_t kMostFilterThreshold = 64;

// These demand something of a job, or change how its print mode is matched.
constexpr Capability kDemanding[] = {
    Capability::MediaTypeInPrintModeRequired,
    Capability::MediaTypeInPrintModeUnsupported,
    Capability::HasGenericMediaSupport,
    Capability::HasWhiteInkSupport,
    Capability::HasInkSetSupport,
    Capability::HasEfficiencyMode,
    Capability::HasExtendedPM,
};

// Builds the part of the printer that no script changes: three media sources and a range of print
// modes. Capabilities, language and formats are added by printerOf() and addFormat().
_TPrinterModelData printerWithoutSwitches()
{
    const Attributes commands = {
        {"pjlMediaTypeCommandValue", "PLAIN"},   {"pjlMediaTypeIndexCommandValue", "1001"},
        {"pclMediaTypeCommandValue", "0"},       {"pclMediaTypeIndexCommandValue", "1001"},
        {"hpglQualityCommandValue", "100"},      {"pclQualityCommandValue", "1"},
        {"pjlMaxDetailCommandValue", "ON"},      {"pjlRETCommandValue", "OFF"},
        {"pjlExtraPassesCommandValue", "ON"},    {"pjlGlossEnhancerCommandValue", "FULLPAGE"},
        {"pjlEconoModeCommandValue", "OFF"},     {"pjlUnidirectionalCommandValue", "ON"},
        {"pclUnidirectionalCommandValue", "ON"}, {"hpglUnidirectionalCommandValue", "OFF"},
        {"pjlExtendedPMCommandValue", "XPM1"},
    };
    // Adds the command values to a mode's own attributes. Some modes below go without them, so
    // that jobs meet modes with these commands and modes without.
    const auto commanding = [&](Attributes definition) {
        definition.insert(commands.begin(), commands.end());
        return definition;
    };
    return PrinterBuilder("Printer")
        .mediaSource("AutoSelect", {{"maxWidth", "520"}, {"margin_normal_left", "50"}, {"margin_small_top", "30"}})
        .mediaSource("Roll", {{"maxWidth", "300"}, {"pjlMediaSourceCommandValue", "ROLL1"}})
        .mediaSource("Sheet", {{"type", "Sheet"}, {"maxWidth", "300"}, {"pclMediaSourceCommandValue", "2"}})
        .standardMode(commanding({}))
        .standardMode(commanding({{"qualityId", "Best"}, {"printerResolution", "1200"}, {"extendedPM", "XPM0"}}))
        .standardMode({{"qualityId", "Draft"}, {"printerResolution", "300"}, {"pclQualityCommandValue", "-1"}})
        .standardMode({{"qualityId", "Normal_Graphics"}, {"mediaTypeId", "1004"}})
        .contoneMode(commanding({}))
        .contoneMode({{"color", "GRAYSCALE"}, {"EfficiencyMode", "On"}, {"InkDensity", "100"}})
        .halftoneMode(commanding({}))
        .halftoneMode({{"VertResolution", "1200"}, {"Bpp", "2"}, {"InkLevel", "high"}})
        .halftoneMode({{"inkSet", "KCMY"}, {"extendedPM", "Production"}})
        .record();
}

// It has the capabilities and flavour switches that have a flag bit, but for the demanding ones. Naming one, with a bit
// or without, turns it the other way. The word "Korrin" gives it that family.
_TPrinterModelData printerOf(const Statement& words, TRasterLangID language)
{
    // Built once and copied for each input, so nothing that one script changes reaches the next.
    static const _TPrinterModelData kBare = printerWithoutSwitches();
    _TPrinterModelData printer = kBare;
    printer.family = words.has("Korrin") ? "Korrin" : "Other";

    _TCapabilities& capabilities = printer.capabilities = {};
    for (const auto rows : {allCapabilityRows(), rowsOf(CapabilitySet::RasterLangFlavour)}) {
        for (const CapabilityRow& row : rows) {
            // Compares addresses, so a capability is recognised by its row in the table and not by
            // its name.
            const auto isThis = [&](Capability capability) { return &rowOf(capability) == &row; };
            // True when the default and the naming disagree. An ordinary capability with a flag is
            // on until a word names it; a demanding one, or one without a flag, is off until
            // named.
            if ((row.hasFlag() && std::ranges::none_of(kDemanding, isThis)) != words.has(row.element)) {
                // Slot and flag are set together, so that the two records of a capability agree.
                row.setSlot(capabilities);
                row.setFlag(capabilities);
            }
        }
    }
    if (words.has(kNullSequenceElement)) {
        // Within the bound of HostContext::printerInfo(), so that the abort sequence is queried
        // for such a printer too.
        capabilities.rasterLangFlavourCaps.nullCount = 600;
        capabilities.rasterLangFlavourCaps.langFlags |= TAVRIN_LANG_NullSequenceToExitRasterRow;
    }
    // Moves the flavour switches to the entry of the one language and leaves the printer's own set
    // empty. This has to follow the loop and the null sequence above, which both write to that
    // set.
    printer.flavourCaps = {
        {std::string(keywordOf(kRasterLangKeywords, language)), std::exchange(capabilities.rasterLangFlavourCaps, {})}};
    printer.rasterLangs = {{language, {}, {}, {}}};
    return printer;
}

// Adds the format of one block to the printer's only language, which printerOf() has to have set
// up. If the format or the method cannot be read nothing is added, yet play() still makes the
// call, so the library also meets formats that its printer lacks.
void addFormat(const Statement& block, _TPrinterModelData& printer)
{
    _TRasterLangData& language = printer.rasterLangs.front();
    // HostJob::rasterStart() reads the same switch from the printer's record, so both interpret a
    // format document alike.
    const bool bitPlanes = has(printer.flavourOf(language.id), Flavour::Halftone1BitPixelIsComponentPlaneMajor);
    const auto method = findKeyword(kCompressionMethodKeywords, block.word(0));
    if (auto format = readRasterFormatDocument(block.text.c_str(), bitPlanes, "addFormat"); format && method) {
        format->compression = {*method, 0, kMostFilterThreshold};
        language.rasterFormats.push_back(*format);
        // The two lists grow together, one id for each format. All formats share the same id.
        language.rasterFormatIds.push_back(kFormatId);
    }
}

HostBlock blockOf(const Statement& block, const std::string& palette)
{
    // Without a scaled size the target size is the source size. "METHOD 0 0 100 50" gives 100 by
    // 50 for both, and with "200 100" added the target becomes 200 by 100.
    const size_t scaledSize = block.word(5).empty() ? 3 : 5;
    return {block.text,      palette,         block.number(1),          block.number(2),
            block.number(3), block.number(4), block.number(scaledSize), block.number(scaledSize + 1)};
}

// Makes the calls in the order of the script, sensible or not, and leaves it to HostJob to judge
// each result. A statement with an unknown verb is skipped.
void play(std::span<const Statement> calls, HostJob& job)
{
    // The calls that take no argument, as pointers to members, so that they share one branch
    // below.
    constexpr Keyword<void (HostJob::*)()> kPlainCalls[] = {
        {"RasterEnd", &HostJob::rasterEnd}, {"PageEnd", &HostJob::pageEnd}, {"JobFlush", &HostJob::flush},
        {"JobEnd", &HostJob::end},          {"JobAbort", &HostJob::abort},
    };
    // Holds for all later blocks until another Palette statement replaces it. While it is empty,
    // HostJob passes a null palette.
    std::string palette;
    for (const Statement& call : calls) {
        if (call.verb == "PageStart") {
            job.pageStart(call.text);
        } else if (call.verb == "Palette") {
            palette = call.text;
        } else if (call.verb == "RasterStart") {
            job.rasterStart(blockOf(call, palette));
        } else if (call.verb == "Rows") {
            job.rows(call);
        } else if (call.verb == "Preview") {
            job.preview(call.text);
        } else if (const auto plain = findExactKeyword(kPlainCalls, call.verb)) {
            (job.**plain)();
        }
    }
}

} // namespace

// Plays one script as a print job against a printer that the same script describes.
bool fuzzJob(std::string_view input)
{
    chooseLogging(input);
    const std::vector<Statement> script = readScript(input);
    // The first two statements are taken by position, as printer and job start, whatever their
    // verbs are.
    if (script.size() < 2) {
        return false;
    }
    // An unknown language falls back on this one, so a damaged word still leads to a job.
    const auto language = findKeyword(kRasterLangKeywords, script[0].word(0)).value_or(TRasterLangID::PCL3GUI_VLTRA);
    _TPrinterModelData printer = printerOf(script[0], language);
    // Looks through the whole script ahead of the job, because the printer must have its formats
    // before it is moved into the context.
    for (const Statement& statement : script) {
        if (statement.verb == "RasterStart") {
            addFormat(statement, printer);
        }
    }

    // Declared before the job and therefore destroyed after it, so the job's closing abort still
    // finds its context.
    const HostContext context(std::move(printer));
    const Statement& start = script[1];
    // The cast lets a script ask for a negative cadence: 4294967295 becomes -1, which goes into
    // the description as it is, while HostJob then holds chunks to its default of 32,768 bytes.
    // The job also carries the allocation limit, which is in force from here until the job is
    // destroyed.
    HostJob job(context, language, {static_cast<int32_t>(start.number(0)), start.number(1), start.has("deprecated")},
                start.text);
    play(std::span(script).subspan(2), job);
    return job.wentWell();
}

} // namespace quorel::test
