#pragma once

#include "config/readers/config_info_xml.h"

#include <string>
#include <string_view>

namespace quorel {

// A printer database read from its .dat form, which must be of this library's own version.
class CConfigInfoEncodedXML : public CConfigInfoXML {
public:
    bool ReadFromFile(const std::string& path) override;

    using CConfigInfoXML::ReadFromData;
    // Decodes an image and reads the document in it. Given a `copyOut`, it hands the document over unread instead.
    virtual bool ReadFromData(std::string_view image, std::string* copyOut);

    virtual bool Encode(std::string_view document, std::string& image);
    // Writes the document's image.
    bool WriteToFile(const std::string& path, std::string_view document, std::string_view unused) override;
};

} // namespace quorel
