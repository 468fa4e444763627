#include "common/xml/expat_reader.h"

#include "common/xml/predefined_entities.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace quorel {
namespace {

// Entities and attribute defaults let a small text stand for a vast tree, and expat bounds only the first, loosely.
// A document may deliver this much, measured as the markup that would spell it out.
constexpr uint64_t kFreeExpansion = uint64_t{1} << 20;
constexpr uint64_t kExpansionFactor = 8;
constexpr size_t kMarkupPerName = 3; // the brackets and the slash of a tag, the sign and the quotes of an attribute

// One run of the parser over a text.
class ExpatPass {
public:
    ExpatPass(std::string_view text, IXmlListener& listener)
        : m_text(text), m_listener(listener), m_allowance(kFreeExpansion + kExpansionFactor * text.size())
    {}

    bool run(bool keepReferencesInText)
    {
        if (!m_parser || m_text.size() > INT_MAX) {
            return false;
        }
        m_keepReferences = keepReferencesInText;
        XML_SetUserData(m_parser.get(), this);
        XML_SetElementHandler(m_parser.get(), callback<&ExpatPass::startElement>, callback<&ExpatPass::endElement>);
        XML_SetCharacterDataHandler(m_parser.get(), callback<&ExpatPass::characterData>);
        const XML_Status status = XML_Parse(m_parser.get(), m_text.data(), static_cast<int>(m_text.size()), XML_TRUE);
        return status == XML_STATUS_OK && !m_stopped;
    }

private:
    // No exception may cross expat's frames, and a parser that was stopped may still call.
    template <auto Member, typename... Arguments>
    static void callback(void* userData, Arguments... arguments)
    {
        auto& pass = *static_cast<ExpatPass*>(userData);
        try {
            if (!pass.m_stopped) {
                (pass.*Member)(arguments...);
            }
        } catch (const std::exception&) {
            pass.stop();
        }
    }

    void stop()
    {
        m_stopped = true;
        XML_StopParser(m_parser.get(), XML_FALSE);
    }

    bool spend(uint64_t size)
    {
        if (size > m_allowance) {
            stop();
            return false;
        }
        m_allowance -= size;
        return true;
    }

    void startElement(const char* name, const char** attributes)
    {
        uint64_t size = std::strlen(name) + kMarkupPerName;
        for (const char** pair = attributes; *pair != nullptr; pair += 2) {
            size += std::strlen(pair[0]) + std::strlen(pair[1]) + kMarkupPerName;
        }
        if (spend(size)) {
            m_listener.onStartElement(name, attributes);
        }
    }

    void endElement(const char* /*name*/) { m_listener.onEndElement(); }

    void characterData(const char* characters, int length)
    {
        if (!spend(length)) {
            return;
        }
        if (m_keepReferences && length == 1 && hasPredefinedReference(*characters)) {
            const char character = *characters; // asking for the markup may overwrite expat's buffer
            m_listener.onCharacterData(isAtPredefinedReference() ? keywordOf(kPredefinedReferences, character)
                                                                 : std::string_view(&character, 1));
        } else {
            m_listener.onCharacterData(std::string_view(characters, length));
        }
    }

    // expat shows the default handler the markup of the current piece, in UTF-8 and also from within an entity.
    bool isAtPredefinedReference()
    {
        XML_SetDefaultHandlerExpand(m_parser.get(), callback<&ExpatPass::currentMarkup>);
        XML_DefaultCurrent(m_parser.get());
        XML_SetDefaultHandlerExpand(m_parser.get(), nullptr);
        return m_atPredefinedReference;
    }

    void currentMarkup(const char* markup, int length)
    {
        m_atPredefinedReference = !leadingPredefinedReference(std::string_view(markup, length)).empty();
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_parser{XML_ParserCreate(nullptr), XML_ParserFree};
    std::string_view m_text;
    IXmlListener& m_listener;
    uint64_t m_allowance;
    bool m_keepReferences = false;
    bool m_atPredefinedReference = false;
    bool m_stopped = false;
};

// How a document spells ASCII characters. Of the encodings that expat reads, only UTF-16 takes two bytes.
enum class Spelling { OneByte, BigEndian, LittleEndian };

Spelling spellingOf(std::string_view text)
{
    if (text.starts_with("\xFE\xFF") || text.starts_with('\0')) {
        return Spelling::BigEndian;
    }
    const bool littleEndian = text.starts_with("\xFF\xFE") || (text.size() > 1 && text[1] == '\0');
    return littleEndian ? Spelling::LittleEndian : Spelling::OneByte;
}

std::string spell(std::string_view ascii, Spelling spelling)
{
    std::string spelt;
    for (const char c : ascii) {
        spelt.append(spelling == Spelling::BigEndian ? 1 : 0, '\0');
        spelt += c;
        spelt.append(spelling == Spelling::LittleEndian ? 1 : 0, '\0');
    }
    return spelt;
}

// The document with "&amp;lt;" for "&lt;", and so on: decoded, its attribute values hold the references as written.
std::string withReferencesEscaped(std::string_view text)
{
    const Spelling spelling = spellingOf(text);
    const std::string ampersand = spell("&", spelling);
    const std::string escapedAmpersand = spell("&amp;", spelling);
    std::vector<std::string> references;
    for (const auto& reference : kPredefinedReferences) {
        references.push_back(spell(reference.word, spelling));
    }

    std::string escaped;
    size_t copied = 0;
    for (size_t at = text.find(ampersand); at != std::string_view::npos; at = text.find(ampersand, at + 1)) {
        const auto standsHere = [&](const std::string& reference) { return text.substr(at).starts_with(reference); };
        if (at % ampersand.size() == 0 && std::ranges::any_of(references, standsHere)) {
            escaped.append(text.substr(copied, at - copied)).append(escapedAmpersand);
            copied = at + ampersand.size();
        }
    }
    return escaped.append(text.substr(copied));
}

// The names and values of every start tag of a document.
class AttributeRecorder : public IXmlListener {
public:
    void onStartElement(const char* /*name*/, const char* const* attributes) override
    {
        std::vector<std::string> tag;
        for (; *attributes != nullptr; ++attributes) {
            tag.emplace_back(*attributes);
        }
        tags.push_back(std::move(tag));
    }
    void onEndElement() override {}
    void onCharacterData(std::string_view /*piece*/) override {}

    std::vector<std::vector<std::string>> tags;
};

// Passes a document on with the attributes that were recorded from its twin.
class AttributeReplacer : public IXmlListener {
public:
    AttributeReplacer(const AttributeRecorder& twin, IXmlListener& listener) : m_twin(twin), m_listener(listener) {}

    void onStartElement(const char* name, const char* const* /*attributes*/) override
    {
        std::vector<const char*> attributes;
        for (const std::string& text : m_twin.tags.at(m_tagCount++)) {
            attributes.push_back(text.c_str());
        }
        attributes.push_back(nullptr);
        m_listener.onStartElement(name, attributes.data());
    }
    void onEndElement() override { m_listener.onEndElement(); }
    void onCharacterData(std::string_view piece) override { m_listener.onCharacterData(piece); }

private:
    const AttributeRecorder& m_twin;
    IXmlListener& m_listener;
    size_t m_tagCount = 0;
};

// expat says where a piece of text came from, but not a character of an attribute value. So the attributes are
// taken from a twin of the document that has its references escaped, and the same tags in the same order.
bool readKeepingReferences(std::string_view text, IXmlListener& listener)
{
    const std::string twin = withReferencesEscaped(text);
    if (twin.size() == text.size()) {
        return ExpatPass(text, listener).run(/*keepReferencesInText=*/true);
    }
    AttributeRecorder recorder;
    const bool recorded = ExpatPass(twin, recorder).run(/*keepReferencesInText=*/false);
    AttributeReplacer replacer(recorder, listener);
    return ExpatPass(text, replacer).run(/*keepReferencesInText=*/true) && recorded;
}

} // namespace

bool readWithExpat(std::string_view text, bool expandPredefinedEntities, IXmlListener& listener)
{
    try {
        return expandPredefinedEntities ? ExpatPass(text, listener).run(/*keepReferencesInText=*/false)
                                        : readKeepingReferences(text, listener);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace quorel
