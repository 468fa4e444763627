#include "api/reconfigure/platform_variants.h"

#include "api/reconfigure/media_settings_dialects.h"
#include "api/reconfigure/print_mode_element.h"

#include <algorithm>

namespace quorel {
namespace {

template <typename Variant>
std::unique_ptr<CLibraryOperations> make()
{
    return std::make_unique<Variant>();
}

// A printer may have several of the marks: the first counts.
constexpr PlatformVariant kVariants[] = {
    {Capability::HasInkSetSupport, make<CLibraryOperations_Tolm>},
    {Capability::DefaultMaxDetailAndRETOffSupport, make<CLibraryOperations_Vennik>},
    {Capability::HasHalftoneEconoModeOFFSupport, make<CLibraryOperations_Brasko>},
};

} // namespace

const PlatformVariant* findPlatformVariant(const _TCapabilities& printer)
{
    const auto* found =
        std::ranges::find_if(kVariants, [&](const PlatformVariant& variant) { return has(printer, variant.mark); });
    return found != std::end(kVariants) ? found : nullptr;
}

ApiResultCode CLibraryOperations_Brasko::getReconfiguredData(const ReconfigurationRequest& request,
                                                             CXmlDatabaseHandler& database)
{
    constexpr PlatformRules kRules{.className = "CLibraryOperations_Brasko",
                                   .operation = "CLibraryOperations_Brasko::getReconfiguredData"};
    return reconfigure(kRules, request, database);
}

std::string CLibraryOperations_Brasko::writeHalftonePrintModes(const HalftoneModes& modes) const
{
    return writePrintModes(modes, [](PrintModeElement& element, const CPrintModeHalftone& /*mode*/) {
        element.set("econoMode", keywordOf(kSwitchKeywords, TSwitch::Off));
        element.endsLine = false;
    });
}

ApiResultCode CLibraryOperations_Tolm::getReconfiguredData(const ReconfigurationRequest& request,
                                                           CXmlDatabaseHandler& database)
{
    constexpr PlatformRules kRules{.className = "CLibraryOperations_Tolm",
                                   .operation = "CLibraryOperations_Tolm::getReconfiguredData",
                                   .takesStandardModes = false};
    return reconfigure(kRules, request, database);
}

HalftoneModes CLibraryOperations_Tolm::getPrintModeHalftoneInformation(const xmlNode* root,
                                                                       const _TPrinterModelData& printer)
{
    auto dialect =
        halftoneDialect("CLibraryOperations_Tolm::getPrintModeHalftoneInformation", MediumLayout::AttributesOnly);
    addSynonym(dialect.attributes, "ExtendedPM", "Printmode");
    addSynonym(dialect.selectors, "EXTENDED-PM", "printmode");

    ignoreSetting(dialect.attributes, "Bpp");
    dialect.onAnyAttribute = [](CPrintModeHalftone& mode) { mode.Bpp = "1"; };

    ignoreSetting(dialect.selectors, "RET");
    ignoreSetting(dialect.selectors, "MAX-DETAIL");
    dialect.onAnySelectorAttribute = [](CPrintModeHalftone& mode) {
        mode.pjlRETCommandValue = "OFF";
        mode.pjlMaxDetailCommandValue = "OFF";
    };

    dialect.fits = [](const auto& mode, const auto& format, const auto& component) {
        return format.components.size() == mode.inkSet.size() && isHalftoneComponent(mode, component);
    };
    return readPrintModes(dialect, root, printer, m_halftoneMediaUniqueIds);
}

std::string CLibraryOperations_Tolm::writeHalftonePrintModes(const HalftoneModes& modes) const
{
    return writePrintModes(modes, [](PrintModeElement& element, const CPrintModeHalftone& mode) {
        if (mode.passesNumber == 0) {
            element.set("passesNumber", "");
        }
        element.set("inkSet", mode.inkSet);
        element.set("pclMediaTypeCommandValue", "");
        element.set("pclMediaTypeIndexCommandValue", "");
    });
}

ApiResultCode CLibraryOperations_Vennik::getReconfiguredData(const ReconfigurationRequest& request,
                                                             CXmlDatabaseHandler& database)
{
    constexpr PlatformRules kRules{.className = "CLibraryOperations_Vennik",
                                   .operation = "CLibraryOperations_Vennik::getReconfiguredData",
                                   .takesStandardModes = false};
    return reconfigure(kRules, request, database);
}

// It notes no medium either, so the printer keeps all its contone modes.
ContoneModes CLibraryOperations_Vennik::getPrintModeContoneInformation(const xmlNode* /*root*/,
                                                                       const _TPrinterModelData& /*printer*/)
{
    return {};
}

HalftoneModes CLibraryOperations_Vennik::getPrintModeHalftoneInformation(const xmlNode* root,
                                                                         const _TPrinterModelData& printer)
{
    auto dialect =
        halftoneDialect("CLibraryOperations_Vennik::getPrintModeHalftoneInformation", MediumLayout::AttributesOnly);
    addSynonym(dialect.selectors, "PRINT-QUALITY", "PRINTQUALITY");
    addSynonym(dialect.selectors, "EXTRA-PASSES", "EXTRAPASSES");
    return readPrintModes(dialect, root, printer, m_halftoneMediaUniqueIds);
}

} // namespace quorel
