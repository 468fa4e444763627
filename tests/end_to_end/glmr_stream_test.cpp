// A whole PCL3GUI_GLMR job through the exports, and an abort in the middle of the next one.
#include "end_to_end/job_documents.h"
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"
#include "support/recording_host.h"
#include "support/stream_text.h"

namespace quorel::test {
namespace {

using enum Flavour;

// Four 1-bit planes of 64 pixels, each of 8 bytes, in the order K C M Y.
std::string row(const std::string& k, const std::string& c, const std::string& m, const std::string& y)
{
    return hex(k + " " + c + " " + m + " " + y);
}

const std::string kZeros = "00 00 00 00 00 00 00 00";

class GlmrStream : public LibraryFixture {
protected:
    GlmrStream()
    {
        // Of these switches the Glmr driver heeds the null count, the one raster per page and the job title; it
        // always resets before a universal exit, announces the raster width, ends with a form feed and keeps PJL
        // to the first page, and it always sends the second form of the raster configuration.
        const PrinterBuilder printer =
            PrinterBuilder("Glmr")
                .with(Capability::HasInkVolume, Capability::HasDryTime)
                .nullCount(3)
                .language(TRasterLangID::PCL3GUI_GLMR,
                          {ResetBeforeUEL, FormFeedEndPage, NoPJLBetweenPages, OneRasterBlockPerPage, CRD3InsteadOfCRD2,
                           MediaTypeSendCommand, SendJobTitleInPJLStartOfJob},
                          {bitPlanes("KCMY", TCompressionMethod::Adaptative)})
                // Half an inch on the left and at the top.
                .mediaSource(
                    "Roll",
                    {{"margin_normal_left", "127"}, {"margin_normal_top", "127"}, {"pclMediaSourceCommandValue", "4"}})
                .standardMode({{"pclQualityCommandValue", "2"},
                               {"pclMediaTypeCommandValue", "7"},
                               {"pclMediaTypeIndexCommandValue", "300"}});
        folder.write("quorel.xml", databaseDocument({printer}));
    }

    JobHandle start(RecordingHost& receiver)
    {
        JobHandle job = nullptr;
        const std::string description =
            jobInfo("Glmr", receiver,
                    "<JobTitle>Plan A</JobTitle><MediaSource>Roll</MediaSource>"
                    R"(<MarginType method="Excluded">Normal</MarginType><InkVolume>50</InkVolume>)" +
                        std::string(kStandardMode));
        EXPECT_EQ(JobStart(&job, description.c_str()), TAVRIN_OK);
        return job;
    }

    // A block of 64 pixels, 240 pixels from the left, of `rows` announced rows.
    ApiResultCode block(JobHandle job, uint32_t rows)
    {
        return RasterStart(job, format.c_str(), nullptr, 240, 0, 64, rows, 64, rows);
    }

    void send(JobHandle job, const std::string& bytes) { EXPECT_EQ(RasterRow(job, bytes.data()), TAVRIN_OK); }

    const std::string format = rasterFormatInfo(bitPlanes("KCMY"));
    const std::string page = pageInfo(9600, 9600);
    RecordingHost host;
};

// What every page of these jobs begins with: ink volume 50 × 5 / 101 + 2, dry time not given, media type 7 with
// code 300, media source 4, the page of one inch square at 600 dpi, quality 2.
const std::string kPageCommands = ESC "*o5W" + hex("0B 09 00 00 04") +                           //
                                  ESC "&b16WPML " + hex("04 00 06 01 04 01 04 01 06 08 01 00") + //
                                  ESC "&l7M" ESC "*o5W" + hex("0D 03 00 01 2C") +                //
                                  ESC "&l4H" ESC "&l101A" ESC "&u600D" ESC "*o5W" + hex("0E 05 00 02 58") + ESC "*o5W" +
                                  hex("0E 06 00 02 58") + ESC "&l0E" ESC "&l0L" ESC "*o7W" +
                                  hex("08 09 00 00 07 00 01") + ESC "*o2M" ESC "&l-2H" ESC "&l0O";

const std::string kJobHeader = hex("00 00 00") + ESC "E" UEL "@PJL JOB NAME = \"Plan A\" \n"
                                                     "@PJL SET MINIMIZEBOTTOMMARGIN = OFF \n"
                                                     "@PJL ENTER LANGUAGE = PCL3GUI \n" ESC "&l0S";

// The printable width ends 300 dots from the left, so a block 240 dots in is cut to 60 pixels.
const std::string kRasterStart = ESC "*p+240X" ESC "*r60S" ESC "*g26W" +
                                 hex("02 04  02 58 02 58 00 02  02 58 02 58 00 02  02 58 02 58 00 02  "
                                     "02 58 02 58 00 02") +
                                 ESC "*r1A" ESC "*b";

TEST_F(GlmrStream, TwoPagesOfAdaptivePlanes)
{
    const JobHandle job = start(host);
    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    ASSERT_EQ(block(job, 3), TAVRIN_OK);
    send(job, row(kZeros, "55 55 55 55 55 55 55 55", "01 02 03 04 05 06 07 08", "00 00 00 09 00 00 00 00"));
    send(job, row(kZeros, "55 55 55 55 55 55 55 54", "01 02 03 04 05 06 07 08", "FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(RasterEnd(job), TAVRIN_OK);
    ASSERT_EQ(block(job, 2), TAVRIN_OK);
    send(job, row("80 00 00 00 00 00 00 00", kZeros, "AA AA AA AA AA AA AA AA", kZeros));
    send(job, row("80 00 00 00 00 00 00 00", kZeros, kZeros, kZeros));
    EXPECT_EQ(RasterEnd(job), TAVRIN_OK);
    EXPECT_EQ(PageEnd(job), TAVRIN_OK);

    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    ASSERT_EQ(block(job, 1), TAVRIN_OK);
    send(job, row("FF FF FF FF FF FF FF FF", kZeros, kZeros, kZeros));
    EXPECT_EQ(RasterEnd(job), TAVRIN_OK);
    EXPECT_EQ(PageEnd(job), TAVRIN_OK);
    EXPECT_EQ(JobEnd(job), TAVRIN_OK);

    // Each plane row takes the first of PackBits, run-length and delta row that stays short enough, or goes out as
    // it is; the delta rows refer to the row before, and the two blocks of the first page make one raster.
    // clang-format off
    EXPECT_STREAM(host.stream(),
        kJobHeader + kPageCommands + kRasterStart +
        // zeros by PackBits; a run; nothing like the row before; one changed byte
        "2m" "0v" "1m" "2v" + hex("07 55") + "0m" "8v" + hex("01 02 03 04 05 06 07 08") + "3m" "2w" + hex("03 09") +
        "2m" "0v" "3m" "2v" + hex("07 54") + "0v" "1m" "2w" + hex("07 FF") +
        // the missing third row of the first block
        "2m" "0v" "0v" "0v" "0w" +
        // the second block goes on in the same raster
        "3m" "2v" + hex("00 80") + "2m" "0v" "1m" "2v" + hex("07 AA") + "2m" "0w" +
        "3m" "0v" "2m" "0v" "0v" "0w" +
        "0Y" ESC "*rC" FORM_FEED +

        kPageCommands + kRasterStart +
        "1m" "2v" + hex("07 FF") + "2m" "0v" "0v" "0w" +
        "0Y" ESC "*rC" FORM_FEED +
        ESC "E" UEL "@PJL EOJ \n");
    // clang-format on
    EXPECT_EQ(host.callsWithoutData, 1);
}

TEST_F(GlmrStream, AnAbortEndsWithTheNullSequence)
{
    RecordingHost first;
    const JobHandle done = start(first);
    ASSERT_EQ(PageStart(done, page.c_str()), TAVRIN_OK);
    ASSERT_EQ(PageEnd(done), TAVRIN_OK);
    ASSERT_EQ(JobEnd(done), TAVRIN_OK);

    const JobHandle job = start(host);
    ASSERT_EQ(PageStart(job, page.c_str()), TAVRIN_OK);
    ASSERT_EQ(block(job, 3), TAVRIN_OK);
    send(job, row("FF FF FF FF FF FF FF FF", kZeros, kZeros, kZeros));
    EXPECT_EQ(JobAbort(job), TAVRIN_OK);

    // Neither the blank rows nor the end of the raster, page and job reach the host, only the end of the data.
    EXPECT_STREAM(host.stream(), kJobHeader + kPageCommands + kRasterStart +
                                     "1m"
                                     "2v" +
                                     hex("07 FF") +
                                     "2m"
                                     "0v"
                                     "0v" +
                                     "0w" + hex("00 00 00"));
    EXPECT_EQ(host.callsWithoutData, 1);

    // The sequence a host sends itself when its stream was cut off.
    std::vector<uint8_t> sequence(3 + TAVRIN_MAX_ABORT_COMMAND_BYTES);
    uint32_t length = 0;
    _TPrinterInfo info = {};
    info.size = sizeof info;
    info.pAbortSequence = sequence.data();
    info.pNumBytesInAbortSequence = &length;
    ASSERT_EQ(QueryPrinterInfo("Glmr", &info, conditionsFor("PCL3GUI_GLMR").c_str()), TAVRIN_OK);
    EXPECT_STREAM(std::string(sequence.begin(), sequence.begin() + length), hex("00 00 00") + ESC "E" UEL);
}

} // namespace
} // namespace quorel::test
