/*
 * Covers how CXmlOperations parses XML from memory and from files, and the helpers that search and
 * print the resulting tree. Parsing either gives a document or throws, and the error text it
 * leaves can be read afterwards until it is reset. The later tests change state that libxml2
 * shares across the process, such as its error handler, entity loader and allocation functions,
 * and each must restore it for the tests that follow. Captured logs and standard error show where
 * an error may be quoted.
 */
#include "common/exceptions.h"
#include "common/xml/xml_operations.h"
#include "support/hostile_xml.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

namespace quorel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(XmlOperations, FindsOneLevelDownInAnyLetterCase)
{
    // x:Type stands before type to show that the search ignores prefix and letter case and takes
    // the first match. The line breaks between the elements do not become nodes, so Inner is the
    // first child.
    const XmlDocument document = CXmlOperations::parseXmlMemory("<Job xmlns:x='urn:x' x:Type='first' type='second'>\n"
                                                                "  <Inner><PrinterModel>deep</PrinterModel></Inner>\n"
                                                                "  <PrinterModel>A &amp; B</PrinterModel>\n"
                                                                "  <printermodel>C</printermodel>\n"
                                                                "  <![CDATA[nameless]]><!--note-->words</Job>");
    const xmlNode* job = document.root();

    EXPECT_EQ(nameOf(job->children), "Inner");
    EXPECT_STREQ(textOf(CXmlOperations::findChildNode(job, "PRINTERMODEL")), "A & B");
    const auto models = CXmlOperations::findChildNodes(job, "PrinterModel");
    ASSERT_EQ(models.size(), 2U);
    EXPECT_STREQ(textOf(models[1]), "C");
    EXPECT_STREQ(textOf(CXmlOperations::findAttribute(job, "type")), "first");

    // libxml2 names text nodes "text" and comments "comment", so a search by name can find them. A
    // CDATA node has no name at all, and the search has to step over it, even when asked for an
    // empty name.
    EXPECT_EQ(CXmlOperations::findChildNode(job, "text"), job->last);
    EXPECT_EQ(CXmlOperations::findChildNode(job, "Comment"), job->last->prev);
    EXPECT_EQ(CXmlOperations::findChildNode(job, ""), nullptr);
}

TEST(XmlOperations, OnlyElementsHaveChildrenAndAttributes)
{
    // The first child of a is the reference to e. In libxml2 the children pointer of such a node
    // leads to the entity's declaration, which is itself named e, so a search that followed it
    // would find a false match.
    const XmlDocument document = CXmlOperations::parseXmlMemory("<!DOCTYPE a [<!ENTITY e '<e/>'>]><a>&e;x<b/></a>");
    const xmlNode* reference = document.root()->children;
    for (const xmlNode* node : std::initializer_list<const xmlNode*>{nullptr, reference, reference->next}) {
        EXPECT_EQ(CXmlOperations::findChildNode(node, "e"), nullptr);
        EXPECT_EQ(CXmlOperations::findAttribute(node, "e"), nullptr);
        EXPECT_EQ(textOf(node), nullptr);
    }
    EXPECT_EQ(nameOf(firstChildElementOf(document.root())), "b");
}

TEST(XmlOperations, TheTextOfAnElementIsThatOfItsFirstChild)
{
    // Character and predefined references join the text around them, which makes "A<" one node. A
    // leading element gives null even though text follows it, while a leading comment or entity
    // reference gives its own content.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"<a/>", nullptr},
        {"<a><b>x</b>y</a>", nullptr},
        {"<a>&#65;&lt;<b/>y</a>", "A<"},
        {"<a><![CDATA[<x>]]>y</a>", "<x>"},
        {"<a><!--x-->y</a>", "x"},
        {"<a>&e;y</a>", "x"},
    };
    for (const auto& [element, text] : cases) {
        const XmlDocument document =
            CXmlOperations::parseXmlMemory(std::string("<!DOCTYPE a [<!ENTITY e 'x'>]>") + element);
        EXPECT_STREQ(textOf(document.root()), text) << element;
    }
}

TEST(XmlOperations, DumpsAnElementIndented)
{
    // The space before b is dropped by the parser. Had it stayed as a text node, a would have
    // mixed content and libxml2 would not indent it.
    const XmlDocument document = CXmlOperations::parseXmlMemory("<r><a v='&quot;'> <b>x &amp; y</b><c/></a><z/></r>");
    EXPECT_EQ(dumpNode(document.root()->children), "<a v=\"&quot;\">\n  <b>x &amp; y</b>\n  <c/>\n</a>");
}

TEST(XmlOperations, ABadTextIsLoggedButNeverQuotedOnStandardError)
{
    // A null pointer is not an error: it gives an empty document and no exception.
    EXPECT_EQ(CXmlOperations::parseXmlMemory(nullptr).get(), nullptr);

    const LogCapture log;
    CaptureStderr();
    EXPECT_THROW(CXmlOperations::parseXmlMemory("<Job>\n<Pin>4711</Job>"), CParserExceptionHandler);
    EXPECT_EQ(GetCapturedStderr(), "Error: unable to parse file \n");

    // The error text is the file name, the line and the message, separated by "::". A text in
    // memory has no name, so it starts with "::2::" for the mismatched tag on the second line.
    const std::string error = CXmlOperations::getLastXmlErrorText();
    EXPECT_THAT(error, testing::AllOf(StartsWith("::2::"), testing::EndsWith("\n")));
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr(error)));

    xmlResetLastError();
    EXPECT_EQ(CXmlOperations::getLastXmlErrorText(), "");
}

TEST(XmlOperations, AnErrorThatQuotesThePinIsLoggedNeitherThenNorLater)
{
    const LogCapture log;
    CaptureStderr();
    // The element is named in the text, spelt by an entity, or written in an encoding that is not ASCII.
    const char* documents[] = {
        "<PrivacyPin>&p4711;</PrivacyPin>",
        "<?xml version='1.0' encoding='UTF-7'?><J><Privacy+AFA-in>+ACY-p4711;</Privacy+AFA-in></J>",
        "<?xml version='1.0' encoding='UTF-7'?><J><Privacy+AFA-in>+ADw-p4711</Privacy+AFA-in></J>",
        "<!DOCTYPE J [<!ENTITY e '&#60;Privacy&#80;in>&#38;p4711;&#60;/Privacy&#80;in>'>]><J>&e;</J>",
    };
    // The undeclared entity and the unclosed element carry the digits in their names, which
    // libxml2 repeats in its messages.
    for (const char* document : documents) {
        EXPECT_THROW(CXmlOperations::parseXmlMemory(document), CParserExceptionHandler) << document;
    }
    // This failure comes after those of the documents, and its log entry must not bring back an
    // error that one of them left.
    EXPECT_THROW(CXmlOperations::parseXmlFile("no such file"), CParserExceptionHandler);
    GetCapturedStderr();

    // The count shows that each failure is still logged, so leaving out the digits does not mean
    // leaving out the entry.
    EXPECT_THAT(log.messages(), testing::AllOf(testing::SizeIs(std::size(documents) + 1),
                                               testing::Each(testing::Not(HasSubstr("4711")))));
}

TEST(XmlOperations, AFileIsReadOrNamedInTheError)
{
    const TempFolder folder;
    // The percent sign and the space belong to the name on disk, so the path must not be decoded
    // as a URI.
    const XmlDocument document = CXmlOperations::parseXmlFile(folder.write("100%20 good.xml", "<a>\n <b/>\n</a>"));
    EXPECT_EQ(nameOf(document.root()->children), "b");

    CaptureStderr();
    for (const char* content : {"", "<a>"}) {
        const std::string path = folder.write("bad.xml", content);
        EXPECT_THROW(CXmlOperations::parseXmlFile(path), CParserExceptionHandler);
        EXPECT_THAT(CXmlOperations::getLastXmlErrorText(), StartsWith(path + "::1::"));
    }
    EXPECT_THROW(CXmlOperations::parseXmlFile(folder.pathOf("missing.xml")), CParserExceptionHandler);
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(XmlOperations, HostileDocumentsAreRefused)
{
    for (const std::string& text : documentsToRefuse()) {
        EXPECT_THROW(CXmlOperations::parseXmlMemory(text), CParserExceptionHandler);
    }
}

TEST(XmlOperations, ADefaultedNamespaceIsNotCopiedIntoEveryElement)
{
    // The declared default would give b a namespace that its markup does not show. With many such
    // elements, a long name would be repeated in each of them.
    const XmlDocument document =
        CXmlOperations::parseXmlMemory("<!DOCTYPE a [<!ATTLIST b xmlns CDATA 'urn:vast'>]><a><b/></a>");
    EXPECT_EQ(dumpNode(document.root()->children), "<b/>");
}

TEST(XmlOperations, AHostsOwnSettingsNeitherLoadEntitiesNorGetLost)
{
    static int hostCalls = 0;
    const xmlExternalEntityLoader formerLoader = xmlGetExternalEntityLoader();
    // The host's loader fails the test as soon as it is asked for anything, be it the external
    // subset, the general entity or the parameter entity below.
    xmlSetExternalEntityLoader([](const char*, const char*, xmlParserCtxt*) -> xmlParserInput* {
        ADD_FAILURE() << "asked to load an entity";
        return nullptr;
    });
    xmlSetStructuredErrorFunc(&hostCalls, [](void* calls, auto*) { ++*static_cast<int*>(calls); });
    xmlSubstituteEntitiesDefault(1);

    CXmlOperations::parseXmlMemory("<!DOCTYPE a SYSTEM 'http://localhost/a.dtd' ["
                                   "<!ENTITY e SYSTEM 'secret.txt'><!ENTITY % p SYSTEM 'secret.dtd'>%p;]><a>&e;</a>");
    EXPECT_THROW(CXmlOperations::parseXmlMemory("<a>"), CParserExceptionHandler);
    EXPECT_EQ(hostCalls, 0);

    // The call returns the former value while setting the new one, so this line both checks that
    // the host's setting survived and switches it off again.
    EXPECT_EQ(xmlSubstituteEntitiesDefault(0), 1);
    // A direct call into libxml2 shows that the host's handler is installed once more and receives
    // errors.
    EXPECT_EQ(xmlReadDoc(toXmlChars("<a>"), nullptr, nullptr, 0), nullptr);
    EXPECT_GT(hostCalls, 0);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSetExternalEntityLoader(formerLoader);
}

// Makes libxml2's nth allocation fail, counting from 0.
class FailingXmlAllocation {
public:
    // libxml2 takes plain function pointers, so the count lives in a static variable and one
    // object can be in use at a time. The hooks end in malloc and its relatives, which lets blocks
    // outlive the switch back in the destructor.
    explicit FailingXmlAllocation(int number)
    {
        countdown() = number;
        xmlMemSetup(
            std::free, [](size_t size) { return fails() ? nullptr : std::malloc(size); },
            [](void* block, size_t size) { return fails() ? nullptr : std::realloc(block, size); },
            [](const char* text) { return fails() ? nullptr : strdup(text); });
    }
    ~FailingXmlAllocation() { xmlMemSetup(std::free, std::malloc, std::realloc, strdup); }

    bool wasReached() const { return countdown() < 0; }

private:
    static int& countdown()
    {
        static int count = 0;
        return count;
    }
    // With a count of 2, two calls pass, the third fails and leaves -1, and later calls go on
    // counting down without reaching 0 again. Exactly one allocation fails, and a negative count
    // tells wasReached that it did.
    static bool fails() { return countdown()-- == 0; }
};

TEST(XmlOperations, LackOfMemoryNeverGivesPartOfADocument)
{
    // A long namespace name needs an allocation of its own, whose failure libxml2 misreports.
    const std::string text = "<a xmlns:x=\"urn:" + std::string(5000, 'n') + "\" x:v=\"1 &amp; 2\">x &lt; y<b/></a>";
    // Two real cases must stay distinct from lack of memory: an empty namespace name still parses,
    // and a malformed one gives the parser's exception rather than std::bad_alloc.
    ASSERT_NO_THROW(CXmlOperations::parseXmlMemory("<a xmlns:reallyEmpty=''/>"));
    ASSERT_THROW(CXmlOperations::parseXmlMemory("<a xmlns:malformed='<"), CParserExceptionHandler);

    int failures = 0;
    // Each round fails the next allocation of the same work. The outcome must be the whole text or
    // std::bad_alloc, and another exception would end the test. The loop stops at the first number
    // beyond the allocations that the work needs.
    for (int number = 0;; ++number) {
        const FailingXmlAllocation allocation(number);
        try {
            EXPECT_TRUE(dumpNode(CXmlOperations::parseXmlMemory(text).root()) == text) << number;
        } catch (const std::bad_alloc&) {
            ++failures;
        }
        if (!allocation.wasReached()) {
            break;
        }
    }
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace quorel::test
