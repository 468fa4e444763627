/*
 * Runs the CXmlOperations calls that work on files against a temporary folder. The fixture writes
 * one small document, and the tests compare the files that come out, byte for byte, with the
 * expected markup. Edits exist in pairs, one that rewrites its input and one that writes to a
 * second path, and both must give the same document. Failures are told apart by the XmlEditResult
 * they return, and extraction and schema validation report theirs through a text or standard
 * error.
 */
#include "common/xml/xml_operations.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <functional>

namespace quorel::test {
namespace {

using testing::HasSubstr;

std::string declared(const char* markup)
{
    // A saved document gains the XML declaration and a final line break, neither of which the
    // fixture's input has.
    return std::string("<?xml version=\"1.0\"?>\n") + markup + "\n";
}

class XmlFileOperations : public testing::Test {
protected:
    // It nests an element in another of the same name, has a second name that differs in case, and
    // starts with white space that the edits must keep.
    static constexpr const char* kDocument = R"(<r> <a k="1">x<a>y</a></a><A/></r>)";

    // The members are initialised in this order and depend on it: the paths need the folder, and
    // in and out point into the strings, which are const so that the pointers stay valid.
    TempFolder m_folder;
    const std::string m_inputPath = m_folder.write("in.xml", kDocument);
    const std::string m_outputPath = m_folder.pathOf("out.xml");
    const char* in = m_inputPath.c_str();
    const char* out = m_outputPath.c_str();
    CXmlOperations xml;
};

TEST_F(XmlFileOperations, EveryEditWorksInPlaceAndIntoAnotherFile)
{
    const XmlNameValue p{"p", "<"};
    const XmlNameValue q{"q", "2"};
    const XmlNameValue k{"k", "3"};
    // Several paths match more than can be edited. Setting the content of //a removes the inner a,
    // itself a match, and the deletion also selects an attribute inside a deleted element,
    // namespace nodes and the document itself. The calls that add attributes take an element name,
    // so "a" reaches both levels; the outer one keeps its k in place with the new value 3 and gets
    // q after it.
    const struct {
        std::function<XmlEditResult()> inPlace;
        std::function<XmlEditResult()> toFile;
        const char* result;
    } cases[] = {
        {[&] { return xml.setNodeContent(in, "//a", "R&D"); },
         [&] { return xml.setNodeContentToFile(in, "//a", "R&D", out); }, R"(<r> <a k="1">R&amp;D</a><A/></r>)"},
        {[&] { return xml.setNodeContent(in, "//@k | //a/a/text()", "&"); },
         [&] { return xml.setNodeContentToFile(in, "//@k | //a/a/text()", "&", out); },
         R"(<r> <a k="&amp;">x<a>&amp;</a></a><A/></r>)"},
        {[&] { return xml.deleteNodes(in, "//a | //@k | //namespace::* | /"); },
         [&] { return xml.deleteNodesToFile(in, "//a", out); }, "<r> <A/></r>"},
        {[&] { return xml.addChildElement(in, "//A", "n", "R&D"); },
         [&] { return xml.addChildElementToFile(in, "//A", out, "n", "R&D"); },
         R"(<r> <a k="1">x<a>y</a></a><A><n>R&amp;D</n></A></r>)"},
        {[&] { return xml.addAttributeToElements(in, "A", p); },
         [&] { return xml.addAttributeToElementsToFile(in, "A", out, p); },
         R"(<r> <a k="1">x<a>y</a></a><A p="&lt;"/></r>)"},
        {[&] { return xml.addTwoAttributesToElements(in, "a", q, k); },
         [&] { return xml.addTwoAttributesToElementsToFile(in, "a", out, q, k); },
         R"(<r> <a k="3" q="2">x<a q="2" k="3">y</a></a><A/></r>)"},
        {[&] { return xml.addThreeAttributesToElements(in, "r", p, q, k); },
         [&] { return xml.addThreeAttributesToElementsToFile(in, "r", out, p, q, k); },
         R"(<r p="&lt;" q="2" k="3"> <a k="1">x<a>y</a></a><A/></r>)"},
        {[&] { return xml.setAttribute(in, "/r/node()", "k", "2"); },
         [&] { return xml.setAttributeToFile(in, "/r/*", "k", "2", out); },
         R"(<r> <a k="2">x<a>y</a></a><A k="2"/></r>)"},
        {[&] { return xml.removeAttribute(in, "//node()", "k"); },
         [&] { return xml.removeAttributeToFile(in, "//*", "k", out); }, "<r> <a>x<a>y</a></a><A/></r>"},
    };
    for (const auto& [inPlace, toFile, result] : cases) {
        // The in-place edit of the previous row changed the input, so each row starts by restoring
        // it. The edit into another file runs first, while the input can still be compared with
        // the original.
        ASSERT_TRUE(xml.writeStringToFile(in, kDocument));
        EXPECT_EQ(toFile(), XmlEditResult::Done);
        EXPECT_EQ(contentOf(out), declared(result));
        EXPECT_EQ(contentOf(in), kDocument);
        EXPECT_EQ(inPlace(), XmlEditResult::Done);
        EXPECT_EQ(contentOf(in), declared(result));
    }
}

TEST_F(XmlFileOperations, AFailedEditSaysWhyAndWritesNothing)
{
    // The folder "missing" is not created, so this path can be neither read nor written.
    const std::string nowhere = m_folder.pathOf("missing/out.xml");
    EXPECT_EQ(xml.deleteNodesToFile(nowhere.c_str(), "//a", out), XmlEditResult::NotParsed);
    EXPECT_EQ(xml.addTwoAttributesToElementsToFile(nowhere.c_str(), "a", out, {"p", "1"}, {"q", "2"}),
              XmlEditResult::NotParsed);
    EXPECT_EQ(xml.deleteNodesToFile(in, "//a[", out), XmlEditResult::NotEvaluated);
    EXPECT_FALSE(m_folder.has("out.xml"));

    // The expression is valid but yields a number and no nodes. It passes evaluation, and the call
    // goes on to fail at writing.
    EXPECT_EQ(xml.deleteNodesToFile(in, "1 + 1", nowhere.c_str()), XmlEditResult::NotWritten);
    EXPECT_FALSE(xml.writeStringToFile(nowhere.c_str(), "text"));
}

TEST_F(XmlFileOperations, ExtractionKeepsTheMatchesAndCollectsItsErrors)
{
    // The same path is written again, so in now leads to this document.
    m_folder.write("in.xml", "<list>\n<other>1</other>\n<wanted><b>2</b></wanted></list>");
    std::string text;
    EXPECT_TRUE(xml.extractByPattern(in, "wanted", text));
    EXPECT_EQ(text, declared("<list>\n  <wanted>\n    <b>2</b>\n  </wanted>\n</list>"));
    EXPECT_FALSE(xml.extractByPattern(in, "absent", text));
    EXPECT_EQ(text, "Pattern not Found");

    // The text checked at the end holds the messages of these three failures in order and without
    // separators, but not the "Pattern not Found" from before them.
    EXPECT_FALSE(xml.extractByPattern(out, "wanted", text));
    EXPECT_FALSE(xml.extractByPattern(in, "[", text));
    m_folder.write("in.xml", "<list><wanted/>");
    EXPECT_FALSE(xml.extractByPattern(in, "wanted", text));
    EXPECT_EQ(text,
              m_outputPath + " Unable to open" + in + " : failed add preserve pattern [" + in + " : failed to parse");
}

TEST_F(XmlFileOperations, ValidationFollowsLocalIncludesThatDeclareNoEntities)
{
    const std::string start = "<schema xmlns='http://www.w3.org/2001/XMLSchema'>";
    // The relative location is resolved against main.xsd, which lies in the same folder as
    // part.xsd.
    const std::string schema = m_folder.write("main.xsd", start + "<include schemaLocation='part.xsd'/></schema>");
    const std::string declaration = "<element xmlns='http://www.w3.org/2001/XMLSchema' name='n' type='int'/>";
    m_folder.write("part.xsd", start + declaration + "</schema>");
    const auto isValid = [&](const char* document) {
        return xml.validateXmlAgainstSchema(m_folder.write("in.xml", document).c_str(), schema.c_str());
    };

    testing::internal::CaptureStderr();
    EXPECT_TRUE(isValid("<n>12</n>"));
    EXPECT_FALSE(isValid("<n>twelve</n>"));
    EXPECT_FALSE(isValid("<n>12"));
    // The entity holds the very declaration that part.xsd had before, so loading it would make the
    // schema complete and the document valid. The failure shows that the included schema is
    // refused.
    m_folder.write("entity.xml", declaration);
    m_folder.write("part.xsd", "<!DOCTYPE schema [<!ENTITY e SYSTEM 'entity.xml'>]>" + start + "&e;</schema>");
    EXPECT_FALSE(isValid("<n>12</n>"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("twelve"), HasSubstr("part.xsd")));
}

} // namespace
} // namespace quorel::test
