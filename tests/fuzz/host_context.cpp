/*
 * Gives the fuzz targets a data folder that lasts for the process and a context for each input. A
 * context is either opened through the API from the database in that folder, or registered
 * directly around a printer record in memory. Both kinds use the same address, and the queries go
 * through the public API under the handle.
 */
#include "fuzz/host_context.h"

#include "api/context/contexts.h"
#include "common/logging_config.h"
#include "fuzz/targets.h"

#include <cstring>

namespace quorel::test {
namespace {

constexpr const char* kAddress = "1";

struct DataFolder : TempFolder {
    DataFolder() { TAVRIN_ConfigureRasterFileDataFolderPath(path().c_str()); }
};

std::string conditionsFor(TRasterLangID language)
{
    return "<Conditions><RasterLang>" + std::string(keywordOf(kRasterLangKeywords, language)) +
           "</RasterLang></Conditions>";
}

} // namespace

const TempFolder& dataFolder()
{
    // Built on the first call, which also tells the library the path.
    static const DataFolder folder;
    return folder;
}

void chooseLogging(std::string_view input)
{
    // Called for its effect alone: the library has its folder before anything else runs.
    dataFolder();
    // Lengths 0, 16, 32 and so on get the verbose log. The choice depends on the input alone, so a
    // repeated run makes the same one.
    libraryLogger()->threshold = input.size() % 16 == 0 ? qlog::log_level::Verbose : qlog::log_level::Unknown;
}

HostContext::HostContext(const std::string& model) : m_model(model)
{
    const ApiResultCode result = TAVRIN_CreateContext(kAddress, model.c_str(), &m_handle);
    promise(isLive() == (result == TAVRIN_OK), "a context comes with TAVRIN_OK, and only then");
}

HostContext::HostContext(_TPrinterModelData printer) : m_model(printer.name)
{
    auto context = std::make_unique<CLibraryInterface>(kAddress, m_model);
    // m_model already has its copy of the name, taken before the record is moved away here.
    context->database().configuration().m_printerModels.push_back(std::move(printer));
    m_handle = g_contexts.add(g_contexts.reserve(), std::move(context));
}

const _TPrinterModelData& HostContext::printer() const
{
    // Needs a live context that knows the model, as both lookups are dereferenced.
    return *g_contexts.choose(m_handle)->database().configuration().FindPrinterModel(m_model);
}

std::string HostContext::activeFile() const
{
    return contentOf(DatabaseFiles(dataFolder().path() + '/', m_model, kAddress).encodedActiveDatabaseFile);
}

_TPrinterInfo HostContext::printerInfo(TRasterLangID language) const
{
    constexpr uint32_t kMostNulls = 1 << 16;
    _TPrinterInfo info{};
    const auto query = [&] {
        promise(TAVRIN_QueryPrinterInfo_Context(model(), &info, conditionsFor(language).c_str(), m_handle) == TAVRIN_OK,
                "a loaded printer has a record");
    };
    query();
    // Copied before the pointers below are set, so the caller's record does not point into buffers
    // that end with this function.
    const _TPrinterInfo record = info;

    // The buffer grows with a count that the database supplies, so above 65,536 nulls the second
    // query is left out.
    if (const uint32_t nulls = info.capabilities.rasterLangFlavourCaps.nullCount; nulls <= kMostNulls) {
        std::vector<uint8_t> abortSequence(nulls + TAVRIN_MAX_ABORT_COMMAND_BYTES);
        uint32_t length = 0;
        info.pAbortSequence = abortSequence.data();
        info.pNumBytesInAbortSequence = &length;
        query();
    }
    return record;
}

std::string HostContext::printerInfoDocument(TRasterLangID language) const
{
    constexpr uint32_t kReserve = 5'242'880;
    uint32_t count = 0;
    const auto query = [&](char* buffer) {
        promise(TAVRIN_QueryPrinterInfoXML_Context(model(), buffer, &count, conditionsFor(language).c_str(),
                                                   m_handle) == TAVRIN_OK,
                "a loaded printer has a document");
    };
    query(nullptr);
    // The first query's count includes the reserve. For a text of 1,000 characters it is
    // 5,243,880, which leaves a buffer of 1,001 with the terminator. The second query must then
    // report the bare 1,000.
    std::vector<char> buffer(count - kReserve + 1);
    query(buffer.data());
    promise(std::strlen(buffer.data()) == count && count + 1 == buffer.size(), "the document has the length given");
    return buffer.data();
}

} // namespace quorel::test
