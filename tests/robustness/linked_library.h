#pragma once

#include "config/dat/dat_file_coder.h"
#include "end_to_end/job_documents.h"
#include "support/fixed_clock.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <quorel/quorel.h>

#include <gmock/gmock.h>

#include <string>

namespace quorel::test {

inline constexpr const char* kModel = "Test Printer";

inline constexpr TRasterLangID kLanguages[] = {TRasterLangID::PCL3GUI_VLTRA, TRasterLangID::PCL3GUI_GLMR,
                                               TRasterLangID::RTL_VLTRA, TRasterLangID::RASTER_OSTREL};

// The exports, linked into this program, with a data folder of their own and a clock that stands still.
class LinkedLibrary : public ::testing::Test {
protected:
    LinkedLibrary() { TAVRIN_ConfigureRasterFileDataFolderPath(folder.path().c_str()); }
    ~LinkedLibrary() override { TAVRIN_DeleteContext(&context); }

    void writeDatabase(const std::string& name, const std::string& document) const
    {
        folder.write(name, encodeDatImage(document).value());
    }

    // Gives `context` a fresh database of that printer.
    void use(const PrinterBuilder& printer)
    {
        writeDatabase("quorel.dat", printer.document());
        TAVRIN_DeleteContext(&context);
        ASSERT_EQ(TAVRIN_CreateContext("1", kModel, &context), TAVRIN_OK);
    }

    // For a block of that many pixels at 600 dpi, and room for an offset where the language has one.
    static std::string pageFor(TRasterLangID language, uint32_t width, uint32_t height)
    {
        constexpr uint32_t kPerPixel = 9600 / 600;
        return language == TRasterLangID::RASTER_OSTREL ? pageInfo(width, height)
                                                        : pageInfo(width * kPerPixel + 9600, height * kPerPixel + 9600);
    }

    FixedClock clock;
    // In memory if possible: thousands of rounds replace files, and a disk is waited for each time.
    TempFolder folder{std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path()};
    ContextHandle context = nullptr;
};

} // namespace quorel::test
