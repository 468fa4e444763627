#include "config/readers/config_info_xml.h"

#include "common/log.h"
#include "common/platform/file.h"
#include "common/xml/xml_operations.h"
#include "config/readers/document_names.h"
#include "config/readers/element_reader.h"
#include "config/readers/record_attributes.h"
#include "config/readers/strict_printer_reader.h"

namespace quorel {
namespace {

constexpr const char* kReadFromData = "CConfigInfoXML::ReadFromData";

// Both readers of the comment settings use these words.
constexpr const char* kNoPrinterNonSpecific = "Error reading printer-non-specific info";
constexpr const char* kNoComments = "Error reading comments to be generated";

bool refuse(const char* operation, const char* message)
{
    QUOREL_LOG(Error, operation, "%s", message);
    return false;
}

bool readCommentSettings(const CXmlTreeElement& root, IConfigInfo& database)
{
    const CXmlTreeElement* common = root.findChild(tag::kPrinterNonSpecific);
    if (common == nullptr) {
        return refuse(kReadFromData, kNoPrinterNonSpecific);
    }
    const CXmlTreeElement* comments = common->findChild(tag::kComments);
    if (comments == nullptr) {
        return refuse(kReadFromData, kNoComments);
    }
    database.m_comments.clear();
    for (const auto& [name, field] : kCommentSwitchAttributes) {
        if (!comments->getAttributeBool(name, database.*field)) {
            return false;
        }
    }
    for (const CXmlTreeElement* comment : childrenOf(comments, tag::kComment)) {
        database.m_comments.emplace_back(orEmpty(comment->getText()));
    }
    return true;
}

bool readPrinters(const CXmlTreeElement& root, IConfigInfo& database)
{
    const CXmlTreeElementList& printers = childrenOf(root.findChild(tag::kPrinterSpecific), tag::kPrinter);
    if (printers.empty()) {
        return refuse(kReadFromData, "Error reading printer specific info");
    }
    database.m_printerModels.clear();
    for (const CXmlTreeElement* printer : printers) {
        if (!StrictPrinterReader(database.m_printerModels.emplace_back(), kReadFromData).read(*printer)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool CConfigInfoXML::ReadFromFile(const std::string& path)
{
    const auto document = readWholeFile(path, "CConfigInfoXML::ReadFromFile");
    return document && ReadFromData(*document);
}

bool CConfigInfoXML::ReadFromData(std::string_view document)
{
    CXmlTreeDocument tree;
    const CXmlTreeElement* root = parseStrictly(tree, document, tag::kConfiguration);
    if (root == nullptr) {
        return refuse(kReadFromData, "Error parsing config file or TAG_CONFIGXML_CONFIGURATION_ROOT element not found");
    }
    return readCommentSettings(*root, *this) && readPrinters(*root, *this);
}

bool CConfigInfoXML::ReadComments(std::string_view document)
{
    constexpr const char* kOperation = "CConfigInfoXML::ReadComments";
    const XmlDocument parsed = CXmlOperations::parseXmlMemory(document);
    if (parsed.root() == nullptr) {
        return refuse(kOperation, kNoPrinterNonSpecific);
    }
    const xmlNode* comments = CXmlOperations::findChildNode(parsed.root(), tag::kComments);
    if (comments == nullptr) {
        return refuse(kOperation, kNoComments);
    }
    for (const xmlAttr* attribute : attributesOf(comments)) {
        const auto field = findKeyword(kCommentSwitchAttributes, nameOf(attribute));
        if (field && equalsIgnoringCase(orEmpty(textOf(attribute)), "true")) {
            this->*(*field) = true;
        }
    }
    m_comments.clear();
    for (const xmlNode* comment : childElementsOf(comments)) {
        if (const char* line = textOf(comment)) {
            m_comments.emplace_back(line);
        }
    }
    return true;
}

bool CConfigInfoXML::ReadFromData3(const xmlNode* printer)
{
    return ElementReader().read(printer, m_printerModels);
}

bool CConfigInfoXML::WriteToFile(const std::string& /*path*/, std::string_view /*document*/,
                                 std::string_view /*unused*/)
{
    return true;
}

bool CConfigInfoXML::WriteToData(char* /*data*/, size_t /*size*/)
{
    return true;
}

std::string CConfigInfoXML::DumpNodeToString(const xmlNode* element)
{
    return dumpNode(element);
}

std::optional<std::string> CConfigInfoXML::readWholeFile(const std::string& path, const char* operation)
{
    platform::FileContent file = platform::readFile(path);
    switch (file.status) {
    case platform::ReadStatus::Read:
        return std::move(file.bytes);
    case platform::ReadStatus::CannotOpen:
        QUOREL_LOG(Info, operation, "File %s not available", path.c_str());
        break;
    case platform::ReadStatus::NoMemory:
        QUOREL_LOG(Error, operation, "Unable to allocate memory for pBuff");
        break;
    case platform::ReadStatus::NotRead:
        QUOREL_LOG(Error, operation, "Unable to read bytes");
        break;
    case platform::ReadStatus::OpenFailed:
        QUOREL_LOG(Error, operation, "%s", platform::describeFailedOpen(path, file.error).c_str());
        break;
    }
    return std::nullopt;
}

} // namespace quorel
