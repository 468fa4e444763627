/*
 * Feeds the input to the library as its printer database, in XML or packed form. The input is
 * installed in the shared data folder, read directly, and then loaded through a context for the
 * last printer listed. If that context is live, XML input is packed and compared, the offered jobs
 * are printed and a reconfiguration is tried. The order matters, because packing replaces the XML
 * file in the folder.
 */
#include "common/xml/xml_input.h"
#include "config/dat/dat_file_coder.h"
#include "config/library_data.h"
#include "config/readers/config_info_encoded_xml.h"
#include "fuzz/offered_jobs.h"
#include "fuzz/targets.h"

#include <filesystem>

namespace quorel::test {
namespace {

// Makes it the data folder's only database.
void install(const char* fileName, std::string_view content)
{
    for (const char* each : {kXmlDatabaseFileName, kDatDatabaseFileName}) {
        // A file that is not there is no error for remove(), so this also works on an empty
        // folder.
        std::filesystem::remove(dataFolder().pathOf(each));
    }
    dataFolder().write(fileName, content);
}

// Empty when the database lists none.
std::string lastListedName()
{
    char names[3][TAVRIN_PRINTER_MODEL_SIZE];
    // Goes in as the room for names and is read back as the number listed.
    uint32_t count = std::size(names);
    TAVRIN_QuerySupportedPrinters(names, &count, nullptr);
    return count > 0 ? names[count - 1] : "";
}

void readStrictly(std::string_view document)
{
    CConfigInfoXML().ReadFromData(document);

    constexpr std::string_view kEndTag = "</Printer>";
    const size_t start = document.find("<Printer>");
    // Without a start tag the search begins at npos and finds nothing, so the second read is
    // skipped.
    if (const size_t end = document.find(kEndTag, start); end != std::string_view::npos) {
        // The slice includes the end tag: with the start at 10 and the end tag at 50, it is 50 +
        // 10 - 10 = 50 characters long.
        CConfigInfoXML().ReadFromData2(document.substr(start, end + kEndTag.size() - start));
    }
}

// The packed form may hide a printer, but says nothing else of one that it shows.
void expectTheSameWhenPacked(std::string_view document, const HostContext& plain)
{
    // Deletes the XML database, so the plain context has to be loaded before this.
    install(kDatDatabaseFileName, encodeDatImage(document).value());
    const HostContext packed{std::string(plain.model())};
    promise(!packed.isLive() || document.find("<Printer ") != std::string_view::npos ||
                packed.printerInfoDocument(TRasterLangID::None) == plain.printerInfoDocument(TRasterLangID::None),
            "both forms of a database give the same printer");
}

// A reconfiguration copies most of the printer's elements into the active file.
void expectAnActiveFileThatParses(const HostContext& context)
{
    constexpr const char* kMedia = "<Media><Medium MediaKey='7'><Vendor>Any</Vendor>"
                                   "<supportedPrintmodes><Mode Passes='2'/></supportedPrintmodes></Medium></Media>";
    if (TAVRIN_ReconfigureMediaSettingsByBuffer_Context(context.model(), kMedia, 0, context.handle()) == TAVRIN_OK) {
        promise(readXmlText(decodeDatImage(context.activeFile()).value()).root() != nullptr,
                "the active file is well-formed");
    }
}

} // namespace

bool fuzzDatabase(std::string_view input)
{
    chooseLogging(input);
    // The first byte alone decides. Empty input counts as XML.
    const bool isImage = input.starts_with(static_cast<char>(kDatFileVersion.major));
    install(isImage ? kDatDatabaseFileName : kXmlDatabaseFileName, input);
    if (isImage) {
        CConfigInfoEncodedXML().ReadFromData(input, nullptr);
    } else {
        readStrictly(input);
    }

    const HostContext context(lastListedName());
    if (!context.isLive()) {
        return false;
    }
    if (!isImage) {
        expectTheSameWhenPacked(input, context);
    }
    const bool printed = printWhatIsOffered(context);
    expectAnActiveFileThatParses(context);
    return printed;
}

} // namespace quorel::test
