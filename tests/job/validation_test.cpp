/*
 * Sends job requests to printers with chosen abilities and checks whether the job starts, with
 * which code and message, and which settings it ends up with. Most of this needs only a start;
 * tests of what the driver is told also put in a spy and open a page. Each TestJob loads its own
 * description from a builder, so a new ability needs a new TestJob, while values changed through
 * printer() apply to later starts of the same one. A start discards the job before it, which lets
 * one TestJob serve many requests.
 */
#include "job/test_job.h"

namespace quorel::test {
namespace {

using enum Capability;

// One job asks for everything, and the printer gains what it lacks one step at a time.
TEST(Validation, RefusesEachUnsupportedFeatureInItsTurn)
{
    // Has to name every feature in the table below, since a feature that is not requested is never
    // refused. EconoMode appears twice on purpose: inside the print mode it meets HasEconoMode and
    // code -28, at job level the user-defined variant and code -48.
    const std::string everything =
        printMode("Halftone", "<MediaTypeId sendCommand='On'>Plain</MediaTypeId><ExtraPasses>On</ExtraPasses>"
                              "<GlossEnhancer>On</GlossEnhancer><EconoMode>On</EconoMode><ExtendedPM>X</ExtendedPM>"
                              "<InkLevel>1</InkLevel><Bpp>2</Bpp>" +
                                  kHalftoneSettings) +
        element("MediaManagement", kMediaValues + "<BowCompensation>1</BowCompensation>"
                                                  "<InterSwathDelayOffset>1</InterSwathDelayOffset>") +
        "<MarginType method='Included'>Small</MarginType><CropMarks>On</CropMarks><Cutter>On</Cutter>"
        "<DualSidePrinting>Off</DualSidePrinting><MediaMisMatchAction>Hold</MediaMisMatchAction>"
        "<MediaDestination>Folder</MediaDestination><CollateScope>None</CollateScope>"
        "<PrintingOrder>Direct</PrintingOrder><FolderInfo><FoldingMethodType>Standard</FoldingMethodType></FolderInfo>"
        "<ColorLevel/><DryTime>1</DryTime><InkVolume>1</InkVolume><RGBColorManagement>AdobeRGB</RGBColorManagement>"
        "<CMYKSwColorTransformation>On</CMYKSwColorTransformation><PrintAreaMode>InkedArea</PrintAreaMode>"
        "<Accounting/><Comments/><JobSource>RIP</JobSource><Copies>3</Copies><MaxDetail>On</MaxDetail>"
        "<PrivacyLevel>Pin</PrivacyLevel><PrivacyPin/><EconoMode>On</EconoMode><TailGating>On</TailGating>"
        "<Advanced><UnInkLimitedNative>On</UnInkLimitedNative><ContoneCMYKPath>Regular</ContoneCMYKPath></Advanced>";
    // The rows follow the order in which the checks run. Each start must stop at exactly its row's
    // feature, which is then granted so that the next start gets one check further. A code alone
    // does not identify a check, since -11 stands for both margin type and margin layout, so the
    // message is compared as well.
    const struct {
        JobResultCode code;
        const char* message;
        Feature lacks;
    } refusals[] = {
        {-23, "Extra passes not supported", HasExtraPasses},
        {-24, "Gloss enhancer not supported", HasGlossEnhancer},
        {-28, "Econo Mode not supported", HasEconoMode},
        {-30, "Extended PM not supported", HasExtendedPM},
        {-33, "Ink level not supported", HasInkLevel},
        {-34, "BPP not supported", HasBpp},
        {-32, "Media Management not supported", HasMediaManagementInfo},
        {-43, "Bow Compensation not supported", HasMediaManagementBowCompensation},
        {-45, "InterSwathDelayOffset not supported", HasMediaManagementInterSwathDelayOffset},
        {-7, "Print mode not supported", HasGenericMediaSupport},
        {-11, "Margin type not supported", Flavour::MarginTypeSmallSupport},
        {-11, "Margin layout method not supported", Flavour::MarginLayoutCommandClipInsideSupport},
        {-39, "CropMarks not supported", HasCropMarks},
        {-15, "Cutter not supported", HasCutter},
        {-42, "Dual Side Printing not supported", HasDualSidePrintingSupport},
        {-40, "Media Mismatch Action not supported", HasMediaMisMatchActionSupport},
        {-49, "Media Destination not supported", HasMediaDestinationSupport},
        {-50, "Collate Scope not supported", HasCollateScopeSupport},
        {-51, "Printing Order not supported", HasPrintingOrderSupport},
        {-52, "Folding Methods not supported", HasFolderSupport},
        {-53, "Color Level not supported", HasColorLevelSupport},
        {-16, "Dry time not supported", HasDryTime},
        {-17, "Ink volume not supported", HasInkVolume},
        {-13, "RGB color management type not supported", HasRGBColorManagementAdobeRGB},
        {-18, "CMYK software color transformation not supported", Flavour::PJLCMYKSwColorTransformationSupport},
        {-14, "Print area mode not supported", Flavour::PrintAreaModeCommandInkedAreaSupport},
        {-19, "Accounting information not supported", HasAccountingInfo},
        {-20, "Comments not supported", Flavour::CommentsSupport},
        {-21, "Job source not supported", HasJobSourceInfo},
        {-22, "Copies not supported", Flavour::CopiesSupport},
        {-47, "User Defined MaxDetail not supported", Flavour::UserDefinedMaxDetailSupport},
        {-54, "Privacy Level Info not supported", HasPrivacyPrintingSupport},
        {-48, "User Defined Economdoe not supported", Flavour::UserDefinedEconomodeSupport},
        {-27, "Media type send command not supported", HasMediaTypeSendCommandSelection},
        {-29, "Advanced setting UnInkLimitedNative not supported", Flavour::UnInkLimitedNativeSupport},
        {-57, "Tail Gate Feature is not supported", HasTailGateFeatureSupport},
        {-31, "ContoneCMYKPath value not supported", Flavour::ContoneCMYKPathRegularSupport},
    };
    PrinterBuilder printer;
    // The mode is for the medium "Other" while the request names Plain, so the search finds
    // nothing until HasGenericMediaSupport is granted; that is the -7 row. The other values agree
    // with the request, so that nothing else about the mode stands in the way.
    printer.halftoneMode({{"mediaTypeId", "Other"},
                          {"extraPasses", "On"},
                          {"glossEnhancer", "On"},
                          {"econoMode", "On"},
                          {"extendedPM", "X"},
                          {"InkLevel", "HIGH"},
                          {"Bpp", "2"}});
    for (const auto& refusal : refusals) {
        // The description is loaded when the TestJob is built, so each step needs a new one to see
        // the ability just added.
        TestJob job(printer);
        // Stops at the first mismatch, because every later row depends on this one having been
        // passed.
        ASSERT_EQ(job.start(everything), refusal.code) << refusal.message;
        EXPECT_TRUE(job.log.has(Level::Error, "JobStartData::SearchValidPrintmodes", refusal.message));
        printer = with(printer, {refusal.lacks});
    }
    // With every listed ability granted, the same request must start, so the table leaves no check
    // out.
    EXPECT_EQ(TestJob(printer).start(everything), 0);
}

TEST(Validation, MediaSourceAndPrintArea)
{
    const PrinterBuilder printer = PrinterBuilder().mediaSource("Tray", {{"type", "Sheet"}}).defaultMediaSource("Tray");
    TestJob job(printer);
    // Source names are matched with their case: "tray" does not find "Tray".
    EXPECT_EQ(job.start(kStandardMode + "<MediaSource>tray</MediaSource>"), -6);
    EXPECT_EQ(job.start(kStandardMode + "<PrintAreaMode>Half</PrintAreaMode>"), -14);
    // This printer has not been given support for the inked area, yet the job starts. On the
    // default Tray, whose type is Sheet, the request ends up as FullArea, whereas the unknown word
    // "Half" above is refused.
    ASSERT_EQ(job.start(kStandardMode + "<PrintAreaMode>InkedArea</PrintAreaMode>"), 0);
    EXPECT_EQ(job.shared().m_pMediaSource->id, "Tray");
    EXPECT_EQ(job.shared().m_printAreaMode, PrintArea::FullArea);

    // Without a default, a request that names no source has nothing to fall back on.
    job.printer().defaultMediaSource = -1;
    EXPECT_EQ(job.start(), -6);

    TestJob fixed(with(printer, {HasFixedAutoSelectMediaSourceSupport}));
    // A missing element and an empty one differ on this printer: the first gives AutoSelect, the
    // second the printer's default, Tray.
    for (const auto& [given, id] : {std::pair{"", "AutoSelect"}, {"<MediaSource/>", "Tray"}}) {
        ASSERT_EQ(fixed.start(kStandardMode + given), 0);
        EXPECT_EQ(fixed.shared().m_pMediaSource->id, id);
    }
}

TEST(Validation, MediaTypeRules)
{
    // The default request names the medium Plain inside its print mode, which is exactly what this
    // printer does not allow.
    EXPECT_EQ(TestJob(PrinterBuilder().with(MediaTypeInPrintModeUnsupported)).start(), -7);
    TestJob job(PrinterBuilder().with(MediaTypeInPrintModeRequired));
    EXPECT_EQ(job.start(), 0);
    EXPECT_EQ(job.start(printMode("Standard", kStandardSettings)), -7);
    // One message serves both rules, a missing medium and an unwanted one, and both end with -7.
    EXPECT_THAT(job.errors(), ElementsAre("Media type required in print mode but not provided or media type not "
                                          "supported in print mode but specified"));
}

TEST(Validation, DefaultsForWhatAStandardRequestLeavesOut)
{
    // The modes differ just enough to show which default was applied: two are for media that the
    // request never names, one carries an extended PM, and the last has another quality.
    const PrinterBuilder printer = PrinterBuilder()
                                       .standardMode({{"mediaTypeId", "1000"}, {"qualityId", "Normal_Graphics"}})
                                       .standardMode({{"mediaTypeId", "1004"}, {"qualityId", "Normal_Graphics"}})
                                       .standardMode({{"extendedPM", "XPM0"}})
                                       .standardMode({{"qualityId", "Normal_Graphics"}});
    // The first two requests have no print mode at all. With HPGL media alone the default medium
    // is 1000, and adding PCL media changes it to 1004. The third leaves out only the quality. The
    // last starts normally although the replaced extended PM is logged at error level, so an entry
    // in errors does not imply a refusal.
    const struct {
        std::vector<Feature> features;
        std::string request;
        std::string mediaTypeId;
        std::vector<std::string> errors;
    } cases[] = {
        {{hpglMediasSupported}, "", "1000", {}},
        {{hpglMediasSupported, pclMediasSupported}, "", "1004", {}},
        {{HasFixedQualityValueSupported}, printMode("Standard", kPlain), "Plain", {}},
        {{HasExtendedPM}, kStandardMode, "Plain", {"Extended PM not Provided, Use default XPM0"}},
    };
    for (const auto& each : cases) {
        TestJob job(with(printer, each.features));
        ASSERT_EQ(job.start(each.request), 0);
        EXPECT_EQ(job.shared().m_pPrintMode->mediaTypeId, each.mediaTypeId);
        EXPECT_EQ(job.errors(), each.errors);
    }
}

TEST(Validation, GenericMediaIsTakenOverByTheJobsCopyOfTheMode)
{
    TestJob job(printerOfAllModes().with(HasGenericMediaSupport));
    // The medium 0 is turned down with its own message and -32, while 12 is accepted below for the
    // same contone settings.
    EXPECT_EQ(job.start(printMode("Contone", "<MediaTypeId>0</MediaTypeId>" + kContoneSettings)), -32);
    EXPECT_THAT(job.errors(), ElementsAre("Generic Media is wrong"));
    // Generic media does not help a standard request: 12 matches no mode there and gives the usual
    // -7.
    EXPECT_EQ(job.start(printMode("Standard", "<MediaTypeId>12</MediaTypeId>" + kStandardSettings)), -7);

    const SpyDriver& driver = job.spy(printMode("Contone", "<MediaTypeId>12</MediaTypeId>" + kContoneSettings));
    // The job took on medium 12, but the description still says Plain, so the change was made to a
    // copy and other jobs are not affected.
    EXPECT_EQ(job.printer().contonePrintModes.front().mediaTypeId, "Plain");
    // Frees the modes in the description while the job is open. Had the job kept a pointer into
    // this list, the page start below would read freed memory.
    job.printer().contonePrintModes = std::vector<CPrintModeContone>(); // as a reconfiguration may
    ASSERT_EQ(job.pageStart(), 0);
    EXPECT_EQ(driver.vltra.m_mediaId, "12");
    EXPECT_TRUE(driver.vltra.m_mediaIdNoBlank);
}

TEST(Validation, EachJobKeepsWhetherItsOwnMatchWasForAnyMedia)
{
    // Both jobs are alive at once, and the second starts before the first opens its page. If the
    // result of the match were kept in one place for all jobs, the second start would overwrite
    // what the first one found.
    TestJob any;
    const SpyDriver& anyDriver = any.spy(printMode("Standard", "<MediaTypeId>ANY</MediaTypeId>" + kStandardSettings));
    TestJob plain;
    const SpyDriver& plainDriver = plain.spy();
    any.pageStart();
    plain.pageStart();
    EXPECT_TRUE(anyDriver.vltra.m_anyMediaType);
    EXPECT_FALSE(plainDriver.vltra.m_anyMediaType);
}

TEST(Validation, AFlexiblePrinterGetsACommentOnTheMatchedMode)
{
    // Asks for "low" where the mode says "LOW", so ink levels match regardless of case; the
    // comment has its own spelling, Low_Ink.
    const std::string halftone =
        printMode("Halftone", kPlain + kHalftoneSettings + "<Bpp>2</Bpp><InkLevel>low</InkLevel>");
    // A standard job gets no comment. The contone text ends with a dash because no ink level
    // follows it. In the last case the passes and the direction are dropped, and the depth is
    // written as "2BPP_" instead of "2bpp-".
    const struct {
        std::string mode;
        std::vector<Feature> features;
        std::vector<std::string> comments;
    } cases[] = {
        {kStandardMode, {}, {}},
        {kContoneMode, {}, {"Contone Job ->  600dpi-8bpp-4pass-COLOR-NORMAL-BiDir-"}},
        {halftone, {}, {"Halftone Job ->  600dpi-2bpp-4pass-BiDir-Low_Ink"}},
        {halftone,
         {HasDefaultZeroPasseSupport, BppInCommentFieldRequired, HasDefaultNoDirectionSupport},
         {"Halftone Job ->  600dpi-2BPP_Low_Ink"}},
    };
    // Halftone mode is added a second time, with a depth and an ink level, because the halftone
    // request names both.
    const PrinterBuilder printer = printerOfAllModes()
                                       .with(HasMediaFlexibilityCapacity, HasInkLevel)
                                       .halftoneMode({{"Bpp", "2"}, {"InkLevel", "LOW"}});
    for (const auto& each : cases) {
        TestJob job(with(printer, each.features));
        ASSERT_EQ(job.start(each.mode), 0);
        EXPECT_EQ(job.options().m_comments, each.comments);
    }
}

TEST(Validation, Margins)
{
    using enum Flavour;
    const std::string badPair = "Bad combination of margin type and margin layout method";
    // Margins are listed left, top, right, bottom. Type and method are matched regardless of case,
    // OverSize turns normal margins into zeros, and user-defined margins may be negative.
    // Borderless printing reaches 5 mm beyond each edge: 5 / 25.4 * 9600 is about 1890, hence
    // -1890. The refused ones include a missing method, a Crop with only one overspray value and a
    // user-defined type without its bottom margin.
    const struct {
        std::string given;
        std::array<int32_t, 4> margins;
        std::string error{};
    } cases[] = {
        {"", {5, 6, 7, 8}},
        {"<MarginType method='Excluded'>Small</MarginType>", {1, 2, 3, 4}},
        {"<MarginType method='excluded'>extended</MarginType>", {9, 10, 11, 12}},
        {"<MarginType method='OverSize'>Normal</MarginType>", {0, 0, 0, 0}},
        {"<MarginType method='Autofit'>NoMargins</MarginType>", {-1890, -1890, -1890, -1890}},
        {"<MarginType marginLeft='20' marginTop='-21' marginRight='22' marginBottom='23'>UserDefined</MarginType>",
         {20, -21, 22, 23}},
        {"<MarginType>Normal</MarginType>", {}, badPair},
        {"<MarginType method='Excluded'>NoMargins</MarginType>", {}, badPair},
        {"<MarginType method='Included'>Normal</MarginType>", {}, "Margin layout method not supported"},
        {"<MarginType method='Crop' oversprayLeft='1'>NoMargins</MarginType>", {}, "Bad or missing overspray values"},
        {"<MarginType marginLeft='1' marginTop='1' marginRight='1'>UserDefined</MarginType>",
         {},
         "Bad or missing margin values when using margin type UserDefined"},
    };
    TestJob job(PrinterBuilder().with(Borderless5mmMarginSupported, MarginTypeNoMarginsSupport, MarginTypeSmallSupport,
                                      MarginTypeExtendedSupport, MarginTypeUserDefinedSupport,
                                      MarginLayoutCommandOverSizeSupport, BorderlessMethodCommandAutofitSupport));
    // The numbers 1 to 12 are all different, so a result shows which margins were read: 1 to 4 are
    // the small ones, 5 to 8 the normal ones and 9 to 12 the extended ones.
    job.printer().mediaSources.front() = {"AutoSelect", {}, 1,  2, 3, 4, 5, 6, 7,  8, 9,
                                          10,           11, 12, 0, 0, 0, 0, 0, "", 0};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.given);
        if (job.start(kStandardMode + each.given) != 0) {
            // Compares only the first error, the one that explains the refusal.
            EXPECT_EQ(job.errors().front(), each.error);
            continue;
        }
        const CommonData& s = job.shared();
        EXPECT_EQ((std::array{s.m_marginLeft, s.m_marginTop, s.m_marginRight, s.m_marginBottom}), each.margins);
        // Reached only when the job started, so a case that expected an error fails here instead
        // of passing unnoticed.
        EXPECT_EQ(each.error, "");
    }
}

TEST(Validation, ColourModeAndManagement)
{
    const auto colour = [](const char* word) { return element("RGBColorMode", word); };
    const std::string device = element("RGBColorManagement", "devicergb");
    // A management of -1 means that the printer offers none. With DeviceRGB alone the default is
    // 0, but once sRGB is offered as well it is 1, and DeviceRGB must then be asked for. Plain
    // "Grayscale" becomes mode 4 on a printer that has only the black and gray ink variant. Black
    // and white together with a management setting is refused with -13 although the printer
    // supports both.
    const struct {
        std::string settings;
        std::vector<Feature> features;
        JobResultCode code;
        SettingIndex mode = 0;
        SettingIndex management = -1;
    } cases[] = {
        {kStandardMode, {}, 0},
        {kStandardMode, {HasRGBColorManagementDeviceRGB}, 0, 0, 0},
        {kStandardMode, {HasRGBColorManagementDeviceRGB, HasRGBColorManagementSRGB}, 0, 0, 1},
        {kStandardMode + device, {HasRGBColorManagementDeviceRGB, HasRGBColorManagementSRGB}, 0, 0, 0},
        {kStandardMode + colour("GrayscaleComposite"), {HasRGBColorModeGrayscaleComposite}, 0, 1},
        {kStandardMode + colour("GrayscaleBlackAndGrayInkOnly"), {HasRGBColorModeGrayscaleBlackAndGrayInkOnly}, 0, 2},
        {kStandardMode + colour("Grayscale"), {HasRGBColorModeGrayscaleBlackAndGrayInkOnly}, 0, 4},
        {kStandardMode + colour("BlackAndWhite"), {}, -12},
        {kStandardMode + colour("Sepia"), {}, -12},
        {kStandardMode + colour("BlackAndWhite") + device,
         {HasRGBColorModeBlackAndWhite, HasRGBColorManagementDeviceRGB},
         -13},
        {kContoneMode + colour("Sepia"), {}, 0, 0},
        {kContoneMode, {ColorModeNotSupported}, 0, -1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.settings);
        TestJob job(with(printerOfAllModes(), each.features));
        ASSERT_EQ(job.start(each.settings), each.code);
        if (each.code == 0) {
            EXPECT_EQ(job.options().m_rgbColorMode, each.mode);
            EXPECT_EQ(job.options().m_rgbColorManagement, each.management);
        }
    }
}

} // namespace
} // namespace quorel::test
