/*
 * Pins down what maskPrivacyPin returns for an XML text, so that no PIN reaches the log. The
 * tables pair an input with its expected output, and three outcomes recur: a document that parses
 * is written again with asterisks for the PIN, one that cannot hold a PIN comes back byte for
 * byte, and one that does not parse but might hold a PIN is replaced by the notice that withheld
 * builds. The last test covers the parser's last error, state that masking shares with
 * CXmlOperations and must leave as it was.
 */
#include "common/exceptions.h"
#include "common/xml/privacy_pin.h"
#include "common/xml/xml_operations.h"
#include "support/ebcdic_text.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

// What the log shows of a document that does not parse and might hold a PIN.
std::string withheld(std::string_view document, const char* reason)
{
    // The notice gives the length and the reason but quotes nothing of the text. For
    // "<J><PrivacyPin>4711</J>" it reads "[withheld: 23 bytes that do not parse, and it names a
    // PrivacyPin]".
    return "[withheld: " + std::to_string(document.size()) + " bytes that do not parse, and " + reason + "]";
}

// Where several reasons fit a document, one is reported. The tables below fix part of the order:
// the encoding comes before the name, and the document type before both the reference and the
// name.
constexpr const char* kEncoding = "its encoding may not write markup in ASCII";
constexpr const char* kNotUtf8 = "its bytes are not UTF-8";
constexpr const char* kDocumentType = "it has a document type";
constexpr const char* kReference = "it holds a reference";
constexpr const char* kNamed = "it names a PrivacyPin";

// The name matches in any letter case and with any prefix. Markup that merely looks like the end
// of the element, in an attribute, a CDATA section or a comment, must not end the masking early.
TEST(PrivacyPin, IsMaskedHoweverItIsWritten)
{
    // A masked document is printed anew, so white space between elements is lost and the PIN
    // element drops its attributes, which could repeat the PIN. An inner PrivacyPin disappears
    // with the content of the outer one, and an empty element stays empty rather than gaining
    // asterisks. The last three rows keep their line breaks and single quotes because such texts
    // are handed back unchanged, even when they do not parse.
    const std::pair<const char*, const char*> cases[] = {
        {"<J><PrivacyPin>4711</PrivacyPin><A>1</A></J>", "<J><PrivacyPin>****</PrivacyPin><A>1</A></J>"},
        {"<J>\n  <PRIVACYPIN>4711</PRIVACYPIN >\n</J>", "<J><PRIVACYPIN>****</PRIVACYPIN></J>"},
        {"<J><q:PrivacyPin\n>4711</q:PrivacyPin></J>", "<J><q:PrivacyPin>****</q:PrivacyPin></J>"},
        {R"(<J><PrivacyPin a="/>" b='4711'>4711</PrivacyPin></J>)", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin><![CDATA[47</PrivacyPin>11]]></PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin><!--</PrivacyPin>-->4711</PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin><PrivacyPin>47</PrivacyPin>11</PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin>47</PrivacyPin>.<PrivacyPin>11</PrivacyPin></J>",
         "<J><PrivacyPin>****</PrivacyPin>.<PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin/><Title>PrivacyPin 1</Title></J>", "<J><PrivacyPin/><Title>PrivacyPin 1</Title></J>"},
        // libxml2 keeps the second of two prefixes, so a reader may take the element for the PIN.
        {"<J xmlns:a='urn:a'><a:b:PrivacyPin>4711</a:b:PrivacyPin></J>",
         R"(<J xmlns:a="urn:a"><a:b:PrivacyPin>****</a:b:PrivacyPin></J>)"},
        // Nothing in them can be a PIN.
        {"<J>\n  <Title a='1'>PIN</Title>\n</J>", "<J>\n  <Title a='1'>PIN</Title>\n</J>"},
        {"<J><", "<J><"},
        {"<J>Caf\xC3\xA9 \xF0\x9F\x96\xA8<", "<J>Caf\xC3\xA9 \xF0\x9F\x96\xA8<"},
    };
    for (const auto& [document, masked] : cases) {
        EXPECT_EQ(maskPrivacyPin(document), masked) << document;
    }
    // Not well-formed, and what a reader would make of it cannot be told.
    const std::pair<const char*, const char*> unparsed[] = {
        {"<PRIVACYPIN>4711</privacypin >.", kNamed},
        {R"(<PrivacyPin a="/>" b='4711'>4711</PrivacyPin>.)", kNamed},
        {"<PrivacyPin><![CDATA[47</PrivacyPin>11]]></PrivacyPin>.", kNamed},
        {"<PrivacyPin><!--</PrivacyPin>-->4711</PrivacyPin>.", kNamed},
        {"<PrivacyPin><PrivacyPin>47</PrivacyPin>11</PrivacyPin>.", kNamed},
        {"<PrivacyPin>47</PrivacyPin>.<PrivacyPin>11</PrivacyPin>", kNamed},
        {"<PrivacyPin/><Title>PrivacyPin 1</Title>", kNamed},
        {"<J><PrivacyPin>4711</J>", kNamed},
        {"<J><PrivacyPin4711</PrivacyPin></J>", kNamed},
        {"<J><PrivacyPin a='>4711</PrivacyPin></J>", kNamed},
        {"<J><PrivacyPn>4711</PrivacyPin></J>", kNamed},
        {"<J><Pin>&#52;711</J>", kReference},
    };
    // The final row names no PrivacyPin, yet &#52; is the character 4, so its text would read
    // 4711. A reference is therefore reason enough to withhold a text that does not parse.
    for (const auto& [document, reason] : unparsed) {
        EXPECT_EQ(maskPrivacyPin(document), withheld(document, reason)) << document;
    }
}

// Here the PIN reaches the element by way of references, entities, namespace declarations or
// another encoding, so a plain search of the text for the element or the digits would miss some of
// it.
TEST(PrivacyPin, IsMaskedWhereverTheParserTakesItFrom)
{
    // The internal subset becomes [****] as a whole while the name and the external identifiers
    // stay. They are printed in double quotes unless they hold one, as j".dtd does. Brackets
    // inside comments, processing instructions and quoted values must not be taken for the bounds
    // of the subset. A reference such as &p; may stay in Title because it shows the entity's name
    // and not its value.
    const std::pair<const char*, const char*> cases[] = {
        {"<J><PrivacyPin>&#52;&#x37;11</PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin xmlns='urn:q'>4711</PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J xmlns:q='urn:q'><q:PrivacyPin>4711</q:PrivacyPin></J>",
         R"(<J xmlns:q="urn:q"><q:PrivacyPin>****</q:PrivacyPin></J>)"},
        // Its namespace declarations go with its attributes, and its prefix stays.
        {"<J><q:PrivacyPin xmlns:p='4711' xmlns:q='4711' q:a='1'><q:b>4711</q:b></q:PrivacyPin></J>",
         "<J><q:PrivacyPin>****</q:PrivacyPin></J>"},
        {"<J xmlns:q='urn:q'><q:PrivacyPin xmlns:q='4711'/><q:A/></J>",
         R"(<J xmlns:q="urn:q"><q:PrivacyPin/><q:A/></J>)"},
        // The PIN or a part of it is an entity's.
        {"<!DOCTYPE J [<!ENTITY p \"4711\">]><J><PrivacyPin>&p;</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J [<!ENTITY p '4711'>]><J><Title>&p;</Title><PrivacyPin>&p;</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><Title>&p;</Title><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J [<!ENTITY p '1'>]><J><PrivacyPin>4<![CDATA[7]]>&#49;&p;</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J [<!ENTITY a '47'><!ENTITY p '&a;11'>]><J><PrivacyPin><b>&p;</b></PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J SYSTEM 'j[1].dtd' [<!ENTITY p '4711'>]><J xmlns:q='urn:q'><q:PrivacyPin>&p;</q:PrivacyPin></J>",
         R"(<!DOCTYPE J SYSTEM "j[1].dtd" [****]><J xmlns:q="urn:q"><q:PrivacyPin>****</q:PrivacyPin></J>)"},
        {"<!DOCTYPE J PUBLIC '-//Q//J' 'j\".dtd' [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin></J>",
         R"(<!DOCTYPE J PUBLIC "-//Q//J" 'j".dtd' [****]><J><PrivacyPin>****</PrivacyPin></J>)"},
        {"<?p [?><!--[--><!DOCTYPE J [<!--]--><?p ]?><!ENTITY p ']>1'>]><J><PrivacyPin>&p;</PrivacyPin></J>",
         "<?p [?><!--[--><!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
        // The element itself is an entity's, spelt with character references.
        {"<!DOCTYPE J [<!ENTITY e '&#60;PrivacyPin>4711&#60;/PrivacyPin>'>]><J>&e;</J>",
         "<!DOCTYPE J [****]><J>&e;</J>"},
        // Every declaration is masked, whatever the PIN draws on.
        {"<!DOCTYPE J SYSTEM 'j.dtd'><J><PrivacyPin>&p;</PrivacyPin></J>",
         R"(<!DOCTYPE J SYSTEM "j.dtd"><J><PrivacyPin>****</PrivacyPin></J>)"},
        {"<!DOCTYPE J [<!ENTITY t 'Plan'>]><J><Title>&t;</Title><PrivacyPin>4711</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><Title>&t;</Title><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J [<!ENTITY t 'PrivacyPin'>]><J><Title>&t;</Title></J>",
         "<!DOCTYPE J [****]><J><Title>&t;</Title></J>"},
        {"<!DOCTYPE J [<!NOTATION n SYSTEM '4711'>]><J><PrivacyPin>4711</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J PUBLIC '-//Q//J' 'j.dtd' [<!NOTATION n PUBLIC '4711'>]><J/>",
         R"(<!DOCTYPE J PUBLIC "-//Q//J" "j.dtd" [****]><J/>)"},
        // An encoding that writes markup in other bytes.
        {"<?xml version='1.0' encoding='UTF-7'?><J><PrivacyPin>+ADQ-711</PrivacyPin></J>",
         "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<?xml version='1.0' encoding='UTF-7'?><J>+ADw-PrivacyPin a='1'+AD4-4711+ADw-/PrivacyPin+AD4-</J>",
         "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<?xml version='1.0' encoding='UTF-7'?><!DOCTYPE J [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
    };
    for (const auto& [document, masked] : cases) {
        EXPECT_EQ(maskPrivacyPin(document), masked) << document;
    }
    // Not well-formed: nothing tells where the PIN comes from.
    const std::pair<std::string, const char*> unparsed[] = {
        {"<!DOCTYPE J [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin>", kDocumentType},
        {"<!DOCTYPE J [<!ENTITY p '4711'><J><PrivacyPin>&p;</PrivacyPin></J>", kDocumentType},
        {"<!DOCTYPE J [<!ENTITY p '4711'>]><J>&p;</J", kDocumentType},
        {"<!DOCTYPE J><!DOCTYPE J [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin></J>", kDocumentType},
        {"J<!DOCTYPE J [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin></J>", kDocumentType},
        {"<!DOCTYPE J [<!ENTITY p '4711'>]]><J><PrivacyPin>&p;</PrivacyPin></J>", kDocumentType},
        {"<!DOCTYPE J [<!ENTITY e '&#60;Privacy&#80;in>4711&#60;/Privacy&#80;in>'>]><J>&e;", kDocumentType},
        {"<?xml version='1.0' encoding='UTF-7'?><J>+ADw-PrivacyPin+AD4-4711", kEncoding},
        {inEbcdic("<?xml version='1.0' encoding='IBM037'?><J><PrivacyPin>4711"), kEncoding},
        // Without a declaration libxml2 does not know EBCDIC, and the text shows no name in ASCII.
        {inEbcdic("<J><PrivacyPin>4711</PrivacyPin></J>"), kNotUtf8},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><J>Caf\xE9<", kNotUtf8},
        {std::string("<\0J\0>\0", 6), kEncoding},
    };
    for (const auto& [document, reason] : unparsed) {
        EXPECT_EQ(maskPrivacyPin(document), withheld(document, reason)) << document;
    }
}

// It reads the document as the job's reader would, and that must not change what a later record says of the last
// error.
TEST(PrivacyPin, MaskingLeavesTheLastErrorAsItWas)
{
    // Parsing a bad text prints to standard error, so the output is captured to keep it out of the
    // test's own.
    testing::internal::CaptureStderr();
    EXPECT_THROW(CXmlOperations::parseXmlMemory("<a>"), CParserExceptionHandler);
    testing::internal::GetCapturedStderr();
    const std::string error = CXmlOperations::getLastXmlErrorText();
    // With an empty text the comparisons below would prove nothing.
    ASSERT_NE(error, "");
    // The three documents differ in what the parser makes of them: an undeclared entity, a prefix
    // without a namespace, and a text with no error at all. Neither a new error nor a clean parse
    // may replace the stored one.
    for (const char* document : {"<J><PrivacyPin>&secret;</PrivacyPin></J>", "<J><q:PrivacyPin>1</q:PrivacyPin></J>",
                                 "<J><PrivacyPin>1</PrivacyPin></J>"}) {
        maskPrivacyPin(document);
        EXPECT_EQ(CXmlOperations::getLastXmlErrorText(), error) << document;
    }
    // The other direction: when no error was stored, the one that masking meets on the undeclared
    // entity must not stay behind.
    xmlResetLastError();
    maskPrivacyPin("<J><PrivacyPin>&secret;</PrivacyPin></J>");
    EXPECT_EQ(CXmlOperations::getLastXmlErrorText(), "");
}

} // namespace
} // namespace quorel::test
