#include "common/xml/xml_input.h"

#include "common/platform/file.h"
#include "common/text.h"

#include <climits>

namespace quorel {
namespace {

// Called at the end of a document type. libxml2 applies no attribute defaults but those that declare a namespace, and
// copies these into every element: enough for a small text to take gigabytes.
void dropAttributeDefaults(void* context, const xmlChar* /*name*/, const xmlChar* /*id*/, const xmlChar* /*address*/)
{
    auto* parser = static_cast<xmlParserCtxt*>(context);
    xmlHashFree(parser->attsDefault, xmlHashDefaultDeallocator);
    parser->attsDefault = nullptr;
}

template <typename Read>
XmlDocument readDocument(XmlRemarks remarks, Read read)
{
    const LibxmlScope scope;
    const XmlOwner<xmlParserCtxt, xmlFreeParserCtxt> parser(allocated(xmlNewParserCtxt()));
    parser->sax->externalSubset = dropAttributeDefaults;
    if (remarks == XmlRemarks::Drop) {
        parser->sax->comment = nullptr;
        parser->sax->processingInstruction = nullptr;
    }
    XmlDocument document(read(parser.get()));
    scope.throwIfOutOfMemory();
    return document;
}

} // namespace

int readXmlInput(void* file, char* buffer, int size)
{
    std::FILE* stream = static_cast<platform::File*>(file)->get();
    const size_t count = std::fread(buffer, 1, size, stream);
    return std::ferror(stream) != 0 ? -1 : static_cast<int>(count);
}

XmlDocument readXmlFile(const std::string& path, int options, XmlRemarks remarks)
{
    platform::File file(path, platform::File::Mode::Read);
    if (!file.isOpen()) {
        return {};
    }
    return readDocument(remarks, [&](xmlParserCtxt* parser) {
        return xmlCtxtReadIO(parser, readXmlInput, nullptr, &file, path.c_str(), nullptr, options);
    });
}

XmlDocument readXmlText(std::string_view text, XmlRemarks remarks)
{
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    return readDocument(remarks, [&](xmlParserCtxt* parser) {
        return xmlCtxtReadMemory(parser, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                 kXmlParseOptions);
    });
}

std::string describeXmlError(const xmlError* error)
{
    return error != nullptr ? formatText("%s::%d::%s", orEmpty(error->file), error->line, orEmpty(error->message)) : "";
}

} // namespace quorel
