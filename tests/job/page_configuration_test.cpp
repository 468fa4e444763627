#include "job/test_job.h"

#include <bit>

namespace quorel::test {
namespace {

using enum Capability;
using enum TRasterLangID;
using testing::FieldsAre;

// The page configuration that a job's driver gets.
struct Configured {
    Configured(const PrinterBuilder& printer, const std::string& settings, const std::string& page = kInchPage)
        : job(printer), driver(job.spy(settings))
    {
        EXPECT_EQ(job.pageStart(page), 0);
    }

    const SpyDriver* operator->() const { return &driver; }

    TestJob job;
    const SpyDriver& driver;
};

PrinterBuilder speaking(TRasterLangID language, const std::vector<Feature>& features = {})
{
    return with(PrinterBuilder().language(language), features);
}

// Page, margins and printable area.
std::vector<int64_t> lengthsOf(const PageLayout& page)
{
    return {page.m_pageWidth,   page.m_pageHeight,   page.m_marginLeft,     page.m_marginTop,
            page.m_marginRight, page.m_marginBottom, page.m_printableWidth, page.m_printableHeight};
}

const std::string kMargins =
    "<MarginType marginLeft='8' marginTop='7' marginRight='-8' marginBottom='1600'>UserDefined</MarginType>";
const std::string kCropped = "<MarginType method='Crop' oversprayLeft='160' oversprayTop='320' oversprayRight='480' "
                             "oversprayBottom='640'>NoMargins</MarginType>";
const std::vector<Feature> kAllMargins = {Flavour::MarginTypeUserDefinedSupport, Flavour::MarginTypeNoMarginsSupport,
                                          Flavour::BorderlessMethodCommandCropSupport};

TEST(PageConfiguration, LengthsAreInDotsExceptWhereAPrinterWantsOthers)
{
    const std::string page = pageOf(9695, 19200);
    const auto configured = [&](const PrinterBuilder& printer, const std::string& margins) {
        return Configured(with(printer, kAllMargins), kStandardMode + margins, page);
    };
    const std::vector<int64_t> dots = {606, 1200, 1, 0, -1, 100, 606, 1100};
    EXPECT_EQ(lengthsOf(configured(speaking(PCL3GUI_VLTRA), kMargins)->vltra), dots);
    EXPECT_EQ(lengthsOf(configured(speaking(PCL3GUI_GLMR).family("Korrin"), kMargins)->glmr), dots);
    EXPECT_EQ(lengthsOf(configured(speaking(RTL_VLTRA).family("Korrin"), kMargins)->hpgl2), dots);
    EXPECT_THAT(lengthsOf(configured(speaking(PCL3GUI_VLTRA).family("Korrin"), kMargins)->vltra),
                ElementsAre(100, 200, 1, 0, -1, 100, 606, 1100));
    EXPECT_THAT(lengthsOf(configured(speaking(RASTER_OSTREL), kMargins)->ostrel),
                ElementsAre(9695, 19200, 8, 7, -8, 1600, 9695, 17593));

    EXPECT_THAT(lengthsOf(configured(speaking(RASTER_OSTREL), kCropped)->ostrel),
                ElementsAre(606, 1200, 0, 0, 0, 0, 10335, 20160));
    const auto glmr = configured(speaking(PCL3GUI_GLMR).overspray(50, 50, 50, 50), kCropped)->glmr;
    EXPECT_THAT(lengthsOf(glmr), ElementsAre(606, 1200, 0, 0, 0, 0, 646, 1260));
    EXPECT_EQ(glmr.m_oversprayLeft, 10);
    EXPECT_EQ(glmr.m_oversprayTop, 20);
}

TEST(PageConfiguration, TailGatingWidensAVltraPageOnly)
{
    const auto configured = [](TRasterLangID language) {
        return Configured(
            speaking(language, {HasTailGateFeatureSupport}).mediaSource("AutoSelect", {{"maxWidth", "9144"}}),
            kStandardMode + "<TailGating>On</TailGating>");
    };
    const auto vltra = configured(PCL3GUI_VLTRA)->vltra;
    EXPECT_THAT(lengthsOf(vltra), ElementsAre(21600, 600, 0, 0, 0, 0, 21600, 600));
    EXPECT_EQ(vltra.m_actualPageWidth, 600U);
    EXPECT_EQ(vltra.m_tailGating, 1);
    EXPECT_FALSE(configured(RTL_VLTRA).job.shared().isTailGated());
}

TEST(PageConfiguration, EachDriverGetsItsOwnFlags)
{
    using F = Flavour;
    const auto configured = [](TRasterLangID language) {
        return Configured(
            speaking(language, {F::ResetBeforeUEL, F::FormFeedEndPage, F::NoPJLBetweenPages, F::PCLSourceRasterWidth,
                                F::PCLCancelDriverwareSupport, F::PCLMoveCAPHorizContoneSupport,
                                F::PCLMoveCAPHorizHalftoneSupport, F::PJLMarginValuesSupport, F::PJLTimestampSupport,
                                F::PCLPMLBornOnDaySupport, F::OneRasterBlockPerPage, F::CRD3InsteadOfCRD2,
                                F::SendJobTitleInPJLStartOfJob})
                .nullCount(5),
            kStandardMode);
    };
    const auto bitsOf = [](const PageLayout& page) { return std::bit_cast<uint32_t>(page.m_flags); };
    EXPECT_EQ(bitsOf(configured(PCL3GUI_VLTRA)->vltra), 0xEFCFU);
    EXPECT_EQ(bitsOf(configured(PCL3GUI_GLMR)->glmr), 0xBB40U);
    EXPECT_EQ(bitsOf(configured(RTL_VLTRA)->hpgl2), 0xAC50U);
    EXPECT_EQ(bitsOf(configured(RASTER_OSTREL)->ostrel), 0xC0U);
    EXPECT_EQ(configured(RTL_VLTRA)->hpgl2.m_nullByteCount, 5U);

    // Another language's switch does not count.
    const PrinterBuilder two = speaking(RTL_VLTRA).language(PCL3GUI_VLTRA, {F::PJLTimestampSupport});
    EXPECT_EQ(bitsOf(Configured(two, kStandardMode)->hpgl2), 0x10U);
}

TEST(PageConfiguration, PercentagesBecomeThePrintersSteps)
{
    const struct {
        std::string percent;
        int32_t dryTime, pmlValue, inkVolume;
    } cases[] = {{"100", 8, 30, 6}, {"50", 4, 5, 4}, {"0", 0, -15, 2}, {"", 3, 0, 4}};
    for (const auto& each : cases) {
        const std::string settings =
            kStandardMode + element("DryTime", each.percent) + element("InkVolume", each.percent);
        const auto vltra = Configured(speaking(PCL3GUI_VLTRA, {HasDryTime, HasInkVolume}), settings)->vltra;
        const auto glmr = Configured(speaking(PCL3GUI_GLMR, {HasDryTime, HasInkVolume}), settings)->glmr;
        EXPECT_THAT((std::array{vltra.m_dryTime, glmr.m_pmlValue, vltra.m_inkVolume, glmr.m_inkVolume}),
                    ElementsAre(each.dryTime, each.pmlValue, each.inkVolume, each.inkVolume));
    }
    const auto without = Configured(PrinterBuilder(), kStandardMode)->vltra;
    EXPECT_THAT((std::array{without.m_dryTime, without.m_inkVolume}), testing::Each(-1234));
}

TEST(PageConfiguration, TheMediaTypeIsSentAsTheJobOrElseTheLanguageSays)
{
    const Attributes commands = {{"pclMediaTypeCommandValue", "3"},
                                 {"pclMediaTypeIndexCommandValue", "4"},
                                 {"pjlMediaTypeCommandValue", "BOND"},
                                 {"pjlMediaTypeIndexCommandValue", "17"}};
    const struct {
        std::string attribute;
        std::vector<Feature> features;
        bool sent;
    } cases[] = {
        {"", {}, false},
        {"", {Flavour::MediaTypeSendCommand}, true},
        {"sendCommand='On'", {HasMediaTypeSendCommandSelection}, true},
        {"sendCommand='Off'", {HasMediaTypeSendCommandSelection, Flavour::MediaTypeSendCommand}, false},
    };
    for (const auto& each : cases) {
        const auto configured = [&](TRasterLangID language, const char* type, const std::string& settings) {
            return Configured(speaking(language, each.features).standardMode(commands).halftoneMode(commands),
                              printMode(type, element("MediaTypeId", "Plain", each.attribute) + settings));
        };
        const auto standard = configured(PCL3GUI_VLTRA, "Standard", kStandardSettings)->vltra;
        EXPECT_EQ(standard.m_pclMediaType, each.sent ? 3 : -1234);
        EXPECT_EQ(standard.m_pclMediaTypeCode, each.sent ? 4 : -1234);
        EXPECT_EQ(standard.m_mediaId, each.sent ? "17" : "");
        EXPECT_EQ(configured(PCL3GUI_VLTRA, "Halftone", kHalftoneSettings)->vltra.m_pclMediaTypeCode, -1234);
        EXPECT_EQ(configured(PCL3GUI_GLMR, "Halftone", kHalftoneSettings)->glmr.m_pclMediaTypeCode,
                  each.sent ? 4 : -1234);
        EXPECT_EQ(configured(RTL_VLTRA, "Standard", kStandardSettings)->hpgl2.m_mediaType, each.sent ? "BOND" : "");
    }
}

TEST(PageConfiguration, CodedSettings)
{
    using Config = PjlPageConfig;
    using F = Flavour;
    const auto advanced = [](const std::string& content) { return element("Advanced", content); };
    const std::string native = advanced("<UnInkLimitedNative>On</UnInkLimitedNative>");
    const auto layout = [](const Config& c) { return std::pair(c.m_marginLayout, c.m_borderlessMethod); };
    const auto colour = [](const Config& c) { return std::pair(c.m_colorSpace, c.m_renderIntent); };
    const auto factors = [](const Config& c) { return std::pair(c.m_cmykCmyFactor, c.m_cmykKFactor); };
    const auto area = [](const Config& c) { return std::pair(c.m_printArea, c.m_renderMode); };
    const struct {
        std::string settings;
        std::vector<Feature> features;
        std::pair<int32_t, int32_t> (*read)(const Config&);
        std::pair<int32_t, int32_t> expected;
    } cases[] = {
        {"", {}, layout, {-1, -1}},
        {"", {F::MarginLayoutCommandSupport}, layout, {0, -1}},
        {kMargins, {F::MarginLayoutCommandSupport, F::MarginTypeUserDefinedSupport}, layout, {-1, -1}},
        {"<MarginType method='OverSize'>Normal</MarginType>", {F::MarginLayoutCommandOverSizeSupport}, layout, {2, -1}},
        {kCropped, kAllMargins, layout, {-1, 1}},
        {"", {HasRGBColorManagementSRGB}, colour, {-1, -1}},
        {"", {F::PJLColorSpaceSupport}, colour, {-1, -1}},
        {"", {F::PJLColorSpaceSupport, HasRGBColorManagementSRGB}, colour, {1, 0}},
        {"<RGBColorManagement>AdobeRGB</RGBColorManagement>",
         {F::PJLColorSpaceSupport, HasRGBColorManagementAdobeRGB},
         colour,
         {2, -1}},
        {native, {F::PJLColorSpaceSupport, F::UnInkLimitedNativeSupport}, colour, {3, -1}},
        {native + "<RGBColorMode>BlackAndWhite</RGBColorMode>",
         {F::PJLColorSpaceSupport, F::UnInkLimitedNativeSupport, HasRGBColorModeBlackAndWhite},
         colour,
         {1, 0}},
        {advanced("<ContoneCMYKPath KFactor='20'>CMYKToRGBTransform</ContoneCMYKPath>"),
         {F::ContoneCMYKPathCMYKToRGBTransformSupport},
         factors,
         {-1234, 20}},
        {advanced("<ContoneCMYKPath KFactor='20'>Regular</ContoneCMYKPath>"),
         {F::ContoneCMYKPathRegularSupport},
         factors,
         {-1234, -1234}},
        {"", {}, area, {-1, 0}},
        {"", {F::PrintAreaModeCommandSupport}, area, {0, 0}},
        {"<PrintAreaMode>InkedArea</PrintAreaMode>", {F::PrintAreaModeCommandInkedAreaSupport}, area, {1, 0}},
    };
    for (const auto& each : cases) {
        const Configured config(speaking(RTL_VLTRA, each.features), kStandardMode + each.settings);
        EXPECT_EQ(each.read(config->hpgl2), each.expected) << &each - cases;
    }
}

TEST(PageConfiguration, OptionsThatAreNeverRefusedStillNeedTheirCapability)
{
    const std::string settings = kStandardMode +
                                 "<MediaDestination>Folder</MediaDestination><Spitbars>Both</Spitbars>"
                                 "<FolderInfo><FolderOutputBin>2</FolderOutputBin></FolderInfo>"
                                 "<FolderName>Left</FolderName>" +
                                 element("MediaManagement", kMediaValues);
    const PrinterBuilder printer = PrinterBuilder().with(HasMediaDestinationSupport, HasMediaManagementInfo);
    {
        const Configured without(printer, settings);
        EXPECT_EQ(without->vltra.m_cutter, -1);
        EXPECT_EQ(without->vltra.m_spitbars, -1);
        EXPECT_EQ(without->vltra.m_folderOutputBin, 0U);
        EXPECT_EQ(without->vltra.m_pFolderComments, nullptr);
        EXPECT_EQ(without->vltra.m_pComments, nullptr);
        EXPECT_EQ(without->vltra.m_pAccounting, nullptr);
    }
    const Configured given(
        with(printer, {HasCutter, HasFolderSupport, HasAccountingInfo, Flavour::SpitbarsOptimizationSupport}),
        settings);
    EXPECT_EQ(given->vltra.m_cutter, 0);
    EXPECT_EQ(given->vltra.m_spitbars, 3);
    EXPECT_EQ(given->vltra.m_folderOutputBin, 2U);
    EXPECT_THAT(*given->vltra.m_pFolderComments, FieldsAre("Left", "", ""));
    EXPECT_EQ(given->vltra.m_pAccounting->applicationId, "PIDTAVRN000");
    EXPECT_EQ(given->vltra.m_pMediaManagement->mediaName, "Vinyl");
}

TEST(PageConfiguration, TheIndustrialTicketIsToldOfTheHalftoneMode)
{
    const Configured config(speaking(RASTER_OSTREL, {HasBpp, Flavour::CopiesSupport})
                                .halftoneMode({{"Bpp", "1"},
                                               {"VertResolution", "1200"},
                                               {"mediaTypeUniqueId", "K7"},
                                               {"inkSet", "KCMYW"},
                                               {"pjlExtendedPMCommandValue", "P4"}}),
                            "<Copies>2</Copies>" +
                                printMode("Halftone", "<VertResolution>1200</VertResolution><Bpp>1</Bpp>"
                                                      "<WhiteInk>Under</WhiteInk><InkSet>KCMYW</InkSet>" +
                                                          kPlain + kHalftoneSettings));
    const _TOstrelRasterLangConfig& c = config->ostrel;
    EXPECT_THAT((std::array{c.m_resolution, c.m_horizontalResolution, c.m_verticalResolution, c.m_copies}),
                ElementsAre(1200, 600, 1200, 2));
    EXPECT_THAT((std::array{c.m_bpp, c.m_mediaName, c.m_mediaKey, c.m_extendedPM}),
                ElementsAre("1", "Plain", "K7", "P4"));
    EXPECT_THAT(*c.m_pInkSettings, FieldsAre("Under", "KCMYW"));
}

} // namespace
} // namespace quorel::test
