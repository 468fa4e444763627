/*
 * Checks looking printers up by name, reading the comment settings alone, and loading plain or
 * encoded database files. Results are compared together with the exact log records, so the level,
 * method name and text of a report are fixed here too. For the encoded form a document is written,
 * read back, and then cut or altered to show which images must be refused.
 */
#include "common/exceptions.h"
#include "config/dat/dat_file_coder.h"
#include "config/readers/config_info_encoded_xml.h"
#include "support/log_capture.h"
#include "support/printer_builder.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

using testing::ElementsAre;

TEST(ConfigInfo, TheFirstPrinterWithTheNameOrAliasIsFound)
{
    // Both printers answer to B, the first through its alias and the second by its name, so their
    // order decides the plain lookup.
    const auto database = loadDatabase(databaseDocument({PrinterBuilder("Model-A").alias("B"), PrinterBuilder("B")}));
    const _TPrinterModelData* first = &database->m_printerModels.front();
    const LogCapture log;

    EXPECT_EQ(database->FindPrinterModel("model-a"), first);
    EXPECT_EQ(database->FindPrinterModel("b"), first);
    // Here true makes letter case count and false leaves aliases out, so only the second printer's
    // own name can match. The next lookup fails on case alone and is the one that logs.
    EXPECT_EQ(database->FindPrinterModel("B", true, false), &database->m_printerModels.back());
    EXPECT_EQ(database->FindPrinterModel("model-a", true), nullptr);
    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Info, "IConfigInfo::FindPrinterModel",
                                                     "Printer model not found. name=model-a"}));
}

TEST(ConfigInfo, ReadingCommentsOnlySetsSwitchesAndReplacesTheLines)
{
    CConfigInfoXML database;
    // Preset to true while the document says false: this reading turns switches on but does not
    // turn them off.
    database.m_bHostNumCPUs = true;
    database.m_comments = {"old"};

    ASSERT_TRUE(database.ReadComments(R"(<PrinterNonSpecific>
        <comments LIBRARYVERSION="TRUE" hostNumCPUs="false" printerModel="yes" hostOperatingSystem="true">
          <Comment>A &amp; B</Comment><Comment/><!-- not a line --><Remark>Second</Remark>
        </comments></PrinterNonSpecific>)"));

    EXPECT_TRUE(database.m_bLibraryVersion && database.m_bHostNumCPUs && database.m_bHostOperatingSystem);
    EXPECT_FALSE(database.m_bPrinterModel || database.m_bHostCPUArchitecture);
    // The empty Comment gives no line, while Remark gives one despite its name.
    EXPECT_THAT(database.m_comments, ElementsAre("A & B", "Second"));

    const LogCapture log(Level::Error);
    EXPECT_FALSE(database.ReadComments("<PrinterNonSpecific/>"));
    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Error, "CConfigInfoXML::ReadComments",
                                                     "Error reading comments to be generated"}));
    // Malformed text throws, whereas a missing comments element only returns false. The two lines
    // read earlier survive both.
    EXPECT_THROW(database.ReadComments("<PrinterNonSpecific>"), CParserExceptionHandler);
    EXPECT_EQ(database.m_comments.size(), 2);
}

TEST(ConfigInfo, AMissingOrEmptyFileIsReportedInItsReadersName)
{
    const TempFolder folder;
    const std::string missing = folder.pathOf("missing");
    const LogCapture log;

    EXPECT_FALSE(CConfigInfoXML().ReadFromFile(missing));
    EXPECT_FALSE(CConfigInfoEncodedXML().ReadFromFile(folder.write("empty", "")));
    EXPECT_THAT(
        log.records(),
        ElementsAre(LogRecord{Level::Info, "CConfigInfoXML::ReadFromFile", "File " + missing + " not available"},
                    LogRecord{Level::Error, "CConfigInfoEncodedXML::ReadFromFile", "Unable to read bytes"}));
}

TEST(EncodedConfigInfo, ReadsOrHandsBackWhatItWrote)
{
    const TempFolder folder;
    const std::string document = PrinterBuilder("Packed").document();
    CConfigInfoEncodedXML database;
    ASSERT_TRUE(database.WriteToFile(folder.pathOf("a.dat"), document, {}));

    std::string copy = "former";
    // Given a string, the reading puts the decoded text there and adds no printers; reading the
    // file without one fills the database.
    EXPECT_TRUE(database.ReadFromData(folder.read("a.dat"), &copy));
    EXPECT_EQ(copy, document);
    EXPECT_TRUE(database.m_printerModels.empty());

    EXPECT_TRUE(database.ReadFromFile(folder.pathOf("a.dat")));
    EXPECT_NE(database.FindPrinterModel("Packed"), nullptr);

    EXPECT_FALSE(database.Encode("", copy));
    EXPECT_FALSE(database.WriteToFile(folder.pathOf("no/such.dat"), document, {}));
}

TEST(EncodedConfigInfo, RefusesAnImageThatIsCutCorruptOrOfAnotherVersion)
{
    const std::string image = *encodeDatImage(PrinterBuilder().document());
    const auto expectRefused = [](const std::string& damaged) {
        const LogCapture log;
        EXPECT_FALSE(CConfigInfoEncodedXML().ReadFromData(damaged, nullptr));
        EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::Error, "CConfigInfoEncodedXML::ReadFromData",
                                                         "Unable to decode pData"}));
    };
    // Each proper prefix is tried, the empty one included, and has to be refused with exactly one
    // record.
    for (size_t length = 0; length < image.size(); ++length) {
        expectRefused(image.substr(0, length));
    }
    // In the build number, the checksum, the plain size (twice) and the stream.
    for (const size_t offset : {3, 4, 8, 11, 100}) {
        std::string damaged = image;
        // Flipping one bit always changes the byte. The image must be longer than 100 bytes for
        // the last offset to exist.
        damaged[offset] ^= 0x40;
        expectRefused(damaged);
    }
}

} // namespace
} // namespace quorel::test
