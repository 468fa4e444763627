#include "common/xml/xml_input.h"

#include "common/platform/file.h"
#include "common/text.h"

namespace quorel {

int readXmlInput(void* file, char* buffer, int size)
{
    std::FILE* stream = static_cast<platform::File*>(file)->get();
    const size_t count = std::fread(buffer, 1, size, stream);
    return std::ferror(stream) != 0 ? -1 : static_cast<int>(count);
}

XmlDocument readXmlFile(const std::string& path, int options)
{
    platform::File file(path, platform::File::Mode::Read);
    if (!file.isOpen()) {
        return {};
    }
    const LibxmlScope scope;
    XmlDocument document(xmlReadIO(readXmlInput, nullptr, &file, path.c_str(), nullptr, options));
    scope.throwIfOutOfMemory();
    return document;
}

std::string describeXmlError(const xmlError* error)
{
    return error != nullptr ? formatText("%s::%d::%s", orEmpty(error->file), error->line, orEmpty(error->message)) : "";
}

} // namespace quorel
