/*
 * Tests the driver that makeRasterLang returns for PCL3GUI_GLMR, from the opening of a job to its
 * end or abort. Each page brings its own configuration, and the tests check which commands its
 * settings and flags add to the recorded stream, and in which order. The full job is also read
 * back with readPcl3gui, so its pages, rows and preview are confirmed apart from the exact bytes.
 */
#include "config/model/printer_model.h"
#include "pdls/drivers/pcl3gui_glmr_lang.h"
#include "support/fixed_clock.h"
#include "support/raster_blocks.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using enum DriverFlag;
using testing::ElementsAre;

class GlmrDriver : public testing::Test {
protected:
    FixedClock clock;
    RecordingSink sink;
    _TPrinterModelData printer;
    _TPCL3GUIGlmrRasterLangConfig page;
    // Initialised from sink and printer, so it must remain below them.
    std::unique_ptr<IRasterLang> driver = makeRasterLang(TRasterLangID::PCL3GUI_GLMR, sink.dump, printer);
};

TEST_F(GlmrDriver, WritesAJobOfTwoPages)
{
    printer.family = "Korrin"; // makes no difference here
    const std::vector<std::string> comments{"one"};
    _TPCL3GUIGlmrRasterLangConfig first;
    first.m_flags = {NullSequenceToExitRasterRow, PJLTimestampSupport, PCLPMLBornOnDaySupport,
                     SendJobTitleInPJLStartOfJob};
    // Gives the two zero bytes in front of the first reset.
    first.m_nullByteCount = 2;
    first.m_pComments = &comments;
    first.m_resolution = 600;
    // The digits of each byte differ so that a wrong byte order would show: the width leaves as
    // the three bytes 01 23 45. Overspray, media type code and PML value are written high byte
    // first as well.
    first.m_pageWidth = 0x012345;
    first.m_pageHeight = 0x0A0B0C;
    first.m_duplex = Duplex::Automatic;
    first.m_marginType = MarginType::NoMargins;
    first.m_oversprayLeft = 0x0102;
    first.m_oversprayTop = 0x0304;
    first.m_pclMediaSourceMode = 1;
    first.m_pclMediaSource = 5;
    first.m_pclMediaType = 3;
    first.m_pclMediaTypeCode = 0x0405;
    first.m_quality = PclQuality::Draft;
    first.m_pmlValue = 0x106;
    first.m_inkVolume = 7;
    // Leaves out the quality command, so the second page shows what the remaining defaults write.
    // Its size of 2480 by 3508 appears as 09 B0 and 0D B4.
    page.m_quality = kCommandNotSet;

    const auto block = blockOf(bitPlanes("K", TCompressionMethod::RLE), 16, 1, 9);
    driver->StartJob("Plan");
    driver->StartPage(first);
    driver->StartRaster(block);
    sendRows(*driver, block, {{5, 5}});
    // Sent while the raster is open, so it has to appear after the raster's closing sequence and
    // before the form feed.
    driver->EmbedPrintPreview(bytesOf("image"));
    driver->EndRaster(true);
    driver->EndPage();
    driver->StartPage(page);
    driver->EndPage();
    driver->EndJob();

    // clang-format off
    EXPECT_STREAM(sink.stream(),
        hex("00 00") + ESC "E" UEL
        "@PJL JOB NAME = \"Plan\" \n"
        "@PJL COMMENT one \n"
        "@PJL SET TIMESTAMP = \"20240229130509\" \n"
        "@PJL SET MINIMIZEBOTTOMMARGIN = OFF \n"
        "@PJL ENTER LANGUAGE = PCL3GUI \n"
        ESC "&b27WPML " + hex("04 00 04 01 01 02 08 10 0E 01 15") + "202402291305"
        ESC "&l1S"

        ESC "*o5W" + hex("0B 09 00 00 07") +
        ESC "&b16WPML " + hex("04 00 06 01 04 01 04 01 06 08 01 06") +
        ESC "&l3M"
        ESC "*o5W" + hex("0D 03 00 04 05") +
        ESC "&l5H"
        ESC "&l101A" ESC "&u600D" ESC "*o5W" + hex("0E 05 01 23 45") + ESC "*o5W" + hex("0E 06 0A 0B 0C") +
        ESC "&l0E"
        ESC "*o5W" + hex("0E 01 00 01 02") + ESC "*o5W" + hex("0E 02 00 03 04") +
        ESC "&l0L"
        ESC "*o7W" + hex("08 09 00 00 07 00 01") +
        ESC "*o-1M" ESC "&l-2H" ESC "&l0O"
        ESC "*p+9X" ESC "*r16S" ESC "*g8W" + hex("02 01 02 58 02 58 00 02") +
        ESC "*r1A" ESC "*b" "1m" "2w" + hex("01 05") + "0Y" ESC "*rC"
        ESC "*w5J" "image"
        FORM_FEED

        ESC "&l101A" ESC "&u300D" ESC "*o5W" + hex("0E 05 00 09 B0") + ESC "*o5W" + hex("0E 06 00 0D B4") +
        ESC "&l0E" ESC "&l0L" ESC "*o7W" + hex("08 09 00 00 07 00 01") + ESC "&l0O"
        FORM_FEED

        ESC "E" UEL "@PJL EOJ \n");
    // clang-format on

    const std::vector<PrintedPage> pages = readPcl3gui(sink.stream(), {{block.format, 16}});
    // The checks below index the pages, so a wrong count has to stop the test here.
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_THAT(pages[0].rows(), ElementsAre(PixelRow{5, 5}));
    EXPECT_THAT(pages[0].previews, ElementsAre("image"));
}

TEST_F(GlmrDriver, OnlySmallMarginsMinimizeTheBottomMargin)
{
    // Small margins switch the line on and user-defined ones switch it off; without a margin type
    // the line is missing altogether, leaving the choice unsaid.
    const std::pair<SettingIndex, std::string> cases[] = {
        {MarginType::Small, "@PJL SET MINIMIZEBOTTOMMARGIN = ON \n"},
        {MarginType::UserDefined, "@PJL SET MINIMIZEBOTTOMMARGIN = OFF \n"},
        {kNotSet, ""},
    };
    for (const auto& [marginType, line] : cases) {
        page.m_marginType = marginType;
        // The same driver starts a new job each time without ending the last. The title stays out
        // of the JOB line because its flag is not set.
        driver->StartJob("T");
        driver->StartPage(page);
        EXPECT_THAT(sink.take(), testing::StartsWith(ESC "E" UEL "@PJL JOB \n" + line +
                                                     "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l101A"));
    }
}

TEST_F(GlmrDriver, AbortIsTheNullSequenceAlone)
{
    // Even with cancel support switched on, AbortJob writes the four zero bytes and neither a
    // reset nor a UEL.
    page.m_flags = {NullSequenceToExitRasterRow, PCLCancelDriverwareSupport};
    page.m_nullByteCount = 4;
    driver->StartJob("T");
    driver->StartPage(page);
    sink.take();
    driver->AbortJob();
    EXPECT_STREAM(sink.take(), hex("00 00 00 00"));

    // Room for the whole sequence: 4 zero bytes, 2 for ESC E and 9 for the UEL. The number of
    // bytes written comes back in length, which starts at zero and so does not tell the function
    // how large the buffer is.
    std::vector<uint8_t> sequence(4 + 11);
    uint32_t length = 0;
    CPCL3GUIGlmrLang::GetAbortSequence(sequence.data(), &length, 0xC0, 4);
    EXPECT_STREAM(std::string(sequence.data(), sequence.data() + length), hex("00 00 00 00") + ESC "E" UEL);
}

} // namespace
} // namespace quorel::test
