/*
 * Prints with what the printer itself claims to support. For each raster language the PrinterInfo
 * document is fetched and parsed, its last print modes are picked, and each is turned into the
 * settings of one job with a page for each of the mode's last formats. The nodes point into the
 * parsed document, which has to outlive the jobs made from them.
 */
#include "fuzz/offered_jobs.h"

#include "common/xml/xml_escape.h"
#include "common/xml/xml_input.h"
#include "common/xml/xml_operations.h"
#include "fuzz/host_job.h"
#include "fuzz/targets.h"

#include <algorithm>

namespace quorel::test {
namespace {

constexpr size_t kMostTried = 3; // of a language's modes, and of a mode's formats
constexpr uint32_t kWidth = 75;
constexpr uint32_t kHeight = 6;
// Used for both sides of the page, except with RASTER_OSTREL, whose pages have the raster's own 75
// by 6.
constexpr uint32_t kPageSize = 3 * 9600;

using Nodes = std::vector<const xmlNode*>;

// The last ones, because a reconfiguration adds its modes at the end.
Nodes lastFew(const Nodes& nodes)
{
    // The minimum keeps a list shorter than three from being read before its beginning.
    return {nodes.end() - static_cast<ptrdiff_t>(std::min(nodes.size(), kMostTried)), nodes.end()};
}

// Relies on a list being named after its items with an "s": the PrintMode elements are looked for
// in PrintModes.
Nodes listIn(const xmlNode* root, const std::string& item)
{
    return CXmlOperations::findChildNodes(CXmlOperations::findChildNode(root, item + 's'), item);
}

Nodes formatsOf(const xmlNode* mode, const xmlNode* root)
{
    // The commas around the list and around each id make the search match whole ids: ",1," is not
    // found in ",12,".
    const std::string ids = formatText(",%s,", textOf(CXmlOperations::findChildNode(mode, "ValidRasterFormatIds")));
    Nodes formats = listIn(root, "RasterFormat");
    std::erase_if(formats, [&](const xmlNode* format) {
        return ids.find(formatText(",%s,", textOf(CXmlOperations::findAttribute(format, "id")))) == std::string::npos;
    });
    return formats;
}

std::string settingsFor(const HostContext& context, TRasterLangID language, const xmlNode* mode)
{
    std::string request = dumpNode(mode);
    // The last "<" begins the mode's end tag, so the element becomes the mode's last child.
    request.insert(request.rfind('<'), "<WhiteInk>Off</WhiteInk>");
    return "<PrinterModel>" + escapeXml(context.model(), XmlPlace::Text) + "</PrinterModel><RasterLang>" +
           std::string(keywordOf(kRasterLangKeywords, language)) + "</RasterLang>" + request +
           "<CompressionControl>50</CompressionControl>";
}

// A page to each format.
bool print(const HostContext& context, TRasterLangID language, const xmlNode* mode, const Nodes& formats, bool aborts)
{
    // Five rows, with the text written three times from byte 1 on in the first and a byte further
    // right in each later one.
    static const Statement kRows{"Rows", {"5", "1", "3"}, "ink and paper"};
    static const std::string kPalette = "<Palette type='RGB'><Entry index='0' R='255' G='255' B='255'/>"
                                        "<Entry index='1' R='0' G='0' B='0'/></Palette>";
    const bool inPixels = language == TRasterLangID::RASTER_OSTREL;

    HostJob job(context, language, {}, settingsFor(context, language, mode));
    for (const xmlNode* format : formats) {
        job.pageStart(formatText("<PageInfo><Width>%u</Width><Height>%u</Height></PageInfo>",
                                 inPixels ? kWidth : kPageSize, inPixels ? kHeight : kPageSize));
        job.rasterStart({dumpNode(format), kPalette, 0, 1, kWidth, kHeight, kWidth, kHeight});
        job.rows(kRows);
        job.rasterEnd();
        job.pageEnd();
    }
    aborts ? job.abort() : job.end();
    return job.wentWell();
}

} // namespace

bool printWhatIsOffered(const HostContext& context)
{
    bool wentWell = false;
    for (const auto& [name, language] : kRasterLangKeywords) {
        // One language is asked for whether the printer has it or not.
        if (context.printer().findRasterLang(language) == nullptr && language != TRasterLangID::PCL3GUI_VLTRA) {
            continue;
        }
        context.printerInfo(language);
        const XmlDocument offer = readXmlText(context.printerInfoDocument(language));
        promise(offer.root() != nullptr, "the PrinterInfo document is well-formed");

        const Nodes modes = lastFew(listIn(offer.root(), "PrintMode"));
        for (const xmlNode* mode : modes) {
            // The job of the first mode picked is aborted after its pages, and the others end
            // normally. The |= does not short-circuit, so later jobs are printed even after one
            // went well.
            wentWell |= print(context, language, mode, lastFew(formatsOf(mode, offer.root())), mode == modes.front());
        }
    }
    return wentWell;
}

} // namespace quorel::test
