// The PrintMode element: what a job or a page asks of the printer's modes.
#include "common/xml/xml_escape.h"
#include "job/description/job_value_reader.h"
#include "job/job_start_data.h"

namespace quorel {
namespace {

constexpr std::string_view kGenericMediaId = "RasterLanguageGenericMedia";
constexpr std::string_view kDefaultQuality = "Normal_Graphics";
constexpr std::string_view kPclDefaultMediaId = "1004";
constexpr std::string_view kHpglDefaultMediaId = "1000";

constexpr Keyword<TGlossEnhancer> kStandardGlossEnhancers[] = {
    {"Off", TGlossEnhancer::Off},
    {"EconoMode", TGlossEnhancer::EconoMode},
    {"FullPage", TGlossEnhancer::FullPage},
};
constexpr Keyword<TGlossEnhancer> kHalftoneGlossEnhancers[] = {
    {"Off", TGlossEnhancer::Off},
    {"On", TGlossEnhancer::On},
};

// Reads one setting of a print mode. Each operation says whether the element is there; `whenAbsent` is null for one
// that may be left out. An absent element leaves its field alone: a job's request holds "not given" there from its
// construction, and a page's holds what the job prints with, which the page keeps unless it says otherwise.
class SettingReader : public JobValueReader {
public:
    using JobValueReader::JobValueReader;

    template <typename Table, typename Code>
    bool choice(JobElement element, const Table& keywords, Code& field, const char* whenBad,
                const char* whenAbsent = nullptr) const
    {
        if (element) {
            field = Code::NotGiven;
            keyword(element.text(), keywords, field, whenBad);
        }
        return isGiven(element, whenAbsent);
    }

    bool text(JobElement element, std::string& field, const char* whenAbsent = nullptr) const
    {
        if (element) {
            field = orEmpty(element.text());
        }
        return isGiven(element, whenAbsent);
    }

    bool number(JobElement element, uint32_t& field, const char* whenBad, const char* whenAbsent = nullptr) const
    {
        if (element) {
            field = parseDecimal(orEmpty(element.text()));
            if (element.text() == nullptr) {
                fault(whenBad);
            }
        }
        return isGiven(element, whenAbsent);
    }

private:
    bool isGiven(JobElement element, const char* whenAbsent) const
    {
        if (!element && whenAbsent != nullptr) {
            fault(whenAbsent);
        }
        return static_cast<bool>(element);
    }
};

// Some printers let an element be left out, and then take a value of their own for it. True when this one did.
template <typename Field, typename Value>
bool imposeWhenAbsent(const JobStartData& request, JobElement element, Capability capability, Field& field,
                      const Value& value)
{
    if (element || !request.has(capability)) {
        return false;
    }
    field = value;
    return true;
}

void readMediaTypeId(JobElement element, JobStartData& request, CPrintMode& mode)
{
    const char* builtinId = element.attribute("builtinUniqueId");
    if (builtinId == nullptr && !mode.mediaTypeId.empty()) {
        // A page's request has the job's media type already; a bare name is then that of a custom medium based on it.
        request.pJob->m_customMediaTypeName = encodeEntities(orEmpty(element.text()));
        request.customMediaTypeRequested = true;
        return;
    }
    mode.mediaTypeId = encodeEntities(orEmpty(element.text() != nullptr ? element.text() : builtinId));
    request.pJob->m_customMediaTypeName.clear();

    const bool keepsGenericMedia = mode.type == TPrintModeType::Halftone &&
                                   !request.has(Capability::HasM7TxGenericMediaSupport) &&
                                   !request.has(Capability::HasM4TxGenericMediaSupport);
    mode.genericMedia =
        equalsIgnoringCase(mode.mediaTypeId, kGenericMediaId) || (keepsGenericMedia && mode.genericMedia);
}

void readMediaType(JobElement element, JobStartData& request, CPrintMode& mode, const JobValueReader& read,
                   const char* badSendCommand)
{
    SettingIndex& sendCommand = request.pJob->m_mediaTypeSendCommand;
    if (!element) {
        mode.mediaTypeId.clear();
        mode.mediaTypeUniqueId.clear();
        request.pJob->m_customMediaTypeName.clear();
        sendCommand = kNotSet;
        return;
    }
    request.mediaTypeRequested = true;
    readMediaTypeId(element, request, mode);
    mode.mediaTypeUniqueId = mode.mediaTypeId;

    if (mode.genericMedia && mode.type != TPrintModeType::Halftone) {
        sendCommand = OnOff::Off;
    } else {
        request.mediaTypeSendCommandRequested =
            read.optionalKeyword(element.attribute("sendCommand"), kOnOffKeywords, sendCommand, badSendCommand);
    }
}

void readContoneSettings(JobElement printMode, JobStartData& request, const SettingReader& read)
{
    CPrintModeContone& mode = *request.pContoneRequest;
    request.bppRequested = read.text(printMode.child("Bpp"), mode.Bpp, "BPP not provided in contone print mode");
    read.choice(printMode.child("Color"), kColorKeywords, mode.color, "Bad color value in contone print mode",
                "Color not provided in contone print mode");
    read.choice(printMode.child("Direction"), kDirectionKeywords, mode.direction,
                "Bad direction value in contone print mode", "Direction not provided in contone print mode");
    read.number(printMode.child("PrinterResolution", "HorizResolution"), mode.printerResolution,
                "Bad PrinterResolution in contone print mode", "PrinterResolution not provided in contone print mode");
    read.choice(printMode.child("PrintQuality"), kPrintQualityKeywords, mode.printQuality,
                "Bad Print Quality value in contone print mode", "Print Quality not provided in contone print mode");
    request.speedRequested =
        read.text(printMode.child("Speed"), mode.speed, "Speed not provided in contone print mode");
    read.number(printMode.child("VertResolution"), mode.VertResolution, "Bad Vertical Resolution in contone print mode",
                "VerticalResolution not provided in contone print mode");
    request.printModeEconoModeRequested = read.choice(printMode.child("EconoMode"), kSwitchKeywords, mode.econoMode,
                                                      "Bad econo mode value in Contone print mode");
}

// These two are options of the job, so their lack is a fault of the description and not of the print mode.
void readInks(JobElement printMode, JobStartData& request, const JobValueReader& read)
{
    InkSettings& inks = *request.pJob;
    if (const JobElement whiteInk = printMode.child("WhiteInk")) {
        inks.m_whiteInk = orEmpty(whiteInk.text());
    } else if (request.has(Capability::HasWhiteInkSupport)) {
        read.fault("WhiteInk Tag is not provided");
    }
    if (const JobElement inkSet = printMode.child("InkSet")) {
        storeText(inkSet.text(), inks.m_inkSet);
        storeText(inkSet.text(), request.pHalftoneRequest->inkSet);
    } else if (request.has(Capability::HasInkSetSupport)) {
        read.fault("InkSet Tag is not provided");
    }
}

} // namespace

JobResultCode JobStartData::readPrintMode(JobElement printMode, const char* operation)
{
    bool good = true;
    const char* typeWord = printMode.attribute("type");
    TPrintModeType type = TPrintModeType::NotSet;
    JobValueReader(operation, good)
        .keyword(typeWord, kPrintModeTypeKeywords, type,
                 typeWord != nullptr ? "Bad print mode type" : "Print mode type not provided");

    if (type == TPrintModeType::Standard) {
        pRequestedPrintMode = pStandardRequest.get();
        ParseStandardJobInfoXml(printMode, good);
    } else if (type == TPrintModeType::Contone) {
        pRequestedPrintMode = pContoneRequest.get();
        ParseContoneJobInfoXml(printMode, good);
    } else if (type == TPrintModeType::Halftone) {
        pRequestedPrintMode = pHalftoneRequest.get();
        ParseHalftoneJobInfoXml(printMode, good);
    }
    return good ? TAVRIN_OK : refuse(operation, {TAVRIN_E_INVALID_ARGUMENT, "Print mode specification incorrect"});
}

void JobStartData::ParseStandardJobInfoXml(JobElement printMode, bool& good)
{
    const SettingReader read("JobStartData::ParseStandardJobInfoXml", good);
    CPrintModeStandard& mode = *pStandardRequest;
    readMediaType(printMode.child("MediaTypeId"), *this, mode, read,
                  "Bad media type send command value in standard print mode");

    const JobElement quality = printMode.child("Quality");
    if (!imposeWhenAbsent(*this, quality, Capability::HasFixedQualityValueSupported, mode.qualityId, kDefaultQuality)) {
        read.text(quality, mode.qualityId, "Quality not provided in standard print mode");
    }
    extraPassesRequested = read.choice(printMode.child("ExtraPasses"), kSwitchKeywords, mode.extraPasses,
                                       "Bad extra passes value in standard print mode");
    glossEnhancerRequested = read.choice(printMode.child("GlossEnhancer"), kStandardGlossEnhancers, mode.glossEnhancer,
                                         "Bad gloss enhancer value in standard print mode");
    printModeEconoModeRequested = read.choice(printMode.child("EconoMode"), kSwitchKeywords, mode.econoMode,
                                              "Bad econo mode value in standard print mode");
    extendedPMRequested = read.text(printMode.child("ExtendedPM"), mode.extendedPM);
}

void JobStartData::ParseContoneJobInfoXml(JobElement printMode, bool& good)
{
    const SettingReader read("JobStartData::ParseContoneJobInfoXml", good);
    CPrintModeContone& mode = *pContoneRequest;
    readMediaType(printMode.child("MediaTypeId"), *this, mode, read,
                  "Bad media type send command value in contone print mode");

    if (has(Capability::HasEfficiencyMode) && has(Capability::HasInkdensity)) {
        read.choice(printMode.child("EfficiencyMode"), kSwitchKeywords, mode.EfficiencyMode,
                    "Bad Efficiency Mode value in contone print mode",
                    "Efficiency Mode not provided in contone print mode");
        read.text(printMode.child("InkDensity"), mode.InkDensity, "Ink Density not provided in contone print mode");
    } else {
        readContoneSettings(printMode, *this, read);
    }
    const char* badPasses =
        printMode.child("PassesNumber") ? "Bad PassesNumber in Contone print mode" : "Bad Passes in Contone print mode";
    read.number(printMode.child("PassesNumber", "Passes"), mode.passesNumber, badPasses,
                "Passes Number not provide in Contone print mode");
}

void JobStartData::ParseHalftoneJobInfoXml(JobElement printMode, bool& good)
{
    constexpr const char* kOperation = "JobStartData::ParseHalftoneJobInfoXml";
    const SettingReader read(kOperation, good);
    CPrintModeHalftone& mode = *pHalftoneRequest;
    readMediaType(printMode.child("MediaTypeId", "MediaKey"), *this, mode, read,
                  "Bad media type send command value in halftone print mode");

    const JobElement passes = printMode.child("PassesNumber", "Passes");
    if (!imposeWhenAbsent(*this, passes, Capability::HasDefaultZeroPasseSupport, mode.passesNumber, 0U)) {
        read.number(passes, mode.passesNumber, "Bad PassesNumber in halftone print mode",
                    "PassesNumber not provided in halftone print mode");
    }
    const JobElement direction = printMode.child("Direction");
    if (!imposeWhenAbsent(*this, direction, Capability::HasDefaultNoDirectionSupport, mode.direction,
                          TDirection::NotGiven)) {
        read.choice(direction, kDirectionKeywords, mode.direction, "Bad direction value in halftone print mode",
                    "Direction not provided in halftone print mode");
    }
    extraPassesRequested = read.choice(printMode.child("ExtraPasses"), kSwitchKeywords, mode.extraPasses,
                                       "Bad extra passes value in halftone print mode");
    glossEnhancerRequested = read.choice(printMode.child("GlossEnhancer"), kHalftoneGlossEnhancers, mode.glossEnhancer,
                                         "Bad gloss enhancer value in halftone print mode");
    if (has(Capability::HasHalftoneEconoModeOFFSupport)) {
        mode.econoMode = TSwitch::Off;
    } else {
        printModeEconoModeRequested = read.choice(printMode.child("EconoMode"), kSwitchKeywords, mode.econoMode,
                                                  "Bad econo mode value in halftone print mode");
    }
    extendedPMRequested = read.text(printMode.child("ExtendedPM", "PrintMode"), mode.extendedPM);
    inkLevelRequested = read.choice(printMode.child("InkLevel"), kInkLevelKeywords, mode.InkLevel,
                                    "Bad ink level in halftone print mode");
    bppRequested = read.text(printMode.child("Bpp"), mode.Bpp);
    speedRequested = read.text(printMode.child("Speed"), mode.speed);
    if (!read.number(printMode.child("VertResolution"), mode.VertResolution,
                     "Bad Vertical Resolution in halftone print mode")) {
        mode.VertResolution = 1;
    }
    read.number(printMode.child("PrinterResolution", "HorizResolution"), mode.printerResolution,
                "Bad PrinterResolution in halftone print mode",
                "PrinterResolution not provided in halftone print mode");
    readInks(printMode, *this, JobValueReader(kOperation, ok));
}

bool JobStartData::requestBuiltInPrintMode()
{
    const bool pclMedia = has(Capability::pclMediasSupported);
    if (!pclMedia && !has(Capability::hpglMediasSupported)) {
        return false;
    }
    pStandardRequest->mediaTypeId = pclMedia ? kPclDefaultMediaId : kHpglDefaultMediaId;
    pStandardRequest->mediaTypeUniqueId = pStandardRequest->mediaTypeId;
    pStandardRequest->qualityId = kDefaultQuality;
    pRequestedPrintMode = pStandardRequest.get();
    return true;
}

} // namespace quorel
