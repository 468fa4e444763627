#pragma once

#include "common/xml/xml_operations.h"
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"

#include <string>
#include <vector>

namespace quorel::test {

inline constexpr const char* kModel = "Test Printer";

// The capabilities that choose a platform variant.
inline constexpr Capability kBrasko = Capability::HasHalftoneEconoModeOFFSupport;
inline constexpr Capability kTolm = Capability::HasInkSetSupport;
inline constexpr Capability kVennik = Capability::DefaultMaxDetailAndRETOffSupport;

inline PrinterBuilder flexiblePrinter(const char* name = kModel)
{
    return PrinterBuilder(name).with(Capability::HasMediaFlexibilityCapacity);
}

// The containers of a medium's print-mode elements.
inline std::string contonePath(const std::string& modes)
{
    return "<supportedPrintmodesContonePath>" + modes + "</supportedPrintmodesContonePath>";
}

inline std::string halftonePath(const std::string& modes)
{
    return "<supportedPrintmodesHalftonePath>" + modes + "</supportedPrintmodesHalftonePath>";
}

inline std::string supportedModes(const std::string& modes)
{
    return "<supportedPrintmodes>" + modes + "</supportedPrintmodes>";
}

// A medium that every reader understands.
inline std::string medium(const std::string& id, const std::string& content)
{
    return "<Medium MediaKey='" + id + "' shortName='" + id + "'><Vendor>Any</Vendor>" + content + "</Medium>";
}

inline std::string media(const std::string& content)
{
    return "<Media>" + content + "</Media>";
}

class ReconfigureFixture : public LibraryFixture {
protected:
    // Gives `context` a fresh database of that printer.
    void use(const PrinterBuilder& printer)
    {
        folder.write("quorel.dat", datImageOf(printer.document()));
        ASSERT_EQ(DeleteContext(&context), TAVRIN_OK);
        context = newContext("1", kModel);
    }

    ApiResultCode reconfigure(const std::string& document, ReconfigurationMode mode) const
    {
        return ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context(kModel, document.c_str(), 0, mode, context);
    }

    bool hasActiveFile() const { return folder.has(kActiveFile); }
    std::string activeDocument() const { return documentOf(folder.read(kActiveFile)); }

    // For each PrintMode of the active file, the values of the named attributes and elements with "|" between them.
    // A name of LanguageCommands may lack its "CommandValue".
    std::vector<std::string> written(const std::vector<std::string>& names) const
    {
        const XmlDocument document = CXmlOperations::parseXmlMemory(activeDocument());
        const xmlNode* printer = firstChildElementOf(firstChildElementOf(document.root()));
        std::vector<std::string> lines;
        for (const xmlNode* mode : childElementsOf(CXmlOperations::findChildNode(printer, "PrintModes"))) {
            std::string line;
            for (const std::string& name : names) {
                line += '|' + valueIn(mode, name);
            }
            lines.push_back(line.substr(1));
        }
        return lines;
    }

    ContextHandle context = nullptr;

private:
    static constexpr const char* kActiveFile = "Test Printer_1_quorel_active.dat";

    static std::string valueIn(const xmlNode* mode, const std::string& name)
    {
        if (name == "type") {
            return textOf(firstAttributeOf(mode)->next);
        }
        for (const xmlNode* child : childElementsOf(mode)) {
            if (nameOf(child) == name) {
                return orEmpty(textOf(child));
            }
            for (const xmlAttr* attribute : attributesOf(child)) {
                if (nameOf(attribute) == name || nameOf(attribute) == name + "CommandValue") {
                    return textOf(attribute);
                }
            }
        }
        return "-";
    }
};

} // namespace quorel::test
