// Which attribute of the configuration document fills which field. The document reader goes down each table and
// stops at the first fault, so the order of the rows decides what it complains of.
#pragma once

#include "config/readers/attribute.h"
#include "config/readers/config_info.h"
#include "config/readers/document_names.h"

namespace quorel {

// Each row pairs a name with a pointer to a bool member, so a loop over the table can set
// info.*field without naming the fields. The rows are plain Keyword pairs, unlike the Attribute
// rows further down: they carry neither a complaint nor a capability. A further switch needs its
// member in IConfigInfo and one row here.
inline constexpr Keyword<bool IConfigInfo::*> kCommentSwitchAttributes[] = {
    {"libraryVersion", &IConfigInfo::m_bLibraryVersion},
    {"printerModel", &IConfigInfo::m_bPrinterModel},
    {"hostNumCPUs", &IConfigInfo::m_bHostNumCPUs},
    {"hostCPUArchitecture", &IConfigInfo::m_bHostCPUArchitecture},
    {"hostOperatingSystem", &IConfigInfo::m_bHostOperatingSystem},
};

// The children of a Printer, in the order in which they are written back, and where their texts are kept.
inline constexpr Keyword<std::string _TPrinterModelData::*> kKeptElements[] = {
    {tag::kModel, &_TPrinterModelData::modelXml},
    {tag::kManufacturer, &_TPrinterModelData::manufacturerXml},
    {tag::kFamily, &_TPrinterModelData::familyXml},
    {tag::kCapabilities, &_TPrinterModelData::capabilitiesXml},
    {tag::kMediaSources, &_TPrinterModelData::mediaSourcesXml},
    {tag::kOverspray, &_TPrinterModelData::oversprayXml},
    {tag::kPrintModes, &_TPrinterModelData::printModesXml},
    {tag::kRasterLangs, &_TPrinterModelData::rasterLangsXml},
};

// The strict reader goes through this table first for a media source, then through the margins and
// then the sizes, so a missing id ends the source before its type is looked at. It uses a row's
// complaint only where the field is an enum; a missing or unreadable value of another kind fails
// without a message. The maximum width is read here without conversion into maxWidthAsGiven, and a
// second time through kMediaSizeAttributes, where it becomes a length.
inline constexpr Attribute<_TMediaSourceData> kMediaSourceAttributes[] = {
    {attr::kId, &_TMediaSourceData::id},
    {attr::kType, &_TMediaSourceData::type, {"Bad media source type"}},
    {attr::kMaxWidth, &_TMediaSourceData::maxWidthAsGiven},
    {"pjlMediaSourceCommandValue", &_TMediaSourceData::pjlMediaSourceCommandValue},
    {"pclMediaSourceCommandValue", &_TMediaSourceData::pclMediaSourceCommandValue},
};

// The next three tables hold lengths: tenths of a millimetre in the document, 1/9600 inch in the record.
inline constexpr Keyword<int32_t _TMediaSourceData::*> kMarginAttributes[] = {
    {"margin_small_left", &_TMediaSourceData::marginsSmallLeft},
    {"margin_small_top", &_TMediaSourceData::marginsSmallTop},
    {"margin_small_right", &_TMediaSourceData::marginsSmallRight},
    {"margin_small_bottom", &_TMediaSourceData::marginsSmallBottom},
    {"margin_normal_left", &_TMediaSourceData::marginsNormalLeft},
    {"margin_normal_top", &_TMediaSourceData::marginsNormalTop},
    {"margin_normal_right", &_TMediaSourceData::marginsNormalRight},
    {"margin_normal_bottom", &_TMediaSourceData::marginsNormalBottom},
    {"margin_extended_left", &_TMediaSourceData::marginsExtendedLeft},
    {"margin_extended_top", &_TMediaSourceData::marginsExtendedTop},
    {"margin_extended_right", &_TMediaSourceData::marginsExtendedRight},
    {"margin_extended_bottom", &_TMediaSourceData::marginsExtendedBottom},
};

// These fields are unsigned while the margins are signed, and a pointer to member has one fixed
// type, so the two cannot share a table. The strict reader's readLengths is a template over that
// type and takes both. maxWidth appears here as well as in kMediaSourceAttributes: a document
// value of 2540 stays 2540 tenths there and becomes 96000 units here, so a renamed attribute has
// to change for both, which the shared attr::kMaxWidth sees to.
inline constexpr Keyword<uint32_t _TMediaSourceData::*> kMediaSizeAttributes[] = {
    {"minWidth", &_TMediaSourceData::minWidth},
    {"minLength", &_TMediaSourceData::minLength},
    {attr::kMaxWidth, &_TMediaSourceData::maxWidth},
    {"maxLength", &_TMediaSourceData::maxLength},
};

// The fields have 16 bits, so the strict reader does not send them through readLengths. It parses
// each value as a signed 32-bit number and passes it to oversprayFromTenthsMm, which turns a
// negative value into 0 and one too large into 65535 instead of letting it wrap. No row depends on
// a capability, so a document must give all four edges.
inline constexpr Keyword<uint16_t _TOverspray::*> kOversprayAttributes[] = {
    {"left", &_TOverspray::left},
    {"top", &_TOverspray::top},
    {"right", &_TOverspray::right},
    {"bottom", &_TOverspray::bottom},
};

// clang-format off
inline constexpr Attribute<CPrintModeStandard> kStandardDefinition[] = {
    {attr::kMediaTypeId,    &CPrintModeStandard::mediaTypeId},
    {"mediaTypeUniqueId",   &CPrintModeStandard::mediaTypeUniqueId},
    {"qualityId",           &CPrintModeStandard::qualityId},
    {"extraPasses",         &CPrintModeStandard::extraPasses,   {"Bad extra passes in standard print mode"}},
    {"glossEnhancer",       &CPrintModeStandard::glossEnhancer, {"Bad gloss enhancer in standard print mode"}},
    {"econoMode",           &CPrintModeStandard::econoMode,     {"Bad econo mode in standard print mode"}},
    {"extendedPM",          &CPrintModeStandard::extendedPM},
    {"minRasterResolution", &CPrintModeStandard::minRasterResolution},
    {"maxRasterResolution", &CPrintModeStandard::maxRasterResolution},
    {"printerResolution",   &CPrintModeStandard::printerResolution},
};

// Two rows name a capability. On a printer without it the strict reader skips the row, and the
// field keeps its initial value; with it, a missing attribute refuses the mode. The capabilities
// must therefore be read before the print modes. Where a row has two complaints, they differ only
// in letter case, and the strict reader logs the one in byDocumentReader. It looks for missing
// attributes over the whole table before it reads a value, so the row order decides only which bad
// value is reported.
inline constexpr Attribute<CPrintModeContone> kContoneDefinition[] = {
    {attr::kMediaTypeId,    &CPrintModeContone::mediaTypeId},
    {"mediaTypeUniqueId",   &CPrintModeContone::mediaTypeUniqueId},
    {"EfficiencyMode",      &CPrintModeContone::EfficiencyMode, {"Bad Efficiency mode in Contone print mode",
                                                                 "Bad Efficiency Mode in Contone print mode"},
                                                                Capability::HasEfficiencyMode},
    {"direction",           &CPrintModeContone::direction,      {"Bad Direction in Contone print mode",
                                                                 "Bad direction in Contone print mode"}},
    {"color",               &CPrintModeContone::color,          {"Bad Color in Contone print mode",
                                                                 "Bad color in Contone print mode"}},
    {"printQuality",        &CPrintModeContone::printQuality,   {"Bad Print Quality in Contone print mode"}},
    {"econoMode",           &CPrintModeContone::econoMode,      {"Bad econo mode in Contone print mode"}},
    {"Bpp",                 &CPrintModeContone::Bpp},
    {"VertResolution",      &CPrintModeContone::VertResolution},
    {"passesNumber",        &CPrintModeContone::passesNumber},
    {"speed",               &CPrintModeContone::speed},
    {"printerResolution",   &CPrintModeContone::printerResolution},
    {"InkDensity",          &CPrintModeContone::InkDensity,     {}, Capability::HasInkdensity},
};

// No row names a capability here, so a halftone mode needs them all on whatever printer. The order
// shows when several values are bad: with an unknown word in both direction and econoMode, the
// strict reader logs the complaint about direction and never gets to econoMode. addPrintMode hands
// this table out together with the shorter kLanguageCommands.
inline constexpr Attribute<CPrintModeHalftone> kHalftoneDefinition[] = {
    {attr::kMediaTypeId,    &CPrintModeHalftone::mediaTypeId},
    {"mediaTypeUniqueId",   &CPrintModeHalftone::mediaTypeUniqueId},
    {"passesNumber",        &CPrintModeHalftone::passesNumber},
    {"direction",           &CPrintModeHalftone::direction,     {"Bad Direction in Halftone print mode",
                                                                 "Bad direction in halftone print mode"}},
    {"extraPasses",         &CPrintModeHalftone::extraPasses,   {"Bad extra passes in Halftone print mode",
                                                                 "Bad extra passes in halftone print mode"}},
    {"glossEnhancer",       &CPrintModeHalftone::glossEnhancer, {"Bad gloss enhancer in Halftone print mode",
                                                                 "Bad gloss enhancer in halftone print mode"}},
    {"econoMode",           &CPrintModeHalftone::econoMode,     {"Bad econo mode in Halftone print mode",
                                                                 "Bad econo mode in halftone print mode"}},
    {"extendedPM",          &CPrintModeHalftone::extendedPM},
    {"printerResolution",   &CPrintModeHalftone::printerResolution},
    {"Bpp",                 &CPrintModeHalftone::Bpp},
    {"InkLevel",            &CPrintModeHalftone::InkLevel},
    {"VertResolution",      &CPrintModeHalftone::VertResolution},
    {"speed",               &CPrintModeHalftone::speed},
    {"inkSet",              &CPrintModeHalftone::inkSet},
};

// The rows point into CPrintMode, the part that the three kinds of mode have in common, so one
// table type serves them all. The last two rows must stay last: kLanguageCommands is a view of
// this same array that leaves out two rows by count, 15 of the 17. A command for every kind of
// mode goes in before them; one for contone alone would also need that count changed. Those two
// name the same capabilities as EfficiencyMode and InkDensity in kContoneDefinition, so a setting
// and its command are required together.
inline constexpr Attribute<CPrintMode> kContoneLanguageCommands[] = {
    {"pjlMediaTypeCommandValue",       &CPrintMode::pjlMediaTypeCommandValue},
    {"pjlMediaTypeIndexCommandValue",  &CPrintMode::pjlMediaTypeIndexCommandValue},
    {"pclMediaTypeCommandValue",       &CPrintMode::pclMediaTypeCommandValue},
    {"pclMediaTypeIndexCommandValue",  &CPrintMode::pclMediaTypeIndexCommandValue},
    {"hpglQualityCommandValue",        &CPrintMode::hpglQualityCommandValue},
    {"pclQualityCommandValue",         &CPrintMode::pclQualityCommandValue},
    {"pjlMaxDetailCommandValue",       &CPrintMode::pjlMaxDetailCommandValue},
    {"pjlRETCommandValue",             &CPrintMode::pjlRETCommandValue},
    {"pjlExtraPassesCommandValue",     &CPrintMode::pjlExtraPassesCommandValue},
    {"pjlGlossEnhancerCommandValue",   &CPrintMode::pjlGlossEnhancerCommandValue},
    {"pjlEconoModeCommandValue",       &CPrintMode::pjlEconoModeCommandValue},
    {"pjlUnidirectionalCommandValue",  &CPrintMode::pjlUnidirectionalCommandValue},
    {"pclUnidirectionalCommandValue",  &CPrintMode::pclUnidirectionalCommandValue},
    {"hpglUnidirectionalCommandValue", &CPrintMode::hpglUnidirectionalCommandValue},
    {"pjlExtendedPMCommandValue",      &CPrintMode::pjlExtendedPMCommandValue},
    {"pjlEfficiencyModeCommandValue",  &CPrintMode::pjlEfficiencyModeCommandValue, {}, Capability::HasEfficiencyMode},
    {"pjlInkDensityCommandValue",      &CPrintMode::pjlInkDensityCommandValue,     {}, Capability::HasInkdensity},
};
// clang-format on

// Standard and halftone modes lack the last two.
inline constexpr AttributeTable<CPrintMode> kLanguageCommands{std::begin(kContoneLanguageCommands),
                                                              std::end(kContoneLanguageCommands) - 2};

// Of a RasterFormat. The method comes first; the thresholds count for Kovra and Kovra2 only.
inline constexpr Attribute<_TRasterCompressionData> kCompressionAttributes[] = {
    {"compressionMethodToUse", &_TRasterCompressionData::method, {"Bad compression method"}},
    {"filterThresholdMin", &_TRasterCompressionData::filterThresholdMin},
    {"filterThresholdMax", &_TRasterCompressionData::filterThresholdMax},
};

} // namespace quorel
