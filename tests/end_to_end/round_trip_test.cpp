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

// A multiple of 8, so that a row of bit planes fills whole bytes: 1096 pixels are 137 bytes in
// each plane, 548 in a KCMY row.
constexpr uint32_t kWidth = 1096;
constexpr uint32_t kHeight = 70;
// Three inches at 9600 units to the inch, which is 1800 dots at 600 dpi and so wider than the 1096
// pixels of a row.
constexpr uint32_t kPageSize = 3 * 9600;

// Each row is the one above with some stretches repainted, flat or noisy; now and then it repeats or is blank.
std::vector<PixelRow> paint(const CRasterFormat& format, unsigned seed)
{
    // A fixed seed gives the same picture on every run, so a failing case can be repeated.
    std::mt19937 random(seed);
    const PixelRow blank(kWidth * format.GetBitsPerPixel() / 8, format.GetBlankByte());
    std::vector<PixelRow> rows;
    // The row is kept from one turn to the next and appended in the loop's last clause, so each
    // turn edits a copy of the row above. The first turn edits a blank one.
    for (PixelRow row = blank; rows.size() < kHeight; rows.push_back(row)) {
        if (random() % 16 == 0) {
            row = blank;
        }
        // Zero stretches, one draw in five, leave the row as it was: a repeat of the one above, or
        // blank if it was just reset.
        for (auto stretches = random() % 5; stretches > 0; --stretches) {
            const size_t start = random() % row.size();
            // A stretch is at most 899 bytes and is cut at the end of the row: in an RGB row of
            // 3288 bytes, one from 3000 with length 899 stops at 3288. A length of 0 paints
            // nothing.
            const size_t end = std::min<size_t>(row.size(), start + random() % 900);
            const bool noisy = random() % 2 == 0;
            for (size_t value = random(), i = start; i < end; ++i) {
                // A noisy stretch draws anew for each byte, a flat one repeats the low byte of a
                // single draw.
                row[i] = static_cast<uint8_t>(noisy ? random() : value);
            }
        }
    }
    return rows;
}

// Pad bytes are not sent, and Bert, which Kovra uses too, does not carry the lowest bit of blue or yellow.
std::vector<PixelRow> carriedPartOf(std::vector<PixelRow> rows, const CRasterFormat& format)
{
    // Kovra2 is not among them: its rows must come back with every bit of their colours.
    const bool dropsBit = format.compression.method == Bert || format.compression.method == Kovra;
    for (PixelRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            // Byte i belongs to component i modulo their number, which holds for interleaved rows
            // of one byte per component. In BGRX with Bert, byte 4 is a blue again, and 0x81
            // becomes 0x80.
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

// Prints two painted pages through the exported calls, reads the recorded stream back with the
// reader for its language, and compares the rows. A test either gives one language and format, for
// which a database with a single printer is written, or puts a database in the folder itself and
// names the model and print mode.
class RoundTrip : public LibraryFixture {
protected:
    // The ASSERT macros return from the function they stand in, so this one has to return void,
    // and a failure here does not stop the caller.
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

    void expectTwoPagesBack(const char* model, TRasterLangID language, const std::string& printMode,
                            const CRasterFormat& format)
    {
        const std::string languageName(keywordOf(kRasterLangKeywords, language));
        // Many cases run inside one test, and this names the one that failed.
        SCOPED_TRACE(std::string(model) + ' ' + languageName + ' ' + rasterFormatInfo(format) + ' ' +
                     std::string(keywordOf(kCompressionMethodKeywords, format.compression.method)));
        const bool industrial = language == RASTER_OSTREL;
        // Both PCL3GUI languages share a reader. An Ostrel page is declared with the width and
        // height of the raster itself, the others with the larger square page.
        const StreamReader read = industrial ? readOstrel : language == RTL_VLTRA ? readRtl : readPcl3gui;
        const std::string page = industrial ? pageInfo(kWidth, kHeight) : pageInfo(kPageSize, kPageSize);

        RecordingHost host;
        JobHandle job = nullptr;
        const std::string description =
            jobInfo(model, host, "<RasterLang>" + languageName + "</RasterLang>" + printMode);
        ASSERT_EQ(JobStart_Context(&job, description.c_str(), newContext("1", model)), TAVRIN_OK);
        std::vector<PixelRow> sent;
        // Two seeds give two different pages, so a second page that repeated the first would not
        // pass.
        for (const unsigned seed : {1, 2}) {
            const std::vector<PixelRow> picture = paint(format, seed);
            printPage(job, page, format, picture);
            sent.insert(sent.end(), picture.begin(), picture.end());
        }
        ASSERT_EQ(JobEnd(job), TAVRIN_OK);
        EXPECT_EQ(host.callsWithoutData, 1);

        std::vector<PixelRow> printed;
        // The rows of all pages are joined in order, as they were in the sent list: 140 rows are
        // expected in all.
        for (const PrintedPage& printedPage : read(host.stream(), {{format, kWidth}})) {
            std::ranges::copy(printedPage.rows(), std::back_inserter(printed));
        }
        // Both sides are reduced alike, so only what the method carries is compared. EXPECT_TRUE
        // keeps a failure from printing both pictures byte by byte.
        EXPECT_TRUE(carriedPartOf(printed, format) == carriedPartOf(sent, format));
    }

    void expectTwoPagesBack(TRasterLangID language, const CRasterFormat& format)
    {
        // The database has to be in place before the other overload makes its context and starts
        // the job.
        folder.write("quorel.dat", datImageOf(PrinterBuilder().language(language).format(format).document()));
        expectTwoPagesBack("Test Printer", language, kStandardMode, format);
    }

    // This makes 15 formats for a PCL3GUI language and 20 for RTL, each printed as a job of its
    // own.
    void expectEveryMethodBack(TRasterLangID language)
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
            expectTwoPagesBack(language, format);
        }
    }
};

TEST_F(RoundTrip, Pcl3guiVltra)
{
    expectEveryMethodBack(PCL3GUI_VLTRA);
}

TEST_F(RoundTrip, Pcl3guiGlmr)
{
    expectEveryMethodBack(PCL3GUI_GLMR);
}

TEST_F(RoundTrip, RtlVltra)
{
    expectEveryMethodBack(RTL_VLTRA);
}

TEST_F(RoundTrip, Ostrel)
{
    // Four, five and six planes, so rows of 548, 685 and 822 bytes.
    for (const char* inks : {"KCMY", "KCMYW", "KCMYcm"}) {
        expectTwoPagesBack(RASTER_OSTREL, bitPlanes(inks, OSTREL));
    }
}

TEST_F(RoundTrip, ThePrintersOfTheSampleDatabase)
{
    // The settings go in as ready XML after the media and the 600 dpi resolutions that all these
    // modes share.
    const auto mode = [](const std::string& type, const std::string& settings) {
        return "<PrintMode type='" + type + "'><MediaTypeId>Plain</MediaTypeId><PrinterResolution>600" +
               "</PrinterResolution><VertResolution>600</VertResolution>" + settings + "</PrintMode>";
    };
    const std::string draft = mode("Standard", "<Quality>Draft</Quality>");
    const std::string contone =
        mode("Contone", "<Passes>8</Passes><Direction>Bidir</Direction><Bpp>8</Bpp>"
                        "<Color>COLOR</Color><PrintQuality>HIGH</PrintQuality><Speed>40</Speed>");
    const std::string halftone = mode("Halftone", "<Passes>4</Passes><Direction>Bidir</Direction><Bpp>1</Bpp>");
    const auto industrial = [&](const std::string& name, const std::string& inks) {
        return mode("Halftone", "<Bpp>1</Bpp><ExtendedPM>" + name + "</ExtendedPM><InkSet>" + inks + "</InkSet>");
    };
    const struct {
        const char* model;
        TRasterLangID language;
        std::string printMode;
        CRasterFormat format;
    } cases[] = {
        {"Marlet", PCL3GUI_VLTRA, draft, interleaved("RGB", Kovra)},
        {"Marlet", PCL3GUI_VLTRA, kStandardMode, interleaved("BGRX", Bert)},
        {"Marlet", PCL3GUI_VLTRA, contone, interleaved("CMYK", Taos)},
        {"Marlet", PCL3GUI_VLTRA, halftone, bitPlanes("KCMY", TIFF)},
        {"Marlet", RTL_VLTRA, draft, interleaved("RGB", TIFF)},
        {"Marlet", RTL_VLTRA, kStandardMode, interleaved("RGB", Delta)},
        {"Marlet", RTL_VLTRA, contone, interleaved("CMYK", Adaptative)},
        {"Marlet", RTL_VLTRA, halftone, bitPlanes("KCMY", Delta)},
        {"Tessel", PCL3GUI_GLMR, kStandardMode, interleaved("RGB", Kovra)},
        {"Tessel", PCL3GUI_GLMR, halftone, bitPlanes("KCMY", RLE)},
        {"Ondry", PCL3GUI_VLTRA, draft, interleaved("RGB", Kovra2)},
        {"Ondry", PCL3GUI_VLTRA, kStandardMode, interleaved("BGRX", Taos)},
        {"Ondry", PCL3GUI_VLTRA, halftone, bitPlanes("KCMY", Delta)},
        {"Halvek", RASTER_OSTREL, industrial("Production", "KCMY"), bitPlanes("KCMY", OSTREL)},
        {"Halvek", RASTER_OSTREL, industrial("Quality", "KCMYcm"), bitPlanes("KCMYcm", OSTREL)},
    };
    // Written once for all cases; the overload called below leaves the database alone.
    folder.write("quorel.dat", contentOf(QUOREL_SAMPLE_DAT));
    for (const auto& [model, language, printMode, format] : cases) {
        expectTwoPagesBack(model, language, printMode, format);
    }
}

} // namespace
} // namespace quorel::test
