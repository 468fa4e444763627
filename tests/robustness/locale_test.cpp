/*
 * Runs one small job in each raster language under a Turkish locale, then again under the classic
 * one, and requires equal output. Each job gets a fresh database and context while the locale is
 * in force, so the reading of numbers is tested as well as the writing. A locale set as global
 * holds for the whole process, so the fixture's destructor puts the classic one back even when an
 * assertion ends the test early.
 */
#include "robustness/linked_library.h"
#include "support/recording_host.h"

#include <cstdlib>
#include <locale>

namespace quorel::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;

// The fractions are what a decimal comma would upset: 1.25 read that way could stop at 1 and never
// arrive as the 125 looked for below.
constexpr const char* kSettings =
    "<PrintMode type='Halftone'><MediaTypeId>Plain</MediaTypeId><Passes>4</Passes><Direction>BIDIR</Direction>"
    "<PrinterResolution>600</PrinterResolution><VertResolution>600</VertResolution></PrintMode>"
    "<MediaManagement><inputtension>1.25</inputtension><AdvanceFactor>-0.5</AdvanceFactor><Vacuum>1234.75</Vacuum>"
    "<DryTemp>45.5</DryTemp><CureTemp>90.5</CureTemp><DryPowerMin>0.25</DryPowerMin><HeatAirFlow>7.5</HeatAirFlow>"
    "<DryWarmUpOffsetTemp>1.5</DryWarmUpOffsetTemp><CureWarmUpOffsetTemp>2.5</CureWarmUpOffsetTemp>"
    "<DryCoolDownOffsetTemp>3.5</DryCoolDownOffsetTemp><CureCoolDownOffsetTemp>4.5</CureCoolDownOffsetTemp>"
    "<NavigableByOmas>On</NavigableByOmas><Cutter>Off</Cutter><MediaName>Vinyl</MediaName></MediaManagement>";

class Locale : public LinkedLibrary {
protected:
    ~Locale() override { std::locale::global(std::locale::classic()); }

    // From the loading of the database on.
    std::string printInEveryLanguage()
    {
        constexpr uint32_t kWidth = 3200;
        constexpr uint32_t kHeight = 750;
        const std::string format = rasterFormatInfo(bitPlanes("KCMY"));
        // Four planes of one bit: 3200 * 4 / 8 is 1600 bytes. Only this one row of the 750 is
        // sent.
        const std::vector<uint8_t> row(kWidth * 4 / 8, 0x5A);
        RecordingHost host;
        for (const TRasterLangID language : kLanguages) {
            use(PrinterBuilder().language(language).halftoneMode().with(Capability::HasMediaManagementInfo));
            JobHandle job = nullptr;
            // A braced list is evaluated from left to right, so the calls keep the order of a job.
            EXPECT_THAT((std::vector{
                            TAVRIN_JobStart_Context(&job, jobInfo(kModel, host, kSettings).c_str(), context),
                            TAVRIN_PageStart(job, pageFor(language, kWidth, kHeight).c_str()),
                            TAVRIN_RasterStart(job, format.c_str(), nullptr, 0, 0, kWidth, kHeight, kWidth, kHeight),
                            TAVRIN_RasterRow(job, row.data()),
                            TAVRIN_RasterEnd(job),
                            TAVRIN_PageEnd(job),
                            TAVRIN_JobEnd(job),
                        }),
                        Each(TAVRIN_OK));
        }
        return host.stream();
    }
};

// Turkish has a decimal comma, a point between thousands, and an "i" that is not the small letter of "I".
TEST_F(Locale, OfTheHostChangesNoByte)
{
    // Must come before the locale is made, since glibc looks there for its data.
    setenv("LOCPATH", QUOREL_LOCALE_FOLDER, /*overwrite=*/1);
    std::locale::global(std::locale("tr_TR")); // sets the C library's too
    // If the comma were not in force, the comparison below would prove nothing.
    ASSERT_EQ(formatText("%.1f", 1.5), "1,5");
    const std::string turkish = printInEveryLanguage();
    EXPECT_THAT(turkish, AllOf(HasSubstr("InputTension=125"), HasSubstr("Vacuum=123475"),
                               HasSubstr("<WidthInPixels>3200<"), HasSubstr(R"(<Width units="mm">135.40<)")));

    std::locale::global(std::locale::classic());
    EXPECT_TRUE(turkish == printInEveryLanguage());
}

} // namespace
} // namespace quorel::test
