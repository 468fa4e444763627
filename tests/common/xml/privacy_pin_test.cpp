#include "common/xml/privacy_pin.h"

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

} // namespace
} // namespace quorel::test
