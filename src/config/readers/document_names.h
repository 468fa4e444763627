// The names in a printer configuration document, less those that stand in the tables of record_attributes.h and
// capability_list.h. data/quorel.xml shows them all in place.
#pragma once

#include <string_view>

namespace quorel::tag {

inline constexpr std::string_view kConfiguration = "Configuration";
inline constexpr std::string_view kPrinterNonSpecific = "PrinterNonSpecific";
inline constexpr std::string_view kComments = "Comments";
inline constexpr std::string_view kComment = "Comment";
inline constexpr std::string_view kPrinterSpecific = "PrinterSpecific";
inline constexpr std::string_view kPrinter = "Printer";
inline constexpr std::string_view kModel = "Model";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kAlias = "Alias";
inline constexpr std::string_view kManufacturer = "Manufacturer";
inline constexpr std::string_view kFamily = "Family";
inline constexpr std::string_view kCapabilities = "Capabilities";
inline constexpr std::string_view kMediaSources = "MediaSources";
inline constexpr std::string_view kMediaSource = "MediaSource";
inline constexpr std::string_view kOverspray = "Overspray";
inline constexpr std::string_view kPrintModes = "PrintModes";
inline constexpr std::string_view kPrintMode = "PrintMode";
inline constexpr std::string_view kDefinition = "Definition";
inline constexpr std::string_view kValidRasterFormatIds = "ValidRasterFormatIds";
inline constexpr std::string_view kLanguageCommands = "LanguageCommands";
inline constexpr std::string_view kRasterLangs = "RasterLangs";
inline constexpr std::string_view kRasterLang = "RasterLang";
inline constexpr std::string_view kFlavourSwitchers = "FlavourSwitchers";
inline constexpr std::string_view kRasterFormats = "RasterFormats";
inline constexpr std::string_view kRasterFormat = "RasterFormat";
inline constexpr std::string_view kPlane = "Plane";

} // namespace quorel::tag

namespace quorel::attr {

inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kType = "type";
inline constexpr std::string_view kValue = "value";
inline constexpr std::string_view kDefault = "default";
inline constexpr std::string_view kMaxWidth = "maxWidth";
inline constexpr std::string_view kMediaTypeId = "mediaTypeId";
inline constexpr std::string_view kAlignment = "alignment";
inline constexpr std::string_view kOrder = "order";
inline constexpr std::string_view kHres = "hres";
inline constexpr std::string_view kVres = "vres";
inline constexpr std::string_view kLayout = "layout";

} // namespace quorel::attr
