// The small printer that a test needs:
//
//     PrinterBuilder()                                           // prints as it is
//     PrinterBuilder("Wide").with(Capability::HasCutter, Flavour::CopiesSupport)
//         .language(TRasterLangID::RTL_VLTRA)
//         .format(interleaved("RGB", TCompressionMethod::Bert))
//         .standardMode({{"qualityId", "Best"}, {"hpglQualityCommandValue", "100"}})
#pragma once

#include "config/model/printer_model.h"
#include "config/readers/config_info_xml.h"
#include "support/raster_formats.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorel::test {

// By their names in the database, with values as they are to stand there. A misspelt name throws.
using Attributes = std::map<std::string, std::string>;

// A printer that is given no source, mode, language or format gets these:
//
//   source    "AutoSelect": every margin 0, from 1 by 1 inch up to 44 by 3600 inches (this one is always there)
//   mode      standardMode()
//   language  PCL3GUI_VLTRA
//   formats   1 interleaved("RGB") and 2 bitPlanes("KCMY"), unencoded, at 600 dpi
//
// It has MediaTypeInPrintModeOptional unless given one of the other two rules, and no other capability or switch.
class PrinterBuilder {
public:
    explicit PrinterBuilder(std::string name = "Test Printer");

    PrinterBuilder& alias(std::string name);
    PrinterBuilder& manufacturer(std::string name); // "Test Works"
    PrinterBuilder& family(std::string name);       // "Test"
    // Shipped disabled: hidden in a .dat database unless the release list names it.
    PrinterBuilder& disabled();

    // Any mix of capabilities and flavour switches. The switches go to every language.
    template <typename... Features>
    PrinterBuilder& with(Features... features)
    {
        (add(features), ...);
        return *this;
    }
    PrinterBuilder& nullCount(uint32_t count);

    // A Roll unless its "type" is given. The id "AutoSelect" changes that source instead of adding one.
    PrinterBuilder& mediaSource(const std::string& id, const Attributes& attributes = {});
    PrinterBuilder& defaultMediaSource(std::string id);
    PrinterBuilder& overspray(int left, int top, int right, int bottom);

    // The attributes are those of Definition and LanguageCommands together, and "ValidRasterFormatIds", without which
    // the mode allows every format. All modes start as media "Plain" (unique id too) at 600 dpi, with no command set.
    // Quality "Normal", for rasters of 75 to 1200 dpi.
    PrinterBuilder& standardMode(const Attributes& attributes = {});
    // Bpp "8", COLOR, Bidir, NORMAL, speed "40", 4 passes, VertResolution 600.
    PrinterBuilder& contoneMode(const Attributes& attributes = {});
    // Bidir, 4 passes, VertResolution 600.
    PrinterBuilder& halftoneMode(const Attributes& attributes = {});

    // The first language is the default. Switches and formats given here are that language's alone.
    PrinterBuilder& language(TRasterLangID id, const std::set<Flavour>& switches = {},
                             const std::vector<CRasterFormat>& formats = {});
    // For every language. Formats get the ids 1, 2, 3... as they are given, here or above.
    PrinterBuilder& format(const CRasterFormat& format);

    // The <Printer> element.
    std::string xml() const;
    // A whole database of this printer, which both readers accept.
    std::string document() const;
    // As a context holds it: through the element reader.
    std::unique_ptr<CConfigInfoXML> load() const;
    _TPrinterModelData record() const;

private:
    using Formats = std::map<int, CRasterFormat>;
    struct Language {
        TRasterLangID id;
        std::set<Flavour> switches;
        Formats formats;
    };
    struct Mode {
        TPrintModeType type;
        Attributes attributes;
    };

    void add(Capability capability) { m_capabilities.insert(capability); }
    void add(Flavour flavour) { m_switches.insert(flavour); }
    PrinterBuilder& addMode(TPrintModeType type, Attributes given, Attributes defaults);
    PrinterBuilder completed() const;

    std::string capabilitiesXml() const;
    std::string modeXml(const Mode& mode) const;
    std::string languageXml(const Language& language) const;

    std::string m_name;
    std::vector<std::string> m_aliases;
    std::string m_manufacturer = "Test Works";
    std::string m_family = "Test";
    bool m_disabled = false;
    std::set<Capability> m_capabilities;
    std::set<Flavour> m_switches;
    uint32_t m_nullCount = 0;
    std::vector<Attributes> m_sources;
    std::string m_defaultSource{kAutoSelectSourceId};
    Attributes m_overspray;
    std::vector<Mode> m_modes;
    std::vector<Language> m_languages;
    Formats m_formats;
    int m_lastFormatId = 0;
};

// Asks for no comment line in a job's stream.
inline constexpr std::string_view kNoComments =
    R"(<Comments libraryVersion="false" printerModel="false" hostNumCPUs="false" hostCPUArchitecture="false" )"
    R"(hostOperatingSystem="false"/>)";

std::string databaseDocument(const std::vector<PrinterBuilder>& printers, std::string_view comments = kNoComments);

// Every printer of a document through the element reader, and its comment settings. Throws when either reader fails.
std::unique_ptr<CConfigInfoXML> loadDatabase(std::string_view document);

} // namespace quorel::test
