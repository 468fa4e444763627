// Offered to tools that make databases. The library writes its own files through the database manager.
#include "common/log.h"
#include "common/platform/file_replacement.h"
#include "config/dat/dat_file_coder.h"
#include "config/readers/config_info_encoded_xml.h"

namespace quorel {

bool CConfigInfoEncodedXML::Encode(std::string_view document, std::string& image)
{
    std::optional<std::string> encoded = encodeDatImage(document);
    if (encoded) {
        image = std::move(*encoded);
    }
    return encoded.has_value();
}

bool CConfigInfoEncodedXML::WriteToFile(const std::string& path, std::string_view document, std::string_view /*unused*/)
{
    std::string image;
    if (!Encode(document, image) || platform::writeFileAtomically(path, image) != platform::WriteStatus::Written) {
        QUOREL_LOG(Error, "CConfigInfoEncodedXML::WriteToFile", "Unable to write %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace quorel
