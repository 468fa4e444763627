/*
 * Feeds files and texts to libxml2 and returns the parsed document. Both ways meet in
 * readDocument, which prepares a parser, runs the caller's read on it and checks for a lack of
 * memory before the tree is handed over. A file arrives block by block through readXmlInput, a
 * text in one piece.
 */
#include "common/xml/xml_input.h"

#include "common/platform/file.h"
#include "common/text.h"
#include "common/xml/guarded_parser.h"

#include <climits>

namespace quorel {
namespace {

template <typename Read>
XmlDocument readDocument(XmlRemarks remarks, Read read)
{
    const LibxmlScope scope;
    const GuardedParser parser(xmlNewParserCtxt());
    if (remarks == XmlRemarks::Drop) {
        // Without these handlers the parser builds no nodes for what it skips; they must be
        // cleared before reading starts.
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
    // A short count can mean the end or an error, and only -1 keeps libxml2 from taking a failed
    // read for the end.
    return std::ferror(stream) != 0 ? -1 : static_cast<int>(count);
}

XmlDocument readXmlFile(const std::string& path, int options, XmlRemarks remarks)
{
    platform::File file(path, platform::File::Mode::Read);
    return readXmlFile(file, path, options, remarks);
}

XmlDocument readXmlFile(platform::File& file, const std::string& path, int options, XmlRemarks remarks)
{
    if (!file.isOpen()) {
        return {};
    }
    return readDocument(remarks, [&](xmlParserCtxt* parser) {
        return xmlCtxtReadIO(parser, readXmlInput, nullptr, &file, path.c_str(), nullptr, options);
    });
}

XmlDocument readXmlText(std::string_view text, XmlRemarks remarks)
{
    // libxml2 takes the size as an int. A text refused here never reaches it and leaves no new
    // error.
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
