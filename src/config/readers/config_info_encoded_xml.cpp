#include "config/readers/config_info_encoded_xml.h"

#include "common/log.h"
#include "config/dat/dat_file_coder.h"

#include <new>

namespace quorel {

bool CConfigInfoEncodedXML::ReadFromFile(const std::string& path)
{
    const auto image = readWholeFile(path, "CConfigInfoEncodedXML::ReadFromFile");
    return image && CConfigInfoEncodedXML::ReadFromData(*image, nullptr);
}

bool CConfigInfoEncodedXML::ReadFromData(std::string_view image, std::string* copyOut)
{
    constexpr const char* kOperation = "CConfigInfoEncodedXML::ReadFromData";
    std::optional<std::string> document;
    try {
        document = decodeDatImage(image, kDatFileVersion);
    } catch (const std::bad_alloc&) {
        QUOREL_LOG(Error, kOperation, "Unable to allocate memory for pDataDecoded");
        return false;
    }
    if (!document) {
        QUOREL_LOG(Error, kOperation, "Unable to decode pData");
        return false;
    }
    if (copyOut != nullptr) {
        *copyOut = std::move(*document);
        return true;
    }
    try {
        return CConfigInfoXML::ReadFromData(*document);
    } catch (const std::exception&) {
        QUOREL_LOG(Info, kOperation, "ErrorMessage = Bad Allocation");
        return false;
    }
}

} // namespace quorel
