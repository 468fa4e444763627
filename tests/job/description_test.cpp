// The readers of the job description on their own, before any validation.
#include "job/job_start_data.h"
#include "job/test_job.h"
#include "support/edited_text.h"

namespace quorel::test {
namespace {

using Errors = std::vector<std::string>;

// Runs one reader on a started job, whose print mode is `jobMode` (none: as at job start, else as at page start).
struct Reading {
    // Starts a real job to get a handle, puts its state back to that before reading, and then
    // calls the one reader on an Info element with the given content. What the log and the options
    // hold afterwards comes from that reader alone.
    template <typename Reader>
    Reading(Reader reader, const std::string& content, const std::vector<Feature>& features = {},
            std::shared_ptr<const CPrintMode> jobMode = nullptr)
        : job(with(PrinterBuilder(), features)), document(CXmlOperations::parseXmlMemory(element("Info", content)))
    {
        // A job that is refused for a capability's sake would leave no handle.
        const _TCapabilities capabilities = std::exchange(job.printer().capabilities, {});
        // Runs while the capabilities are set aside. They are put back below, before the request
        // is made, so that the reader does see them.
        job.start();
        // Drops what the start itself logged, so that a test can compare the whole log with the
        // reader's faults.
        job.log.clear();
        job.handle->jobHolder->Reset();
        // This is what a reader finds as the mode already in force. Null stands for the state at
        // job start.
        job.handle->m_pCommonData->m_pPrintMode = std::move(jobMode);
        job.handle->m_pCommonData->m_printerInfo.capabilities = capabilities;
        request = std::make_unique<JobStartData>(*job.handle->jobHolder, *job.handle->m_pCommonData);
        // std::invoke takes a pointer to a member function as well as a plain function, so the
        // three constants below and readPrintMode can all be passed.
        std::invoke(reader, *request, JobElement(document.root()));
    }

    // Lets a test read an option straight from a temporary Reading, which lives until the end of
    // the full expression.
    const JobOptions* operator->() const { return &job.options(); }

    // The order of the members matters. The job is made first, and the request, which is built
    // from the job's handle, is declared last and so destroyed first.
    TestJob job;
    XmlDocument document;
    std::unique_ptr<JobStartData> request;
};

// A function of its own because this reader wants the PrintMode element and a second argument,
// where the others take the root alone.
void readPrintMode(JobStartData& request, JobElement root)
{
    request.readPrintMode(root.child("PrintMode"), "Test");
}

constexpr auto kFeatures = &JobStartData::ParseExtraInfoFromXml;
constexpr auto kMedia = &JobStartData::ParseMediaManagementInfoFromXml;
constexpr auto kAccounting = &JobStartData::ParseAccountingInfoFromXml;

// A setting is stored as the place of its word in the list, counted from 0. "Off" is therefore 0
// for Cutter but 2 for DualSidePrinting. The mixed spellings, such as "ON" and "side b", show that
// case is ignored.
TEST(Description, KeywordsCountFromZeroInAnyCase)
{
    const struct {
        std::string name;
        SettingIndex JobOptions::*field;
        std::vector<std::string> words;
    } features[] = {
        {"CropMarks", &JobOptions::m_cropMarks, {"off", "ON"}},
        {"Cutter", &JobOptions::m_cutter, {"Off", "On"}},
        {"CollateScope", &JobOptions::m_collateScope, {"None", "Document", "Project"}},
        {"PrintingOrder", &JobOptions::m_printingOrder, {"Direct", "Reverse"}},
        {"MaxDetail", &JobOptions::m_maxDetail, {"Off", "On"}},
        {"EconoMode", &JobOptions::m_econoMode, {"Off", "On"}},
        {"DualSidePrinting", &JobOptions::m_dualSidePrinting, {"Side A", "side b", "Off"}},
        {"MediaMismatchAction", &JobOptions::m_mediaMismatchAction, {"Print", "Hold", "LoadMedia"}},
        {"MediaDestination",
         &JobOptions::m_mediaDestination,
         {"Bin", "Folder", "Stacker", "Generic", "HighCapacityStacker"}},
        {"CMYKSwColorTransformation", &JobOptions::m_cmykSwColorTransformation, {"Off", "On"}},
        {"JobSource", &JobOptions::m_jobSource, {"RIP", "Driver", "Scanner"}},
        {"PrivacyLevel", &JobOptions::m_privacyLevel, {"Public", "Delete", "Personal", "Pin"}},
        {"TailGating", &JobOptions::m_tailGatingRequest, {"Off", "On"}},
        {"MarginsPolicy",
         &JobOptions::m_marginsPolicy,
         {"Disable", "Center", "Keep_Left", "Keep_Right", "Align_To_Platten"}},
        {"Spitbars", &JobOptions::m_spitbars, {"Off", "Left", "Right", "Both"}},
    };
    for (const auto& feature : features) {
        for (int code = 0; code < std::ssize(feature.words); ++code) {
            // Each word gets a job of its own, so no value can be left over from the word before.
            const Reading read(kFeatures, element(feature.name, feature.words[code]));
            EXPECT_EQ(read.job.options().*feature.field, code) << feature.name;
        }
    }
}

// The messages follow the order in which the readers look for things, not that of the document:
// CropMarks comes last in the settings but near the front of the log. One fault does not keep the
// later ones from being found.
TEST(Description, EveryFaultOfADocumentIsLoggedInReadingOrder)
{
    // Several numbers lie just past an end of their range: 51 and -51 for the colour levels, 1001
    // and -1 for the two factors, and 0 copies. Some elements are wrong in both their text and an
    // attribute, which gives two messages.
    std::string settings = kStandardMode + "<MarginType method='x'>x</MarginType><ColorLevel><Lightness>51</Lightness>"
                                           "<RedBrightness>-51</RedBrightness></ColorLevel><Copies>0</Copies>"
                                           "<Advanced><UnInkLimitedNative>x</UnInkLimitedNative>"
                                           "<ContoneCMYKPath CMYFactor='1001' KFactor='-1'>CMYKToRGBTransform"
                                           "</ContoneCMYKPath></Advanced><MaxDetail/><EconoMode/>";
    // Fifteen of these sixteen names draw a message for 101, and Spitbars draws none.
    // MediaMisMatchAction is spelled with another capital than in the test of the keywords, and is
    // found all the same.
    for (const char* name :
         {"Spitbars", "MarginsPolicy", "TailGating", "PrivacyLevel", "CompressionControl", "JobSource",
          "CMYKSwColorTransformation", "InkVolume", "DryTime", "MediaDestination", "MediaMisMatchAction",
          "DualSidePrinting", "PrintingOrder", "CollateScope", "Cutter", "CropMarks"}) {
        settings += element(name, "101");
    }
    TestJob job;
    // The refusal comes at the end, with a closing message of its own after the single faults.
    EXPECT_EQ(job.start(settings), -2);
    EXPECT_THAT(job.errors(), ElementsAreArray({"Bad margin type value",
                                                "Bad margin layout method",
                                                "Bad crop marks value",
                                                "Bad cutter value",
                                                "Bad Collate Scope value",
                                                "Bad Printing Order value",
                                                "Bad MaxDetail value",
                                                "Bad Economdoe value",
                                                "Bad DualSidePrinting value",
                                                "Bad MediaMisMatchAction value",
                                                "Bad MediaDestination value",
                                                "RedBrightness values out of Range",
                                                "Lightness values out of Range",
                                                "Bad dry time value",
                                                "Bad ink volume value",
                                                "Bad CMYK software color transformation value",
                                                "Bad job source value",
                                                "Bad compression control value",
                                                "Bad PrivacyLevel value",
                                                "Bad TailGating value",
                                                "Bad MarginsPolicy value",
                                                "Bad number of copies",
                                                "Bad UnInkLimitedNative value",
                                                "Bad CMYFactor value",
                                                "Bad KFactor value",
                                                "Invalid parameters. Bad Job Info XML contents"}));
}

// An element that is there but empty counts as not given for these settings, and the job starts.
// That does not hold for every setting: an empty MaxDetail is a fault in the test above.
TEST(Description, EmptyElementsAndAPinWithoutItsLevelAskForNothing)
{
    TestJob job;
    EXPECT_EQ(job.start(kStandardMode + "<Cutter/><DryTime/><Copies/><MediaDestination/><PrivacyPin>1</PrivacyPin>"),
              0);

    // The pin is kept only with the privacy level "pin", in any case. With "Public" it is dropped
    // without a fault.
    EXPECT_EQ(Reading(kFeatures, "<PrivacyLevel>Public</PrivacyLevel><PrivacyPin>12</PrivacyPin>")->m_privacyPin, "");
    EXPECT_EQ(Reading(kFeatures, "<PrivacyLevel>pin</PrivacyLevel><PrivacyPin>12</PrivacyPin>")->m_privacyPin, "12");
    // The level is kept as it was written, with its leading zero, and not as the number -50.
    EXPECT_EQ(Reading(kFeatures, "<ColorLevel><GrayShadowY>-050</GrayShadowY></ColorLevel>")->m_colorLevel.grayShadowY,
              "-050");
}

// Covers a complete folder description, the clearing of its values for another destination, and
// the faults of incomplete ones.
TEST(Description, Folding)
{
    // Folder settings are looked at only when the destination is Folder, so the helper always
    // gives both.
    const auto folder = [](const std::string& info) {
        return "<MediaDestination>Folder</MediaDestination>" + element("FolderInfo", info);
    };
    const std::string user = "<FoldingMethodType>User</FoldingMethodType>";

    const Reading read(kFeatures,
                       folder(user + "<FoldingMethodEnum>3</FoldingMethodEnum><Crossfolding>Off</Crossfolding>"
                                     "<FanfoldingLength>210.5</FanfoldingLength><FoldingMargin>12</FoldingMargin>"
                                     "<CrossfoldingLength>9</CrossfoldingLength><FolderOutputBin>2</FolderOutputBin>"
                                     "<FolderFinishingSetting value='0x80000005'/>"));
    EXPECT_THAT(read.job.errors(), IsEmpty());
    // Lengths are rounded to whole numbers, with 210.5 going up to 211.
    EXPECT_EQ(read->m_fanfoldingLength, "211");
    // A length of 9 was given, but crossfolding is off, so it is dropped.
    EXPECT_EQ(read->m_crossfoldingLength, "");
    EXPECT_EQ(read->m_foldingMargin, "12");
    EXPECT_EQ(read->m_foldingMethod, 3);
    // The value has its highest bit set, so it would not fit a signed 32-bit number.
    EXPECT_EQ(read->m_folderFinishingSetting, 0x80000005U);
    EXPECT_EQ(read->m_folderOutputBin, 2);

    // A second reading on the same request. FolderInfo is given again, but the destination is now
    // the Stacker, so the values stored by the first reading must go back to their defaults: -1,
    // an empty text and 0.
    const XmlDocument stacker = CXmlOperations::parseXmlMemory(
        element("Info", "<MediaDestination>Stacker</MediaDestination>" + element("FolderInfo", user)));
    read.request->ParseExtraInfoFromXml(JobElement(stacker.root()));
    EXPECT_EQ(read->m_foldingMethodType, -1);
    EXPECT_EQ(read->m_fanfoldingLength, "");
    EXPECT_EQ(read->m_folderFinishingSetting, 0U);

    const std::string noFan = "Bad Fan Folding Length Tag value is not valid";
    const std::string noMargin = "Bad Folding Margin tag  value  is not valid";
    // The type decides what is demanded. User needs crossfolding, a fan length and a margin, while
    // for Standard just the method number is found wrong. An empty FanfoldingLength is accepted
    // where a missing one is a fault, and with crossfolding on the missing cross length is
    // reported too. Output bin 0 is refused.
    const std::pair<std::string, Errors> faults[] = {
        {user, {"Crossfold Tag is not provided", noFan, noMargin}},
        {user + "<Crossfolding>x</Crossfolding>", {"Crossfold value is not provided", noFan, noMargin}},
        {user + "<Crossfolding>On</Crossfolding><FanfoldingLength/>",
         {"Bad Cross Folding Length tag value is not valid", noMargin}},
        {"<FoldingMethodType>Standard</FoldingMethodType><FoldingMethodEnum>-1</FoldingMethodEnum>",
         {"Bad Folding Method Enum Value"}},
        {"<FoldingMethodType>x</FoldingMethodType><FolderFinishingSetting/><FolderOutputBin>0</FolderOutputBin>",
         {"Bad Folding Method Type value", "Bad Folder Finishing Setting value", "Bad Folder Output Bin Value"}},
    };
    for (const auto& [info, errors] : faults) {
        EXPECT_EQ(Reading(kFeatures, folder(info)).job.errors(), errors) << info;
    }
}

// Numbers are stored as whole numbers in text form, after scaling. The factor depends on the
// field: the offset of 0.0125 becomes 13, as thousandths, and an input tension of 2.345 becomes
// 235, as hundredths.
TEST(Description, MediaManagementValuesAreScaledAndRounded)
{
    const Reading read(kMedia, element("MediaManagement", kMediaValues + "<DNX>false</DNX><MediaKey>K7</MediaKey>"
                                                                         "<InterSwathDelayOffset>0.0125"
                                                                         "</InterSwathDelayOffset>"));
    const MediaManagement& m = read->m_mediaManagement;
    EXPECT_THAT((std::vector{m.inputTension, m.advanceFactor, m.vacuum, m.dryTemp, m.cureTemp, m.dryWarmUpOffsetTemp,
                             m.cureWarmUpOffsetTemp, m.dryCoolDownOffsetTemp, m.cureCoolDownOffsetTemp, m.dryPowerMin,
                             m.heatAirFlow, m.interSwathDelayOffset, m.mediaName, m.mediaKey}),
                ElementsAre("100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1100", "13",
                            "Vinyl", "K7"));
    // The "given" flags tell a value that was read from one that was left out. Here the offset was
    // in the document and the bow compensation was not.
    EXPECT_TRUE(m.navigableByOmas && m.interSwathDelayOffsetGiven && !m.bowCompensationGiven);
    EXPECT_EQ(m.dnx, 0);
    EXPECT_EQ(read->m_cutter, 0);

    // Halves are rounded away from zero, so -0.125 gives -12.5 and then -13. A leading blank is
    // skipped, and reading stops at a comma, so "1,5" counts as 1. A value too large is held at
    // the greatest 32-bit number, and "nan" becomes 0.
    for (const auto& [given, stored] : {std::pair{"2.345", "235"},
                                        {" -1.5", "-150"},
                                        {"-0.125", "-13"},
                                        {"1,5", "100"},
                                        {"1e30", "2147483647"},
                                        {"nan", "0"}}) {
        // The first of two elements with the same name counts. The given tension therefore has to
        // stand before the common values, which have one of their own.
        const std::string values = element("InputTension", given) + kMediaValues;
        EXPECT_EQ(Reading(kMedia, element("MediaManagement", values))->m_mediaManagement.inputTension, stored);
    }
}

TEST(Description, MediaManagementFaults)
{
    // An empty element is not the same as a missing setting group: each demanded value is
    // reported, 14 in all, of which four are checked by their text.
    const Errors ofEmpty = Reading(kMedia, "<MediaManagement/>").job.errors();
    EXPECT_EQ(ofEmpty.size(), 14U);
    EXPECT_THAT(ofEmpty, testing::IsSupersetOf({"Bad Input Tension in halftone print mode",
                                                "OMAS Tag is not provided in Media Management",
                                                "Cutter Tag is not provided in Media Management",
                                                "MediaName Tag is not provided in Media Management"}));

    // Again the faulty elements stand first, so that they are found before the valid ones of the
    // same name. The media name is replaced by one of 127 letters, which is too long.
    const std::string bad = "<NavigableByOmas>x</NavigableByOmas><BowCompensation/><Cutter/>" +
                            edited(kMediaValues, {{"Vinyl", std::string(127, 'v')}});
    // The MediaKey is demanded because of the capability given here.
    EXPECT_THAT(
        Reading(kMedia, element("MediaManagement", bad), {Capability::HasMediaManagementMediaKeySupport}).job.errors(),
        ElementsAre("OMAS value is not provided in Media Management",
                    "Bow Compensation  missing or invalid in  halftone print mode",
                    "Cutter value is not provided in Media Management",
                    "MediaName value is not correctly provided in Media Management",
                    "MediaKey Tag is not provided in Media Management"));
}

// First how the application's id is put together, then which job UUIDs are accepted when the
// printer demands one.
TEST(Description, Accounting)
{
    // The fixed ending is there even when the document has no Accounting element.
    EXPECT_EQ(Reading(kAccounting, "")->m_accounting.applicationId, "PIDTAVRN000");
    // An empty PartnerID counts as missing, and the Application goes before the ending in its
    // place.
    EXPECT_EQ(Reading(kAccounting, "<Accounting><PartnerID/><Application>A</Application></Accounting>")
                  ->m_accounting.applicationId,
              "APIDTAVRN000");
    // With both given, the PartnerID goes before the ending and the Application is not used. The
    // UUID is stored as it is, since this printer does not require one. FieldsAre compares in the
    // order of the struct's fields, not in that of the document.
    EXPECT_THAT(Reading(kAccounting, "<Accounting><JobUUID>unchecked</JobUUID><AccountID>7</AccountID>"
                                     "<AccountableUserName>Ann</AccountableUserName><Application>A</Application>"
                                     "<PartnerID>P</PartnerID><UserDefined>U</UserDefined>"
                                     "<ApplicationVersion>2</ApplicationVersion></Accounting>")
                    ->m_accounting,
                testing::FieldsAre("unchecked", "Ann", "7", "PPIDTAVRN000", "U", "2"));

    const auto uuid = [](const std::string& text) { return element("Accounting", element("JobUUID", text)); };
    // Letters may be of either case, but one digit too few, a "g" or a hyphen one place early
    // makes the UUID invalid. The second entry shows that extra hyphens can pass. A blank UUID has
    // a message of its own, while a missing one reads the same with or without the Accounting
    // element.
    const std::pair<std::string, Errors> accountings[] = {
        {uuid("0123abcd-ABCD-0000-ffff-0123456789aB"), {}},
        {uuid("--0123abcd---ABCD-------------------"), {}},
        {uuid("0123abcd-ABCD-0000-ffff-0123456789a"), {"Invalid Job UUID"}},
        {uuid("0123abcg-ABCD-0000-ffff-0123456789aB"), {"Invalid Job UUID"}},
        {uuid("0123abc-dABCD-0000-ffff-0123456789aB"), {"Invalid Job UUID"}},
        {"<Accounting><JobUUID/></Accounting>", {"Job UUID is blank in the JobInfo XML"}},
        {"<Accounting/>", {"Job UUID Not Provided in the JobInfo XML"}},
        {"", {"Job UUID Not Provided in the JobInfo XML"}},
    };
    // Both capabilities are set, and the one job is started anew for each case. The comparison of
    // the whole log relies on a start not keeping the messages of the one before.
    TestJob job(PrinterBuilder().with(Capability::HasAccountingInfo, Capability::AccountingJobUUIDRequired));
    for (const auto& [accounting, errors] : accountings) {
        EXPECT_EQ(job.start(kStandardMode + accounting), errors.empty() ? 0 : -2) << accounting;
        EXPECT_EQ(job.errors(), errors);
    }
    // The readers before it have logged their faults; those after it do not run.
    EXPECT_EQ(job.start(kStandardMode + "<Cutter>x</Cutter><Copies>0</Copies>"), -2);
    EXPECT_THAT(job.errors(), ElementsAre("Bad cutter value", "Job UUID Not Provided in the JobInfo XML"));
}

// The options hold the comments in that order, whatever was empty. From the host's list the empty
// comment is kept as an empty text, the element named Other is passed over, and "comment" in small
// letters counts.
TEST(Description, CommentsComeFromTheDatabaseThenTheLibraryThenTheHost)
{
    TestJob job(PrinterBuilder().with(Flavour::CommentsSupport));
    // The database is changed before the start, because the comments are gathered during it.
    job.database->m_comments = {"shop"};
    // These two flags ask for the lines with the library version and the printer model. Three more
    // lines with nothing behind the arrow are expected after them.
    job.database->m_bLibraryVersion = job.database->m_bPrinterModel = true;
    ASSERT_EQ(job.start(kStandardMode + "<Comments><Comment>one</Comment><Other/><comment/></Comments>"), 0);
    EXPECT_THAT(job.options().m_comments, ElementsAre("shop", "Job Info -->[Library Version]: v.04.06.0026",
                                                      "Job Info -->[Printer Model]: Test Printer", "Job Info -->",
                                                      "Job Info -->", "Job Info -->", "one", ""));
}

// Where the media id comes from, and when the send command is kept, depends on the type of the
// mode.
TEST(Description, MediaTypes)
{
    const struct {
        std::string type;
        std::string mediaType;
        // The element's text goes before the attribute: with both, the id is "12" and not "7". The
        // attribute is used when the element is empty. A MediaKey gives no id in a Standard mode
        // but does in a Halftone one, and an escaped "&amp;" stays escaped.
        std::string id;
        // The generic medium is recognised in any case, but its id keeps the spelling of the
        // document.
        bool generic;
        // -1 when the attribute is missing, and 1 for "On". With the generic medium "On" turns
        // into 0 in a Contone mode and stays 1 in a Halftone one.
        SettingIndex sendCommand;
    } cases[] = {
        {"Standard", "<MediaTypeId builtinUniqueId='7'>12</MediaTypeId>", "12", false, -1},
        {"Standard", "<MediaTypeId builtinUniqueId='7' sendCommand='On'/>", "7", false, 1},
        {"Standard", "<MediaKey>7</MediaKey>", "", false, -1},
        {"Contone", "<MediaTypeId>A &amp; B</MediaTypeId>", "A &amp; B", false, -1},
        {"Contone", "<MediaTypeId sendCommand='On'>rasterlanguagegenericmedia</MediaTypeId>",
         "rasterlanguagegenericmedia", true, 0},
        {"Halftone", "<MediaKey sendCommand='On'>RasterLanguageGenericMedia</MediaKey>", "RasterLanguageGenericMedia",
         true, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mediaType);
        const Reading read(readPrintMode, printMode(each.type, each.mediaType));
        const CPrintMode& mode = *read.request->pRequestedPrintMode;
        EXPECT_EQ(mode.mediaTypeId, each.id);
        EXPECT_EQ(mode.mediaTypeUniqueId, each.id);
        EXPECT_EQ(mode.genericMedia, each.generic);
        EXPECT_EQ(read->m_mediaTypeSendCommand, each.sendCommand);
    }
}

// Missing settings and wrong ones have messages of their own, which also differ with the type of
// the mode.
TEST(Description, PrintModeFaults)
{
    using enum Capability;
    // The second and third cases are a pair: the same Contone settings left out, then given empty.
    // An empty Bpp or Speed brings no message, although a missing one does.
    const struct {
        std::string mode;
        // Capabilities change what is demanded. With HasEfficiencyMode and HasInkdensity the
        // Contone mode wants those two settings, misses neither Bpp nor Speed, and lets the color
        // "x" pass. An empty PassesNumber is a fault there even though Passes has a value.
        std::vector<Feature> features;
        Errors errors;
    } cases[] = {
        {printMode("Standard", "<MediaTypeId sendCommand=''/><ExtraPasses/><GlossEnhancer>On</GlossEnhancer>"
                               "<EconoMode><![CDATA[]]></EconoMode>"),
         {},
         {"Bad media type send command value in standard print mode", "Quality not provided in standard print mode",
          "Bad extra passes value in standard print mode", "Bad gloss enhancer value in standard print mode",
          "Bad econo mode value in standard print mode"}},
        {printMode("Contone", ""),
         {},
         {"BPP not provided in contone print mode", "Color not provided in contone print mode",
          "Direction not provided in contone print mode", "PrinterResolution not provided in contone print mode",
          "Print Quality not provided in contone print mode", "Speed not provided in contone print mode",
          "VerticalResolution not provided in contone print mode", "Passes Number not provide in Contone print mode"}},
        {printMode("Contone", "<Bpp/><Color/><Direction/><HorizResolution/><PrintQuality/><Speed/><VertResolution/>"
                              "<EconoMode/><Passes/>"),
         {},
         {"Bad color value in contone print mode", "Bad direction value in contone print mode",
          "Bad PrinterResolution in contone print mode", "Bad Print Quality value in contone print mode",
          "Bad Vertical Resolution in contone print mode", "Bad econo mode value in Contone print mode",
          "Bad Passes in Contone print mode"}},
        {printMode("Contone", "<Color>x</Color><PassesNumber/><Passes>4</Passes>"),
         {HasEfficiencyMode, HasInkdensity},
         {"Efficiency Mode not provided in contone print mode", "Ink Density not provided in contone print mode",
          "Bad PassesNumber in Contone print mode"}},
        {printMode("Halftone", "<GlossEnhancer>FullPage</GlossEnhancer><InkLevel>2</InkLevel>"),
         {HasWhiteInkSupport, HasInkSetSupport},
         {"PassesNumber not provided in halftone print mode", "Direction not provided in halftone print mode",
          "Bad gloss enhancer value in halftone print mode", "Bad ink level in halftone print mode",
          "PrinterResolution not provided in halftone print mode", "WhiteInk Tag is not provided",
          "InkSet Tag is not provided"}},
    };
    // A copy of each case, because its list is extended.
    for (auto each : cases) {
        // The reader ends with this message whenever the mode has a fault, so it is added here and
        // not repeated in the table.
        each.errors.emplace_back("Print mode specification incorrect");
        EXPECT_EQ(Reading(readPrintMode, each.mode, each.features).job.errors(), each.errors);
    }
}

// With the right capability a setting may be left out of the mode, and a fixed value is used. The
// test checks that this value wins over the mode already in force and, for the econo mode, over
// the document too.
TEST(Description, CapabilitiesStandInForSettingsLeftOut)
{
    using enum Capability;
    // On a page, in place of what the job's mode holds.
    auto pageStart = std::make_shared<CPrintModeHalftone>();
    // These four values all differ from the expected ones, so a fallback to the job's mode would
    // show.
    pageStart->passesNumber = 4;
    pageStart->direction = TDirection::Bidir;
    pageStart->econoMode = TSwitch::On;
    pageStart->VertResolution = 600;
    // Runs the same checks twice, without a mode as at job start and with one as at page start.
    for (const std::shared_ptr<const CPrintMode>& jobMode : {std::shared_ptr<const CPrintMode>(), {pageStart}}) {
        const Reading read(readPrintMode,
                           printMode("Halftone", "<EconoMode>On</EconoMode><HorizResolution>300</HorizResolution>"
                                                 "<PrintMode>XPM3</PrintMode><GlossEnhancer>On</GlossEnhancer>"
                                                 "<InkSet>CMYKW</InkSet>"),
                           {HasDefaultZeroPasseSupport, HasDefaultNoDirectionSupport, HasHalftoneEconoModeOFFSupport,
                            HasWhiteInkSupport},
                           jobMode);
        // The missing ink is the description's fault, and not the print mode's.
        EXPECT_THAT(read.job.errors(), ElementsAre("WhiteInk Tag is not provided"));
        // The request as a whole fails because of the ink, yet the mode has been read in full and
        // can be checked.
        EXPECT_FALSE(read.request->ok);

        const CPrintModeHalftone& mode = *read.request->pHalftoneRequest;
        // Left out of the document. Passes become 0 and the direction NotGiven, where the
        // capabilities spare the messages that a Halftone mode otherwise gets for them.
        EXPECT_EQ(mode.passesNumber, 0U);
        EXPECT_EQ(mode.direction, TDirection::NotGiven);
        // The document says On, but HasHalftoneEconoModeOFFSupport makes it Off, and the request
        // does not count as having asked for it.
        EXPECT_EQ(mode.econoMode, TSwitch::Off);
        EXPECT_FALSE(read.request->printModeEconoModeRequested);
        EXPECT_EQ(mode.glossEnhancer, TGlossEnhancer::On);
        // The PrintMode element inside the mode ends up in this field.
        EXPECT_EQ(mode.extendedPM, "XPM3");
        EXPECT_EQ(mode.printerResolution, 300U);
        // Without a VertResolution in the document the value is 1, and not the 600 of the page's
        // mode.
        EXPECT_EQ(mode.VertResolution, 1U);
        EXPECT_EQ(mode.inkSet, "CMYKW");
    }

    // The same for a Standard mode: a missing quality is no fault with this capability, and it
    // becomes "Normal_Graphics" instead of the "Best" in force.
    auto bestQuality = std::make_shared<CPrintModeStandard>();
    bestQuality->qualityId = "Best";
    const Reading read(readPrintMode, printMode("Standard", ""), {HasFixedQualityValueSupported}, bestQuality);
    EXPECT_THAT(read.job.errors(), IsEmpty());
    EXPECT_EQ(read.request->pStandardRequest->qualityId, "Normal_Graphics");
}

} // namespace
} // namespace quorel::test
