/*
 * Builds the XML ticket of one job in memory and returns it as a string; nothing is sent from
 * here. JobTicketXML opens the root element and hands the same Ticket to four functions in turn,
 * each of which adds its own sections. Ticket keeps the open elements on a stack, which gives both
 * the indentation and the name for the next end tag, so each open needs its close and the sections
 * appear in the order of the calls.
 */
#include "pdls/drivers/job_ticket.h"

#include "common/platform/clock.h"
#include "common/platform/process.h"
#include "common/xml/xml_escape.h"
#include "pdls/ostrel/ostrel_context.h"

#include <array>
#include <charconv>

namespace quorel {
namespace {

using Page = _TOstrelRasterLangConfig;

// One element to a line, indented by tabs.
class Ticket {
public:
    void open(std::string_view name, const std::string& attributes = "")
    {
        line(startTag(name, attributes));
        // Pushed after the start tag is written, so that the tag stands at its parent's depth.
        // Only a view of the name is kept: its characters must last until close, as those of a
        // literal do.
        m_open.push_back(name);
    }

    void close()
    {
        // Needs an open element, since back() of an empty vector is undefined. The pop comes
        // before the end tag is written, which gives it the same indentation as its start tag.
        const std::string_view name = m_open.back();
        m_open.pop_back();
        line(endTag(name));
    }

    void text(std::string_view name, std::string_view value) { element(name, escapeXml(value, XmlPlace::Text)); }
    // For the names that the job keeps with their entities encoded.
    void storedText(std::string_view name, std::string_view value)
    {
        // Plain escaping would encode the ampersand of a stored entity a second time.
        element(name, escapeXmlOnce(value, XmlPlace::Text));
    }
    void number(std::string_view name, int64_t value) { element(name, std::to_string(value)); }

    // Cut to tenths, and printed with two decimals from single precision.
    void millimetres(std::string_view name, uint64_t pixels, uint32_t resolution)
    {
        // The integer division does the cutting: with 254 tenths to the inch, 1000 pixels at 600
        // dpi are 254000 / 600 = 423 tenths, printed as 42.30. The resolution must not be zero.
        const uint64_t tenths = pixels * kTenthsMmPerInch / resolution;
        const auto value = static_cast<float>(static_cast<double>(tenths) / 10);
        std::array<char, 32> digits{};
        // to_chars writes no terminator. The last byte is held back and stays zero, so that
        // element can take the digits as a C string.
        std::to_chars(digits.data(), &digits.back(), value, std::chars_format::fixed, 2);
        element(name, digits.data(), R"( units="mm")");
    }

    std::string take() { return std::move(m_text); }

private:
    static std::string startTag(std::string_view name, const std::string& attributes)
    {
        return "<" + std::string(name) + attributes + ">";
    }
    static std::string endTag(std::string_view name) { return "</" + std::string(name) + ">"; }

    void element(std::string_view name, const std::string& content, const std::string& attributes = "")
    {
        line(startTag(name, attributes) + content + endTag(name));
    }
    void line(const std::string& markup) { m_text.append(m_open.size(), '\t').append(markup).push_back('\n'); }

    std::string m_text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    std::vector<std::string_view> m_open;
};

// Kept once it is known, since the answer may come from a directory server.
std::string userName()
{
    static std::optional<std::string> name;
    // Only a name that was found is kept. After a failed lookup this ticket gets an empty name and
    // the next one asks again.
    if (!name) {
        name = platform::userName();
    }
    return name.value_or("");
}

void writeAccountingInfo(Ticket& ticket, const Accounting& accounting, std::string_view jobName)
{
    ticket.open("AccountingInfo");
    ticket.text("JobUUID", accounting.jobUuid);
    ticket.text("AccountableUserName", accounting.accountableUserName);
    ticket.text("AccountID", accounting.accountId);
    ticket.text("Application", accounting.applicationId);
    ticket.text("ApplicationVersion", accounting.applicationVersion);
    ticket.text("UserDefined", accounting.userDefined);
    ticket.storedText("JobName", jobName);
    ticket.text("UserName", userName());
    ticket.text("TimeStamp", platform::formatTime("%Y%m%d%H%M%S", platform::localTimeNow()));
    ticket.close();
}

void writePrintModeAndMedia(Ticket& ticket, const Page& page, const InkSettings& inks)
{
    ticket.open("PrintModeInfo");
    ticket.number("HorizontalResolution", page.m_horizontalResolution);
    ticket.number("VerticalResolution", page.m_verticalResolution);
    ticket.text("PrintMode", page.m_extendedPM);
    ticket.text("InkSet", inks.m_inkSet);
    ticket.close();

    ticket.open("MediaManagementInfo");
    ticket.storedText("MediaKey", page.m_mediaKey);
    ticket.storedText("MediaName", page.m_mediaName);
    ticket.close();
}

void writeJobLayout(Ticket& ticket, const Page& page)
{
    const uint32_t resolution = page.m_horizontalResolution;
    // Every margin type but UserDefined is reported as Normal.
    const char* marginsType = page.m_marginType == MarginType::UserDefined ? "UserDefined" : "Normal";
    ticket.open("JobLayout");
    // All four margins, top and bottom too, are counted in dots of the horizontal resolution,
    // which the units attribute names.
    ticket.open("Margin", formatText(R"( marginsType="%s" units="%udpi")", marginsType, resolution));
    ticket.number("Left", LengthToDots(page.m_marginLeft, resolution));
    ticket.number("Right", LengthToDots(page.m_marginRight, resolution));
    ticket.number("Top", LengthToDots(page.m_marginTop, resolution));
    ticket.number("Bottom", LengthToDots(page.m_marginBottom, resolution));
    ticket.close();
    ticket.number("Copies", page.m_copies);
    ticket.close();
}

void writeRasterInfo(Ticket& ticket, const Page& page, const InkSettings& inks, uint32_t planeCount)
{
    // Both width elements come from the packed width and not from m_pageWidth itself, so pixels
    // and millimetres describe the same row.
    const int64_t width = packedWidthOf(page.m_pageWidth);
    ticket.open("RasterInfo");
    ticket.text("Plane", inksOfPlanes(planeCount));
    ticket.number("NumberOfPlanes", planeCount);
    ticket.text("Bpp", page.m_bpp);
    ticket.text("WhiteInk", inks.m_whiteInk);
    ticket.number("WidthInPixels", width);
    ticket.number("LengthInPixels", page.m_pageHeight);
    ticket.millimetres("Width", width, page.m_horizontalResolution);
    // The printers take the length at the horizontal resolution too.
    ticket.millimetres("Length", page.m_pageHeight, page.m_horizontalResolution);
    ticket.close();
}

} // namespace

std::string JobTicketXML(const Page& page, std::string_view jobName, uint32_t planeCount)
{
    // A page without ink settings or accounting still gets all the elements, filled from
    // default-made objects.
    const InkSettings inks = page.m_pInkSettings != nullptr ? *page.m_pInkSettings : InkSettings();
    Ticket ticket;
    ticket.open("PrintJobSetting");
    writeAccountingInfo(ticket, page.m_pAccounting != nullptr ? *page.m_pAccounting : Accounting(), jobName);
    writePrintModeAndMedia(ticket, page, inks);
    writeJobLayout(ticket, page);
    writeRasterInfo(ticket, page, inks, planeCount);
    ticket.close();
    return ticket.take();
}

} // namespace quorel
