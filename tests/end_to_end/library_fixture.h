#pragma once

#include "support/temp_folder.h"

#include <quorel/quorel.h>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every exported function, without its TAVRIN_.
#define QUOREL_EXPORTS(X)                                                                                              \
    X(ConfigureRasterFileDataFolderPath)                                                                               \
    X(ReplaceConfigurationFile)                                                                                        \
    X(CreateContext)                                                                                                   \
    X(DeleteContext)                                                                                                   \
    X(QueryLibraryInfo)                                                                                                \
    X(QuerySupportedPrinters)                                                                                          \
    X(QueryPrinterInfo)                                                                                                \
    X(QueryPrinterInfo_Context)                                                                                        \
    X(QueryPrinterInfoXML)                                                                                             \
    X(QueryPrinterInfoXML_Context)                                                                                     \
    X(JobStart)                                                                                                        \
    X(JobStart_Context)                                                                                                \
    X(PageStart)                                                                                                       \
    X(RasterStart)                                                                                                     \
    X(RasterRow)                                                                                                       \
    X(RasterEnd)                                                                                                       \
    X(PageEnd)                                                                                                         \
    X(JobEnd)                                                                                                          \
    X(JobAbort)                                                                                                        \
    X(JobFlush)                                                                                                        \
    X(EmbedPrintPreview)                                                                                               \
    X(ReconfigureMediaSettingsByFile)                                                                                  \
    X(ReconfigureMediaSettingsByFile_Context)                                                                          \
    X(ReconfigureMediaSettingsByBuffer)                                                                                \
    X(ReconfigureMediaSettingsByBuffer_Context)                                                                        \
    X(ReconfigureContoneAndHalftoneMediaSettingsByFile)                                                                \
    X(ReconfigureContoneAndHalftoneMediaSettingsByFile_Context)                                                        \
    X(ReconfigureContoneAndHalftoneMediaSettingsByBuffer)                                                              \
    X(ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context)

namespace quorel::test {

// The built shared object as a host sees it. Each test loads a copy of its own from an empty folder, which is
// therefore the module's folder and, until another is configured, the data folder. The exports are members:
//
//     folder.write("quorel.xml", database);
//     EXPECT_EQ(QueryPrinterInfo("Model", &info, nullptr), TAVRIN_OK);
class LibraryFixture : public ::testing::Test {
protected:
    LibraryFixture();
    ~LibraryFixture() override;

#define QUOREL_EXPORT_MEMBER(name) decltype(&TAVRIN_##name) name = nullptr;
    QUOREL_EXPORTS(QUOREL_EXPORT_MEMBER)
#undef QUOREL_EXPORT_MEMBER

    void* findSymbol(const char* name) const;

    // Runs `steps` in a child process that loads the library anew and ends without tidying up, as a host may. Only
    // files come back from it. A failed expectation in it fails the test.
    void inAnotherProcess(const std::function<void()>& steps);

    // Before the first call.
    void switchLogOn(std::string_view level = "Info") const;
    // The records written since the last call of this, each as "LEVEL function: message".
    std::vector<std::string> takeLog();

    // Each of these expects its query to succeed.
    std::vector<std::string> supportedPrinters() const;
    _TPrinterInfo printerInfo(const char* model, const char* conditions = nullptr,
                              ContextHandle context = nullptr) const;
    std::string printerInfoXml(const char* model, const char* conditions = nullptr,
                               ContextHandle context = nullptr) const;
    ContextHandle newContext(const char* address, const char* model) const;

    // A raster block with its arguments in the order of RasterStart, and of its `rows` announced rows those of
    // `sent`, each given in hexadecimal.
    void sendBlock(JobHandle job, const std::string& format, const char* palette, uint32_t offX, uint32_t offY,
                   uint32_t width, uint32_t rows, const std::vector<std::string>& sent);

    TempFolder folder;

private:
    void load();

    void* m_module = nullptr;
    size_t m_logBytesTaken = 0;
};

// What a .dat file holds for a document, and back.
std::string datImageOf(std::string_view document);
std::string documentOf(std::string_view datImage);

// The conditions of a printer query.
std::string conditionsFor(std::string_view rasterLanguage);

} // namespace quorel::test
