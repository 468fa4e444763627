#include "end_to_end/library_fixture.h"

#include "config/dat/dat_file_coder.h"
#include "support/stream_text.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace quorel::test {
namespace {

constexpr const char* kLibraryFile = "libquorel.so";
constexpr const char* kLogFile = "quorel.log";

// From "date time : LEVEL : pid : tid : user : file(line) : function --> message".
std::string shortened(const std::string& record)
{
    const size_t level = record.find(" : ") + 3;
    const size_t arrow = record.find(" --> ");
    const size_t function = record.rfind(" : ", arrow) + 3;
    return record.substr(level, record.find(' ', level) - level) + ' ' + record.substr(function, arrow - function) +
           ": " + record.substr(arrow + 5);
}

} // namespace

LibraryFixture::LibraryFixture()
{
    std::filesystem::copy_file(QUOREL_LIBRARY, folder.pathOf(kLibraryFile));
    load();
}

LibraryFixture::~LibraryFixture()
{
    dlclose(m_module);
}

void LibraryFixture::load()
{
    // Global, so that a plug-in finds the exports.
    m_module = dlopen(folder.pathOf(kLibraryFile).c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (m_module == nullptr) {
        throw std::runtime_error(dlerror());
    }
#define QUOREL_FIND_EXPORT(name) name = reinterpret_cast<decltype(name)>(findSymbol("TAVRIN_" #name));
    QUOREL_EXPORTS(QUOREL_FIND_EXPORT)
#undef QUOREL_FIND_EXPORT
}

void* LibraryFixture::findSymbol(const char* name) const
{
    return dlsym(m_module, name);
}

void LibraryFixture::inAnotherProcess(const std::function<void()>& steps)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        EXPECT_NO_THROW({
            dlclose(m_module);
            load();
            steps();
        });
        std::fflush(nullptr);
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "the other process failed";
}

void LibraryFixture::switchLogOn(std::string_view level) const
{
    folder.write("quorel.lcf", "<Logging><LogFileName>" + folder.pathOf(kLogFile) + "</LogFileName><LogLevel>" +
                                   std::string(level) + "</LogLevel></Logging>");
}

std::vector<std::string> LibraryFixture::takeLog()
{
    const std::string log = folder.read(kLogFile);
    std::vector<std::string> records;
    for (size_t end = 0; (end = log.find("\r\n", m_logBytesTaken)) != std::string::npos; m_logBytesTaken = end + 2) {
        records.push_back(shortened(log.substr(m_logBytesTaken, end - m_logBytesTaken)));
    }
    return records;
}

std::vector<std::string> LibraryFixture::supportedPrinters() const
{
    uint32_t count = 0;
    EXPECT_EQ(QuerySupportedPrinters(nullptr, &count, nullptr), TAVRIN_OK);
    const auto names = std::make_unique<char[][TAVRIN_PRINTER_MODEL_SIZE]>(count);
    EXPECT_EQ(QuerySupportedPrinters(names.get(), &count, nullptr), TAVRIN_OK);
    return {names.get(), names.get() + count};
}

_TPrinterInfo LibraryFixture::printerInfo(const char* model, const char* conditions, ContextHandle context) const
{
    _TPrinterInfo info{};
    EXPECT_EQ(QueryPrinterInfo_Context(model, &info, conditions, context), TAVRIN_OK) << model;
    return info;
}

std::string LibraryFixture::printerInfoXml(const char* model, const char* conditions, ContextHandle context) const
{
    uint32_t size = 0;
    EXPECT_EQ(QueryPrinterInfoXML_Context(model, nullptr, &size, conditions, context), TAVRIN_OK) << model;
    std::string document(size, '\0');
    EXPECT_EQ(QueryPrinterInfoXML_Context(model, document.data(), &size, conditions, context), TAVRIN_OK);
    return document.substr(0, size);
}

ContextHandle LibraryFixture::newContext(const char* address, const char* model) const
{
    ContextHandle context = INVALID_CONTEXT;
    EXPECT_EQ(CreateContext(address, model, &context), TAVRIN_OK) << model;
    return context;
}

void LibraryFixture::sendBlock(JobHandle job, const std::string& format, const char* palette, uint32_t offX,
                               uint32_t offY, uint32_t width, uint32_t rows, const std::vector<std::string>& sent)
{
    ASSERT_EQ(RasterStart(job, format.c_str(), palette, offX, offY, width, rows, width, rows), TAVRIN_OK);
    for (const std::string& row : sent) {
        ASSERT_EQ(RasterRow(job, hex(row).data()), TAVRIN_OK);
    }
    ASSERT_EQ(RasterEnd(job), TAVRIN_OK);
}

std::string datImageOf(std::string_view document)
{
    return encodeDatImage(document).value();
}

std::string documentOf(std::string_view datImage)
{
    return decodeDatImage(datImage).value();
}

std::string conditionsFor(std::string_view rasterLanguage)
{
    return "<Conditions><RasterLang>" + std::string(rasterLanguage) + "</RasterLang></Conditions>";
}

} // namespace quorel::test
