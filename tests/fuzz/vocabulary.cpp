/*
 * Supplies the words with which texts are changed. Some groups are gathered from the library's own
 * tables of capabilities, languages and compression methods, so they follow those tables, and the
 * rest are written out here. Both lists are built at the first call and then kept, so callers may
 * hold pointers to the groups and views of the words.
 */
#include "fuzz/vocabulary.h"

#include "config/capabilities/capability.h"
#include "config/model/raster_language.h"

namespace quorel::test {
namespace {

// Takes any table whose entries have a `word`. The views are not copies, so the table has to
// outlive them.
template <typename Table>
Words wordsOf(const Table& keywords)
{
    Words words;
    for (const auto& keyword : keywords) {
        words.push_back(keyword.word);
    }
    return words;
}

} // namespace

const Words& switchNames()
{
    static const Words kNames = [] {
        // These two stand in neither of the tables gathered below.
        Words names = {kNullSequenceElement, "Korrin"};
        for (const auto rows : {allCapabilityRows(), rowsOf(CapabilitySet::RasterLangFlavour)}) {
            for (const CapabilityRow& row : rows) {
                names.push_back(row.element);
            }
        }
        return names;
    }();
    return kNames;
}

std::span<const Words> vocabulary()
{
    // A word may be in several groups, and can then be exchanged for a word of any of them:
    // "Normal" stands among the qualities as well as among the margins. Spellings in capitals have
    // groups of their own, so "Draft" becomes "Best" but not "HIGH". In the last group a letter
    // stands once for each bit of its channel, as in the 24 letters of "RRRRRRRRGGGGGGGGBBBBBBBB".
    static const Words kGroups[] = {
        switchNames(),
        wordsOf(kRasterLangKeywords),
        wordsOf(kCompressionMethodKeywords),
        {"Rows", "RasterEnd", "PageEnd", "Preview", "JobFlush", "JobEnd", "JobAbort"},
        {"true", "false"},
        {"On", "Off"},
        {"Standard", "Contone", "Halftone"},
        {"TPrintModeStandard", "TPrintModeContone", "TPrintModeHalftone"},
        {"Plain", "any", "RasterLanguageGenericMedia", "1004", "7"},
        {"Draft", "Fast", "Normal", "Best", "High", "Marvelous", "AutoSelect"},
        {"FAST", "DRAFT", "NORMAL", "HIGH", "MARVELOUS", "AUTOSELECT"},
        {"COLOR", "GRAYSCALE", "TRUEBLACK", "BLACKANDWHITE"},
        {"Unidir", "Bidir"},
        {"low", "high"},
        {"FullPage", "EconoMode", "On"},
        {"AutoSelect", "Roll", "Sheet"},
        {"Small", "Normal", "Extended", "NoMargins", "UserDefined"},
        {"Excluded", "Included", "OverSize", "Autofit", "Crop"},
        {"None", "Document", "Project"},
        {"Direct", "Reverse"},
        {"Print", "Hold", "LoadMedia"},
        {"Bin", "Folder", "Stacker", "Generic", "HighCapacityStacker"},
        {"User", "Standard"},
        {"Color", "GrayscaleComposite", "GrayscaleBlackAndGrayInkOnly", "BlackAndWhite", "Grayscale"},
        {"sRGB", "DeviceRGB", "AdobeRGB"},
        {"FullArea", "InkedArea"},
        {"RIP", "Driver", "Scanner"},
        {"Public", "Delete", "Personal", "Pin"},
        {"Disable", "Center", "Keep_Left", "Keep_Right", "Align_To_Platten"},
        {"Left", "Right", "Both"},
        {"Regular", "CMYKToRGBTransform"},
        {"MAX-DETAIL", "ECONOMODE", "ECONOFAST", "EXTENDED-PM", "PRINT-QUALITY", "PRINTQUALITY", "RET",
         "UNIDIRECTIONAL", "EXTRA-PASSES", "EXTRAPASSES", "EFFICIENCYMODE", "INKDENSITY", "GLOSS-ENHANCHER"},
        {"RGB", "BGR", "BGRX", "XRGB", "CMYK", "KCMY", "KCMYW", "KCMYcm", "K"},
        {"K",
         "C",
         "M",
         "Y",
         "W",
         "c",
         "m",
         "X",
         "KK",
         "CC",
         "I",
         "II",
         "III",
         "IIII",
         "KKKKKKKK",
         "RRRRRRRRGGGGGGGGBBBBBBBB",
         "BBBBBBBBGGGGGGGGRRRRRRRR",
         "BBBBBBBBGGGGGGGGRRRRRRRRXXXXXXXX",
         "XXXXXXXXRRRRRRRRGGGGGGGGBBBBBBBB",
         "CCCCCCCCMMMMMMMMYYYYYYYYKKKKKKKK",
         "KKKKKKKKCCCCCCCCMMMMMMMMYYYYYYYY"},
    };
    return kGroups;
}

} // namespace quorel::test
