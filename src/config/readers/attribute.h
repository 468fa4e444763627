// An attribute of the configuration document, tied to the field of a record that it fills.
#pragma once

#include "config/model/printer_model.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace quorel {

// The two readers of CConfigInfoXML.
enum class Reader { Element, Document };

// What is logged for a word that a keyword attribute does not take. The readers' wording often differs.
struct Complaint {
    const char* byElementReader = nullptr;
    const char* byDocumentReader = byElementReader;
};

template <typename Record>
struct Attribute {
    template <typename... Values>
    using FieldOf = std::variant<Values Record::*...>;

    std::string_view name;
    FieldOf<std::string, int32_t, uint32_t, TMediaSourceType, TCompressionMethod, TSwitch, TGlossEnhancer, TDirection,
            TInkLevel, TColor, TPrintQuality>
        field;
    Complaint complaint{};
    // The document reader passes the attribute over on a printer without this.
    std::optional<Capability> onlyWith{};
};

template <typename Record>
using AttributeTable = std::span<const Attribute<Record>>;

// The row of a name in any letter case, or null.
template <typename Table>
auto* findAttribute(const Table& table, std::string_view name)
{
    const auto row = std::ranges::find_if(table, [&](const auto& each) { return equalsIgnoringCase(each.name, name); });
    return row != std::end(table) ? &*row : nullptr;
}

// The words of each type of keyword field.
// clang-format off
constexpr auto& keywordsFor(TMediaSourceType)   { return kMediaSourceTypeKeywords; }
constexpr auto& keywordsFor(TCompressionMethod) { return kCompressionMethodKeywords; }
constexpr auto& keywordsFor(TSwitch)            { return kSwitchKeywords; }
constexpr auto& keywordsFor(TGlossEnhancer)     { return kGlossEnhancerKeywords; }
constexpr auto& keywordsFor(TDirection)         { return kDirectionKeywords; }
constexpr auto& keywordsFor(TInkLevel)          { return kInkLevelKeywords; }
constexpr auto& keywordsFor(TColor)             { return kColorKeywords; }
constexpr auto& keywordsFor(TPrintQuality)      { return kPrintQualityKeywords; }
// clang-format on

// Sets a keyword field of a Record. False, with the field left alone, for a word that this reader refuses there.
template <typename Record, typename Code>
bool readKeyword(std::string_view word, Code& field, [[maybe_unused]] Reader reader)
{
    std::optional<Code> code = findKeyword(keywordsFor(field), word);
    if constexpr (std::is_same_v<Code, TInkLevel>) {
        code = code.value_or(TInkLevel::NotGiven);
    } else if constexpr (std::is_same_v<Code, TGlossEnhancer>) {
        const bool inStandardModes = code != TGlossEnhancer::On;
        const bool inHalftoneModes =
            reader == Reader::Element || (code != TGlossEnhancer::EconoMode && code != TGlossEnhancer::FullPage);
        if (!(std::is_same_v<Record, CPrintModeStandard> ? inStandardModes : inHalftoneModes)) {
            return false;
        }
    }
    field = code.value_or(field);
    return code.has_value();
}

// The field as an attribute's value, not yet escaped. Numbers are signed, as the element reader takes them.
template <typename Record>
std::string attributeValue(const Attribute<Record>& attribute, const std::type_identity_t<Record>& record)
{
    const auto toText = [&]<typename Value>(Value Record::*field) {
        if constexpr (std::is_enum_v<Value>) {
            return std::string(keywordOf(keywordsFor(record.*field), record.*field));
        } else if constexpr (std::is_integral_v<Value>) {
            return std::to_string(static_cast<int32_t>(record.*field));
        } else {
            return record.*field;
        }
    };
    return std::visit(toText, attribute.field);
}

} // namespace quorel
