#include "common/exceptions.h"
#include "common/xml/privacy_pin.h"
#include "common/xml/xml_operations.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

TEST(PrivacyPin, IsMaskedHoweverItIsWritten)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<J><PrivacyPin>4711</PrivacyPin><A>1</A></J>", "<J><PrivacyPin>****</PrivacyPin><A>1</A></J>"},
        {"<PRIVACYPIN>4711</privacypin >.", "<PRIVACYPIN>****</privacypin >."},
        {"<q:PrivacyPin\n>4711</q:PrivacyPin>", "<q:PrivacyPin>****</q:PrivacyPin>"},
        {R"(<PrivacyPin a="/>" b='4711'>4711</PrivacyPin>.)", "<PrivacyPin>****</PrivacyPin>."},
        {"<PrivacyPin><![CDATA[47</PrivacyPin>11]]></PrivacyPin>.", "<PrivacyPin>****</PrivacyPin>."},
        {"<PrivacyPin><!--</PrivacyPin>-->4711</PrivacyPin>.", "<PrivacyPin>****</PrivacyPin>."},
        {"<PrivacyPin><PrivacyPin>47</PrivacyPin>11</PrivacyPin>.", "<PrivacyPin>****</PrivacyPin>."},
        {"<PrivacyPin>47</PrivacyPin>.<PrivacyPin>11</PrivacyPin>",
         "<PrivacyPin>****</PrivacyPin>.<PrivacyPin>****</PrivacyPin>"},
        {"<PrivacyPin/><Title>PrivacyPin 1</Title>", "<PrivacyPin/><Title>PrivacyPin 1</Title>"},
        // Not well-formed.
        {"<J><PrivacyPin>4711</J>", "<J><PrivacyPin>****"},
        {"<J><PrivacyPin4711</PrivacyPin></J>", "<J><PrivacyPin>****"},
        {"<J><PrivacyPin a='>4711</PrivacyPin></J>", "<J><PrivacyPin>****"},
        {"<J><PrivacyPn>4711</PrivacyPin></J>", "<J><PrivacyPn>****</PrivacyPin></J>"},
        {"<J><", "<J><"},
    };
    for (const auto& [document, masked] : cases) {
        EXPECT_EQ(maskPrivacyPin(document), masked);
    }
}

TEST(PrivacyPin, IsMaskedWhereverTheParserTakesItFrom)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<J><PrivacyPin>&#52;&#x37;11</PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J><PrivacyPin xmlns='urn:q'>4711</PrivacyPin></J>", "<J><PrivacyPin>****</PrivacyPin></J>"},
        {"<J xmlns:q='urn:q'><q:PrivacyPin>4711</q:PrivacyPin></J>",
         "<J xmlns:q='urn:q'><q:PrivacyPin>****</q:PrivacyPin></J>"},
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
         "<!DOCTYPE J SYSTEM 'j[1].dtd' [****]><J xmlns:q='urn:q'><q:PrivacyPin>****</q:PrivacyPin></J>"},
        {"<?p [?><!--[--><!DOCTYPE J [<!--]--><?p ]?><!ENTITY p ']>1'>]><J><PrivacyPin>&p;</PrivacyPin></J>",
         "<?p [?><!--[--><!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin></J>"},
        // The element itself is an entity's, spelt with character references.
        {"<!DOCTYPE J [<!ENTITY e '&#60;PrivacyPin>4711&#60;/PrivacyPin>'>]><J>&e;</J>",
         "<!DOCTYPE J [****]><J>&e;</J>"},
        // Declarations that the PIN does not draw on stay.
        {"<!DOCTYPE J SYSTEM 'j.dtd'><J><PrivacyPin>&p;</PrivacyPin></J>",
         "<!DOCTYPE J SYSTEM 'j.dtd'><J><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J [<!ENTITY t 'Plan'>]><J><Title>&t;</Title><PrivacyPin>4711</PrivacyPin></J>",
         "<!DOCTYPE J [<!ENTITY t 'Plan'>]><J><Title>&t;</Title><PrivacyPin>****</PrivacyPin></J>"},
        {"<!DOCTYPE J [<!ENTITY t 'PrivacyPin'>]><J><Title>&t;</Title></J>",
         "<!DOCTYPE J [<!ENTITY t 'PrivacyPin'>]><J><Title>&t;</Title></J>"},
        // Not well-formed: nothing tells where the PIN comes from.
        {"<!DOCTYPE J [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin>",
         "<!DOCTYPE J [****]><J><PrivacyPin>****</PrivacyPin>"},
        {"<!DOCTYPE J [<!ENTITY p '4711'><J><PrivacyPin>&p;</PrivacyPin></J>", "<!DOCTYPE J [****"},
        {"<!DOCTYPE J [<!ENTITY p '4711'>]><J>&p;</J", "<!DOCTYPE J [<!ENTITY p '4711'>]><J>&p;</J"},
        // An encoding that writes markup in other bytes; where the text does not show the PIN, the tree is written.
        {"<?xml version='1.0' encoding='UTF-7'?><J><PrivacyPin>+ADQ-711</PrivacyPin></J>",
         "<?xml version='1.0' encoding='UTF-7'?><J><PrivacyPin>****</PrivacyPin></J>"},
        {"<?xml version='1.0' encoding='UTF-7'?><J>+ADw-PrivacyPin a='1'+AD4-4711+ADw-/PrivacyPin+AD4-</J>",
         "<J>\n  <PrivacyPin>****</PrivacyPin>\n</J>"},
        {"<?xml version='1.0' encoding='UTF-7'?><!DOCTYPE J [<!ENTITY p '4711'>]><J><PrivacyPin>&p;</PrivacyPin></J>",
         "<!DOCTYPE J [****]><J>\n  <PrivacyPin>****</PrivacyPin>\n</J>"},
    };
    for (const auto& [document, masked] : cases) {
        EXPECT_EQ(maskPrivacyPin(document), masked) << document;
    }
}

// It reads the document as the job's reader would, and that must not change what a later record says of the last
// error.
TEST(PrivacyPin, MaskingLeavesTheLastErrorAsItWas)
{
    testing::internal::CaptureStderr();
    EXPECT_THROW(CXmlOperations::parseXmlMemory("<a>"), CParserExceptionHandler);
    testing::internal::GetCapturedStderr();
    const std::string error = CXmlOperations::getLastXmlErrorText();
    ASSERT_NE(error, "");
    for (const char* document : {"<J><PrivacyPin>&secret;</PrivacyPin></J>", "<J><q:PrivacyPin>1</q:PrivacyPin></J>",
                                 "<J><PrivacyPin>1</PrivacyPin></J>"}) {
        maskPrivacyPin(document);
        EXPECT_EQ(CXmlOperations::getLastXmlErrorText(), error) << document;
    }
    xmlResetLastError();
    maskPrivacyPin("<J><PrivacyPin>&secret;</PrivacyPin></J>");
    EXPECT_EQ(CXmlOperations::getLastXmlErrorText(), "");
}

} // namespace
} // namespace quorel::test
