/*
 * Checks the escaping of arbitrary bytes for XML text and attribute values. Tables fix the exact
 * output of escapeXml and escapeXmlOnce, and a pseudo-random text then goes through both and on to
 * the parser, which must accept the result. The last test covers encodeEntities, which keeps
 * quotes and writes what is not ASCII as numeric references.
 */
#include "common/xml/xml_escape.h"
#include "common/xml/xml_operations.h"

#include <gtest/gtest.h>

#include <random>

namespace quorel::test {
namespace {

using namespace std::string_view_literals;

TEST(XmlEscape, MarkupBecomesReferencesAndTheImpossibleADash)
{
    // Tab and line feed are escaped in attributes alone, where a parser would turn them into
    // spaces; a carriage return is escaped in both places. A complete sequence for a forbidden
    // character gives one dash, while stray or overlong bytes give one dash each, so the last
    // row's ten bytes become three dashes.
    const struct {
        std::string_view raw;
        const char* inText;
        const char* inAttribute;
    } cases[] = {
        {"<a>&amp;", "&lt;a&gt;&amp;amp;", "&lt;a&gt;&amp;amp;"},
        {"\"'\t\n\r", "\"'\t\n&#13;", "&quot;'&#9;&#10;&#13;"},
        {"\u00E9\u20AC\U0010FFFF", "\u00E9\u20AC\U0010FFFF", "\u00E9\u20AC\U0010FFFF"},
        {"\u0080\u0800\U00010000", "\u0080\u0800\U00010000", "\u0080\u0800\U00010000"}, // the lowest of each length
        {"\0\x1B"sv, "--", "--"},
        {"\xE9<\xE2\x82", "-&lt;--", "-&lt;--"},                    // Latin-1, and a sequence that breaks off
        {"\xC0\xBC", "--", "--"},                                   // a long form of "<"
        {"\xED\xA0\x80\xEF\xBF\xBF\xF4\x90\x80\x80", "---", "---"}, // a surrogate, U+FFFF, beyond U+10FFFF
    };
    for (const auto& [raw, inText, inAttribute] : cases) {
        EXPECT_EQ(escapeXml(raw, XmlPlace::Text), inText);
        EXPECT_EQ(escapeXml(raw, XmlPlace::Attribute), inAttribute);
    }
}

TEST(XmlEscape, OnceKeepsOnlyReferencesThatAParserAccepts)
{
    // 4294967361 is 2^32 + 65, which would wrap round to the letter A in 32 bits, so the number
    // must be checked for overflow before it is accepted.
    const struct {
        const char* raw;
        const char* escaped;
    } cases[] = {
        {"R&D &amp; &apos;&#233;&#xE9;<", "R&amp;D &amp; &apos;&#233;&#xE9;&lt;"},
        {"&nbsp; &AMP; &amp", "&amp;nbsp; &amp;AMP; &amp;amp"},
        {"&#0; &#xD800; &#4294967361;", "&amp;#0; &amp;#xD800; &amp;#4294967361;"},
        {"&#; &#X41; &#65", "&amp;#; &amp;#X41; &amp;#65"},
    };
    for (const auto& [raw, escaped] : cases) {
        EXPECT_EQ(escapeXmlOnce(raw, XmlPlace::Text), escaped);
    }
}

TEST(XmlEscape, AnyBytesGiveAWellFormedDocument)
{
    // Ampersands, hashes and semicolons are doubled to make near-references frequent, and the high
    // bytes start or continue UTF-8 sequences. The fixed seed gives the same text on each run.
    constexpr std::string_view kAlphabet = "&&##x19;;<]>\"\x01\x80\x90\xA0\xBF\xC2\xE0\xED\xEF\xF0\xF4\xFF";
    std::mt19937 random(1);
    std::string raw(100'000, '\0');
    for (char& byte : raw) {
        byte = kAlphabet[random() % kAlphabet.size()];
    }
    for (const auto escape : {escapeXml, escapeXmlOnce}) {
        EXPECT_NO_THROW(CXmlOperations::parseXmlMemory("<a v=\"" + escape(raw, XmlPlace::Attribute) + "\">" +
                                                       escape(raw, XmlPlace::Text) + "</a>"));
    }
}

TEST(XmlEscape, StoredNamesKeepQuotesAndSpellOutWhatIsNotAscii)
{
    EXPECT_EQ(encodeEntities("R&D <\"caf\u00E9\">"), "R&amp;D &lt;\"caf&#xE9;\"&gt;");
    EXPECT_EQ(encodeEntities(nullptr), "");

    // A byte that is not valid UTF-8 is read as Latin-1, so 0xE9 becomes the decimal reference
    // 233, whereas the valid character above is written in hexadecimal.
    testing::internal::CaptureStderr();
    EXPECT_EQ(encodeEntities("caf\xE9"), "caf&#233;");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace quorel::test
