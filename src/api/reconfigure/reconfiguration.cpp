// The course of a media reconfiguration, on every platform: find the printer, read, merge, write.
#include "api/library_operations.h"
#include "api/reconfigure/platform_variants.h"
#include "common/exceptions.h"
#include "common/platform/file.h"
#include "common/xml/xml_operations.h"

#include <cerrno>
#include <iterator>
#include <new>
#include <string_view>
#include <utility>

namespace quorel {
namespace {

struct WantedKinds {
    bool contone = false;
    bool halftone = false;
    bool standard = false;
};

WantedKinds wantedKinds(ReconfigurationMode mode, const PlatformRules& rules)
{
    const bool all = mode == TAVRIN_RECONFIGURE_ALL;
    const bool both = all || mode == TAVRIN_RECONFIGURE_CONTONE_AND_HALFTONE;
    const WantedKinds wanted{.contone = both || mode == TAVRIN_RECONFIGURE_CONTONE,
                             .halftone = both || mode == TAVRIN_RECONFIGURE_HALFTONE,
                             .standard = all || mode == TAVRIN_RECONFIGURE_STANDARD};
    return wanted.standard && !rules.takesStandardModes ? WantedKinds{} : wanted;
}

template <typename Read>
auto logReading(const char* operation, const char* kind, Read read)
{
    QUOREL_LOG(Info, operation, "Reading %s MediaSettings Data....", kind);
    auto modes = read();
    QUOREL_LOG(Info, operation, "Result: Read %s MediaSettings Data....%d", kind, TAVRIN_OK);
    return modes;
}

// A document that mentions one medium replaces that medium's modes. With more mentions, be they of the same medium,
// it replaces the whole list; with none it only adds.
template <typename Mode>
void merge(std::vector<Mode>& modes, std::vector<Mode> read, const MediaIds& media)
{
    if (media.size() > 1) {
        modes.clear();
    } else if (media.size() == 1) {
        std::erase_if(modes, [&](const Mode& mode) { return mode.mediaTypeUniqueId == media.front(); });
    }
    modes.insert(modes.end(), std::move_iterator(read.begin()), std::move_iterator(read.end()));
}

// Whether a text that neither opens as a file nor parses may have been meant as a file's name. One without "<" holds no
// markup, so it can only have been a name, whatever kept it from opening. One with markup may still be a name where
// the opening failed for a reason that is none of the text's: not where no file has the name, or it cannot be one.
bool mayHaveBeenMeantAsAName(std::string_view text, const platform::OpenResult& opened)
{
    return text.find('<') == std::string_view::npos ||
           (opened.status == platform::OpenStatus::Failed && opened.error != ENAMETOOLONG);
}

// Gives a printer its print modes back unless told to keep the new ones, so that an exception leaves no half of a
// merge behind. The rest of the record is not touched: running jobs point into it.
class PrintModeRollback {
public:
    explicit PrintModeRollback(_TPrinterModelData& printer)
        : m_printer(printer), m_lists{printer.standardPrintModes, printer.contonePrintModes,
                                      printer.halftonePrintModes},
          m_xml(printer.printModesXml)
    {}
    PrintModeRollback(const PrintModeRollback&) = delete;
    PrintModeRollback& operator=(const PrintModeRollback&) = delete;

    ~PrintModeRollback()
    {
        if (!m_keep) {
            m_printer.standardPrintModes.swap(m_lists.standard);
            m_printer.contonePrintModes.swap(m_lists.contone);
            m_printer.halftonePrintModes.swap(m_lists.halftone);
            m_printer.printModesXml.swap(m_xml);
        }
    }

    void keepChanges() { m_keep = true; }

private:
    _TPrinterModelData& m_printer;
    PrintModeLists m_lists;
    std::string m_xml;
    bool m_keep = false;
};

} // namespace

std::unique_ptr<CLibraryOperations> CLibraryOperations::createLibraryOperationServices(const char* printerModel,
                                                                                       CXmlDatabaseHandler& database)
{
    QUOREL_LOG(Verbose, "CLibraryOperations::createLibraryOperationServices",
               "Entry Point: CLibraryOperations::createPrinterServices");
    // A failure leaves the record without capabilities; the reconfiguration then meets it again, and reports it.
    _TPrinterInfo info{};
    info.size = sizeof(info);
    CLibraryOperations().getPrinterInfo(printerModel, info, database, nullptr);

    const PlatformVariant* variant = findPlatformVariant(info.capabilities);
    return variant != nullptr ? variant->make() : std::make_unique<CLibraryOperations>();
}

ApiResultCode CLibraryOperations::getReconfiguredData(const ReconfigurationRequest& request,
                                                      CXmlDatabaseHandler& database)
{
    constexpr PlatformRules kRules{
        .className = "CLibraryOperations", .operation = "CLibraryOperations::getReconfiguredData", .isVariant = false};
    return reconfigure(kRules, request, database);
}

ApiResultCode CLibraryOperations::reconfigure(const PlatformRules& rules, const ReconfigurationRequest& request,
                                              CXmlDatabaseHandler& database)
{
    QUOREL_LOG(Info, rules.operation, "Entry point: %s", rules.operation);
    const FoundPrinter found =
        findOrLoadPrinter(request.printerModel, database, {.operation = rules.operation, .className = rules.className});
    if (found.printer == nullptr) {
        return found.result;
    }
    _TPrinterModelData& printer = *found.printer;
    if (!rules.isVariant && findPlatformVariant(printer.capabilities) != nullptr) {
        // The load failed when this object was chosen, and it would misread the printer's documents.
        return TAVRIN_E_DATABASE;
    }
    if (!rules.isVariant && !printer.has(Capability::HasMediaFlexibilityCapacity)) {
        QUOREL_LOG(Error, rules.operation,
                   "The Printer Model= %s doesn't Support MediaFlexibility/Reconfiguration capability",
                   request.printerModel);
        return TAVRIN_E_MEDIA_FLEXIBILITY;
    }

    std::optional<PrintModeLists> read = readMediaSettings(rules, request, printer);
    if (!read) {
        return TAVRIN_E_MEDIA_SETTINGS;
    }
    if (read->contone.empty() && read->halftone.empty() && read->standard.empty()) {
        return TAVRIN_E_NO_PRINT_MODES;
    }

    // A kind that was not read has neither modes nor media, so its merge changes nothing.
    PrintModeRollback rollback(printer);
    mergeContonePrintModes(printer.contonePrintModes, std::move(read->contone));
    mergeHalftonePrintModes(printer.halftonePrintModes, std::move(read->halftone));
    mergeStandardPrintModes(printer.standardPrintModes, std::move(read->standard));
    const std::string document =
        buildConfigurationDocument(database.configuration().m_printerModels, request.printerModel);
    // The context's jobs get the new modes even if the file cannot be written.
    rollback.keepChanges();
    return database.updateDatabase(document);
}

std::optional<PrintModeLists> CLibraryOperations::readMediaSettings(const PlatformRules& rules,
                                                                    const ReconfigurationRequest& request,
                                                                    const _TPrinterModelData& printer)
{
    const char* const operation = rules.operation;
    try {
        QUOREL_LOG(Verbose, operation, "%s::calling readInputMediaSettingFileOrData...", rules.className);
        const XmlDocument document = readInputMediaSettingFileOrData(request.fileOrText);
        const xmlNode* root = document.root();
        const WantedKinds wanted = root != nullptr ? wantedKinds(request.mode, rules) : WantedKinds{};

        PrintModeLists read;
        if (wanted.contone) {
            read.contone =
                logReading(operation, "Contone", [&] { return getPrintModeContoneInformation(root, printer); });
        }
        if (wanted.halftone) {
            read.halftone =
                logReading(operation, "Halftone", [&] { return getPrintModeHalftoneInformation(root, printer); });
        }
        if (wanted.standard) {
            read.standard =
                logReading(operation, "Standard", [&] { return getPrintModeStandardInformation(root, printer); });
        }
        return read;
    } catch (const CParserExceptionHandler& exception) {
        QUOREL_LOG_EXCEPTION(Warning, operation, exception);
        QUOREL_LOG(Error, operation, "Result: Could not Parse MediaInformation File Successfully");
    } catch (const std::bad_alloc&) {
        throw; // says nothing about the document
    } catch (const std::exception& exception) {
        QUOREL_LOG_EXCEPTION(Warning, operation, exception);
    }
    return std::nullopt;
}

XmlDocument CLibraryOperations::readInputMediaSettingFileOrData(const char* fileOrText)
{
    constexpr const char* kOperation = "CLibraryOperations::readInputMediaSettingFileOrData";

    if (isNullOrEmpty(fileOrText)) {
        return {};
    }
    // Opened once, so that a host's pipe is read from the opening that its writer met.
    platform::File file(fileOrText, platform::File::Mode::ReadFileOrPipe);
    const platform::OpenResult opened = file.openResult();
    if (opened.status == platform::OpenStatus::Opened) {
        QUOREL_LOG(Verbose, kOperation, "%s::Parsing mediaSettingFile...%s", kOperation, fileOrText);
        return CXmlOperations::parseXmlFile(file, fileOrText, XmlRemarks::Drop);
    }
    if (opened.status == platform::OpenStatus::NoMemory) {
        throw std::bad_alloc();
    }
    // A text that does not open as a file is the document. When it does not parse either, the host learns why its
    // file was not read.
    QUOREL_LOG(Verbose, kOperation, "%s::Parsing mediaSettingData....", kOperation);
    try {
        return CXmlOperations::parseXmlMemory(fileOrText, XmlRemarks::Drop);
    } catch (const CParserExceptionHandler&) {
        if (mayHaveBeenMeantAsAName(fileOrText, opened)) {
            QUOREL_LOG(Error, kOperation, "%s", platform::describeFailedOpen(fileOrText, opened.error).c_str());
        }
        throw;
    }
}

void CLibraryOperations::mergeStandardPrintModes(StandardModes& modes, StandardModes read)
{
    merge(modes, std::move(read), std::exchange(m_standardMediaUniqueIds, {}));
}

void CLibraryOperations::mergeContonePrintModes(ContoneModes& modes, ContoneModes read)
{
    merge(modes, std::move(read), std::exchange(m_contoneMediaUniqueIds, {}));
}

void CLibraryOperations::mergeHalftonePrintModes(HalftoneModes& modes, HalftoneModes read)
{
    merge(modes, std::move(read), std::exchange(m_halftoneMediaUniqueIds, {}));
}

} // namespace quorel
