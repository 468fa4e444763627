// The two queries about one printer: as a record, and as a document.
#include "api/library_operations.h"
#include "api/query/host_text.h"
#include "api/query/printer_info_document.h"
#include "common/exceptions.h"
#include "common/xml/xml_operations.h"
#include "config/capabilities/abort_sequence.h"

#include <algorithm>
#include <new>
#include <optional>

namespace quorel {
namespace {

// Added to the size that a host is told to allocate for the document.
constexpr uint32_t kDocumentSizeReserve = 5 * 1024 * 1024;

// The raster language that a conditions document names, which may be none. Nothing when the text does not parse.
std::optional<std::string> readRequestedLanguage(const char* conditionsXml, const char* operation)
{
    try {
        const XmlDocument conditions = CXmlOperations::parseXmlMemory(conditionsXml);
        // The first child element of the root is taken whatever its name. Without text it gives an
        // empty string, which later means the default language and is not an error. The text is
        // copied into the returned string before the document goes away.
        return orEmpty(textOf(firstChildElementOf(conditions.root())));
    } catch (const CParserExceptionHandler& exception) {
        QUOREL_LOG_EXCEPTION(Warning, operation, exception);
        QUOREL_LOG(
            Error, operation,
            "Error parsing pConditionsXML or TAG_CONDITIONSXMLQUERYPRINTERINFO_CONDITIONS_ROOT element not found");
    } catch (const std::bad_alloc&) {
        // Has to stand before the std::exception handler, which would otherwise turn a lack of
        // memory into an invalid argument for the host.
        throw; // says nothing about the document
    } catch (const std::exception& exception) {
        QUOREL_LOG_EXCEPTION(Warning, operation, exception);
    }
    return std::nullopt;
}

// What a query is about.
struct QuerySubject {
    // With TAVRIN_OK there is a printer, and the language may still be empty. With any other code
    // the printer is null and the language says nothing. The printer is only pointed to, not
    // owned.
    ApiResultCode result;
    const _TPrinterModelData* printer = nullptr;
    std::string language{};
};

QuerySubject findSubject(CLibraryOperations& operations, const char* printerModel, const char* conditionsXml,
                         CXmlDatabaseHandler& database, const char* operation)
{
    const FoundPrinter found =
        operations.findOrLoadPrinter(printerModel, database, {.operation = operation, .missingItem = "PrinterModel"});
    // The model is looked up before the conditions are read, so when both are wrong the host hears
    // about the model.
    if (found.printer == nullptr) {
        return {found.result};
    }
    std::optional<std::string> language = readRequestedLanguage(conditionsXml, operation);
    if (!language) {
        return {TAVRIN_E_INVALID_ARGUMENT};
    }
    return {TAVRIN_OK, found.printer, std::move(*language)};
}

// A name that is empty or unknown stands for the printer's default language, of which there may be none.
TRasterLangID resolveLanguage(const _TPrinterModelData& printer, std::string_view name, const char* operation)
{
    if (const std::optional<TRasterLangID> named = findKeyword(kRasterLangKeywords, name)) {
        return *named;
    }
    // Only an unknown name is logged, as an empty one is a normal way to ask for the default. In
    // both cases the query carries on and does not fail.
    if (!name.empty()) {
        QUOREL_LOG(Error, operation, "Raster language not supported. Setting to Default RasteLangID");
    }
    const _TRasterLangData* byDefault = printer.findDefaultRasterLang();
    return byDefault != nullptr ? byDefault->id : TRasterLangID::None;
}

void copyMediaSource(const _TMediaSourceData& source, _TMediaSourceInfo& info)
{
    // The id goes through copyToHost because the host's field has a fixed size; an id that is too
    // long arrives shortened.
    copyToHost(source.id, info.id);
    info.type = static_cast<int32_t>(source.type);
    info.marginsSmallLeft = source.marginsSmallLeft;
    info.marginsSmallTop = source.marginsSmallTop;
    info.marginsSmallRight = source.marginsSmallRight;
    info.marginsSmallBottom = source.marginsSmallBottom;
    info.marginsNormalLeft = source.marginsNormalLeft;
    info.marginsNormalTop = source.marginsNormalTop;
    info.marginsNormalRight = source.marginsNormalRight;
    info.marginsNormalBottom = source.marginsNormalBottom;
    info.marginsExtendedLeft = source.marginsExtendedLeft;
    info.marginsExtendedTop = source.marginsExtendedTop;
    info.marginsExtendedRight = source.marginsExtendedRight;
    info.marginsExtendedBottom = source.marginsExtendedBottom;
    info.minWidth = source.minWidth;
    info.minLength = source.minLength;
    info.maxWidth = source.maxWidth;
    info.maxLength = source.maxLength;
}

void logPrinterInfo(const _TPrinterInfo& info, const char* operation)
{
    // Reads the host's record back and not the printer's data, so the log shows what was
    // delivered, after any cut of texts or of the number of sources.
    for (uint32_t i = 0; i < info.numMediaSources; ++i) {
        const _TMediaSourceInfo& source = info.mediaSources[i];
        QUOREL_LOG(Info, operation,
                   "Result: pPrinterInfo->mediaSources[%u]: id=%s     type=%d"
                   "     marginsSmallLeft=%u     marginsSmallTop=%u     marginsSmallRight=%u     marginsSmallBottom=%u"
                   "     marginsNormalLeft=%u     marginsNormalTop=%u     marginsNormalRight=%u"
                   "     marginsNormalBottom=%u     marginsExtendedLeft=%u     marginsExtendedTop=%u"
                   "     marginsExtendedRight=%u     marginsExtendedBottom=%u"
                   "     minWidth=%u     minLength=%u     maxWidth=%u     maxLength=%u",
                   i, source.id, source.type, source.marginsSmallLeft, source.marginsSmallTop, source.marginsSmallRight,
                   source.marginsSmallBottom, source.marginsNormalLeft, source.marginsNormalTop,
                   source.marginsNormalRight, source.marginsNormalBottom, source.marginsExtendedLeft,
                   source.marginsExtendedTop, source.marginsExtendedRight, source.marginsExtendedBottom,
                   source.minWidth, source.minLength, source.maxWidth, source.maxLength);
    }
    QUOREL_LOG(Info, operation,
               "Result: pPrinterInfo->numMediaSources=%u     pPrinterInfo->capabilities.basicCaps=0x%0X"
               "     pPrinterInfo->capabilities.basicCaps2=0x%0X     pPrinterInfo->overspray.left=%u"
               "     pPrinterInfo->overspray.top=%u     pPrinterInfo->overspray.right=%u"
               "     pPrinterInfo->overspray.bottom=%u",
               info.numMediaSources, info.capabilities.basicCaps, info.capabilities.basicCaps2, info.overspray.left,
               info.overspray.top, info.overspray.right, info.overspray.bottom);
}

} // namespace

ApiResultCode CLibraryOperations::getPrinterInfo(const char* printerModel, _TPrinterInfo& info,
                                                 CXmlDatabaseHandler& database, const char* conditionsXml)
{
    constexpr const char* kOperation = "CLibraryOperations::getPrinterInfo";

    QUOREL_LOG(Info, kOperation, "Entry point: %s", kOperation);
    // The host's record is not touched until the printer and the conditions have both been
    // accepted, so on failure it keeps its old content.
    QuerySubject subject = findSubject(*this, printerModel, conditionsXml, database, kOperation);
    if (subject.result != TAVRIN_OK) {
        return subject.result;
    }
    QUOREL_LOG(Verbose, kOperation, "CLibraryOperations::Calling FillPrinterInfo...");
    fillPrinterInfo(*subject.printer, info, subject.language);
    logPrinterInfo(info, kOperation);
    return TAVRIN_OK;
}

void CLibraryOperations::fillPrinterInfo(const _TPrinterModelData& printer, _TPrinterInfo& info, std::string& language)
{
    constexpr const char* kOperation = "CLibraryOperations::fillPrinterInfo";

    QUOREL_LOG(Verbose, kOperation, "Entry point: %s", kOperation);
    // The name is replaced by the keyword of the language in use. If the host asks for an unknown
    // one and the printer has a default, the caller gets the default's keyword back. Where no
    // language can be found, the name stays as it was asked for.
    const TRasterLangID languageId = resolveLanguage(printer, language, kOperation);
    if (languageId != TRasterLangID::None) {
        language = keywordOf(kRasterLangKeywords, languageId);
    }

    info.size = sizeof(info);
    copyToHost(printer.manufacturer, info.manufacturer);
    copyToHost(printer.family, info.family);
    // The host's array has a fixed length, so sources beyond it are dropped: with room for 4, a
    // printer with 6 reports 4. Entries past the reported number are left as they were.
    info.numMediaSources = static_cast<uint32_t>(std::min(printer.mediaSources.size(), std::size(info.mediaSources)));
    for (uint32_t i = 0; i < info.numMediaSources; ++i) {
        copyMediaSource(printer.mediaSources[i], info.mediaSources[i]);
    }
    info.overspray = printer.overspray;

    const _TRasterLangFlavourCaps flavour = printer.flavourOf(languageId);
    info.capabilities = printer.capabilities;
    // Must follow the assignment above, which copies all capabilities and would overwrite the
    // flavour of the chosen language with the printer's own entry.
    info.capabilities.rasterLangFlavourCaps = flavour;
    // The pointer is input in a record that is otherwise output: the host sets it before the call
    // to ask for the abort sequence, and null means that it wants none. For that reason the record
    // must not be cleared here.
    if (info.pAbortSequence != nullptr) {
        writeAbortSequence(languageId, info.pAbortSequence, info.pNumBytesInAbortSequence, flavour.langFlags,
                           flavour.nullCount);
    }
}

ApiResultCode CLibraryOperations::getPrinterInfoXML(const char* printerModel, char* buffer, uint32_t* byteCount,
                                                    const char* conditionsXml, CXmlDatabaseHandler& database)
{
    constexpr const char* kOperation = "CLibraryOperations::getPrinterInfoXML";

    QUOREL_LOG(Info, kOperation, "Entry point: %s", kOperation);
    // Tested before the lookup, so that a call which cannot report a size does not load the
    // database.
    if (byteCount == nullptr) {
        return TAVRIN_E_INVALID_ARGUMENT;
    }
    QuerySubject subject = findSubject(*this, printerModel, conditionsXml, database, kOperation);
    if (subject.result != TAVRIN_OK) {
        return subject.result;
    }
    QUOREL_LOG(Verbose, kOperation, "CLibraryOperations::Calling fillPrinterInfoXML...");
    fillPrinterInfoXML(*subject.printer, buffer, *byteCount, std::move(subject.language));
    return TAVRIN_OK;
}

void CLibraryOperations::fillPrinterInfoXML(const _TPrinterModelData& printer, char* buffer, uint32_t& byteCount,
                                            std::string language)
{
    constexpr const char* kOperation = "CLibraryOperations::fillPrinterInfoXML";

    QUOREL_LOG(Verbose, kOperation, "Entry point: %s", kOperation);
    // Zeroed, so its pAbortSequence is null and fillPrinterInfo writes no abort sequence for the
    // document.
    _TPrinterInfo info{};
    fillPrinterInfo(printer, info, language);
    // By now fillPrinterInfo has put the keyword of the language in use into the name, so
    // resolving it again gives the language that info was filled for. Passing the host's own
    // wording here would log an unknown name twice.
    const std::string document =
        writePrinterInfoDocument(printer, info, printer.findRasterLang(resolveLanguage(printer, language, kOperation)));

    // The size leaves out the terminating zero, which the copy below does include. For a document
    // of 10,000 bytes, a call with a buffer reports 10,000 and copies 10,001 bytes. A call without
    // one reports 10,000 + 5,242,880 = 5,252,880, which is a size to allocate and not the length
    // of the text.
    byteCount = static_cast<uint32_t>(document.size());
    if (buffer == nullptr) {
        byteCount += kDocumentSizeReserve;
    } else {
        std::copy_n(document.c_str(), document.size() + 1, buffer);
    }
}

} // namespace quorel
