#pragma once

#include "config/model/print_mode.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorel {

// The PrintMode element that an active file has for a mode. A writer may alter it before taking its text.
class PrintModeElement {
public:
    explicit PrintModeElement(const CPrintModeStandard& mode);
    explicit PrintModeElement(const CPrintModeContone& mode);
    explicit PrintModeElement(const CPrintModeHalftone& mode);

    // Gives an attribute of Definition or LanguageCommands another value, which is not escaped yet.
    void set(std::string_view name, std::string_view value);
    void appendTo(std::string& text) const;

    std::vector<std::string> rasterFormatIds;
    size_t tabs = 3;
    bool endsLine = true;

private:
    struct WrittenAttribute {
        std::string_view name;
        std::string value;
        std::string_view equalsSign = "=";
    };

    template <typename Mode, typename Table, typename Names>
    PrintModeElement(const Mode& mode, const Table& definition, const Names& definitionOrder);

    WrittenAttribute& attribute(std::string_view name);

    TPrintModeType m_type;
    std::vector<WrittenAttribute> m_attributes; // those of Definition, then those of LanguageCommands
};

// The elements of a whole list, each after alter(element, mode).
template <typename Mode, typename Alter>
std::string writePrintModes(const std::vector<Mode>& modes, Alter alter)
{
    std::string text;
    for (const Mode& mode : modes) {
        PrintModeElement element(mode);
        alter(element, mode);
        element.appendTo(text);
    }
    return text;
}

template <typename Mode>
std::string writePrintModes(const std::vector<Mode>& modes)
{
    return writePrintModes(modes, [](PrintModeElement& /*element*/, const Mode& /*mode*/) {});
}

} // namespace quorel
