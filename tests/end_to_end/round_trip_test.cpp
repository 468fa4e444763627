// What a host hands over is what a printer gets, in every raster language and with every compression method.
#include "end_to_end/job_documents.h"
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_reader.h"

#include <algorithm>
#include <random>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using enum TRasterLangID;

constexpr uint32_t kWidth = 1096;
constexpr uint32_t kHeight = 70;
constexpr uint32_t kUnitsPerDot = 9600 / 600;

// Each row is the one above with some stretches repainted, flat or noisy; now and then it repeats or is blank.
std::vector<PixelRow> paint(const CRasterFormat& format, unsigned seed)
{
    std::mt19937 random(seed);
    const PixelRow blank(kWidth * format.GetBitsPerPixel() / 8, format.GetBlankByte());
    std::vector<PixelRow> rows;
    for (PixelRow row = blank; rows.size() < kHeight; rows.push_back(row)) {
        if (random() % 16 == 0) {
            row = blank;
        }
        for (auto stretches = random() % 5; stretches > 0; --stretches) {
            const size_t start = random() % row.size();
            const size_t end = std::min<size_t>(row.size(), start + random() % 900);
            const bool noisy = random() % 2 == 0;
            for (size_t value = random(), i = start; i < end; ++i) {
                row[i] = static_cast<uint8_t>(noisy ? random() : value);
            }
        }
    }
    return rows;
}

// Pad bytes are not sent, and Bert, which Kovra uses too, does not carry the lowest bit of blue or yellow.
std::vector<PixelRow> carriedPartOf(std::vector<PixelRow> rows, const CRasterFormat& format)
{
    const bool dropsBit = format.compression.method == Bert || format.compression.method == Kovra;
    for (PixelRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            const char letter = format.components[i % format.components.size()].letter;
            if (letter == kFillerLetter) {
                row[i] = 0;
            } else if (dropsBit && (letter == 'B' || letter == 'Y')) {
                row[i] &= 0xFE;
            }
        }
    }
    return rows;
}

class RoundTrip : public LibraryFixture {
protected:
    void printPage(JobHandle job, const std::string& page, const CRasterFormat& format,
                   const std::vector<PixelRow>& rows)
    {
        ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
        ASSERT_EQ(RasterStart(job, rasterFormatInfo(format).c_str(), nullptr, 0, 0, kWidth, kHeight, kWidth, kHeight),
                  TAVRIN_OK);
        for (const PixelRow& row : rows) {
            ASSERT_EQ(RasterRow(job, row.data()), TAVRIN_OK);
        }
        ASSERT_EQ(RasterEnd(job), TAVRIN_OK);
        ASSERT_EQ(PageEnd(job), TAVRIN_OK);
    }

    void expectTwoPagesBack(const PrinterBuilder& printer, const CRasterFormat& format, const std::string& page,
                            StreamReader read)
    {
        folder.write("quorel.dat", datImageOf(PrinterBuilder(printer).format(format).document()));
        const ContextHandle context = newContext("1", "Test Printer");

        RecordingHost host;
        JobHandle job = nullptr;
        ASSERT_EQ(JobStart_Context(&job, jobInfo("Test Printer", host).c_str(), context), TAVRIN_OK);
        std::vector<PixelRow> sent;
        for (const unsigned seed : {1, 2}) {
            const std::vector<PixelRow> picture = paint(format, seed);
            printPage(job, page, format, picture);
            sent.insert(sent.end(), picture.begin(), picture.end());
        }
        ASSERT_EQ(JobEnd(job), TAVRIN_OK);
        EXPECT_EQ(host.callsWithoutData, 1);

        std::vector<PixelRow> printed;
        for (const PrintedPage& printedPage : read(host.stream(), {{format, kWidth}})) {
            std::ranges::copy(printedPage.rows(), std::back_inserter(printed));
        }
        EXPECT_TRUE(carriedPartOf(printed, format) == carriedPartOf(sent, format));
    }

    void expectEveryMethodBack(TRasterLangID language, StreamReader read)
    {
        std::vector<CRasterFormat> formats;
        for (const TCompressionMethod method : {Unencoded, RLE, TIFF, Delta, Adaptative}) {
            formats.push_back(bitPlanes("KCMY", method));
            // PCL3GUI can announce these methods for planar rows only.
            if (language == RTL_VLTRA) {
                formats.push_back(interleaved("RGB", method));
            }
        }
        for (const TCompressionMethod method : {Bert, Taos, Kovra, Kovra2}) {
            formats.insert(formats.end(), {interleaved("BGRX", method), interleaved("KCMY", method)});
        }
        formats.insert(formats.end(), {interleaved("RGB", Kovra), interleaved("RGB", Kovra2)});
        for (const CRasterFormat& format : formats) {
            SCOPED_TRACE(std::string(keywordOf(kCompressionMethodKeywords, format.compression.method)) + ' ' +
                         rasterFormatInfo(format));
            expectTwoPagesBack(PrinterBuilder().language(language), format,
                               pageInfo(kWidth * kUnitsPerDot, kHeight * kUnitsPerDot), read);
        }
    }
};

TEST_F(RoundTrip, Pcl3guiVltra)
{
    expectEveryMethodBack(PCL3GUI_VLTRA, readPcl3gui);
}

TEST_F(RoundTrip, Pcl3guiGlmr)
{
    expectEveryMethodBack(PCL3GUI_GLMR, readPcl3gui);
}

TEST_F(RoundTrip, RtlVltra)
{
    expectEveryMethodBack(RTL_VLTRA, readRtl);
}

TEST_F(RoundTrip, Ostrel)
{
    for (const char* inks : {"KCMY", "KCMYW", "KCMYcm"}) {
        SCOPED_TRACE(inks);
        expectTwoPagesBack(PrinterBuilder().language(RASTER_OSTREL), bitPlanes(inks, OSTREL), pageInfo(kWidth, kHeight),
                           readOstrel);
    }
}

} // namespace
} // namespace quorel::test
