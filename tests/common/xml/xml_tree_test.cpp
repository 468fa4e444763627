/*
 * Tests CXmlTreeDocument, which parses XML into CXmlTreeElement objects, and the ways to search,
 * read, edit and print that tree. The options decide at parse time whether white space is skipped
 * and whether predefined references are decoded, so the same markup gives different stored texts.
 * Small helpers turn an element into strings that the tables can compare. The last tests use
 * large, inflating or external input, which must neither exhaust the stack nor be expanded or
 * loaded.
 */
#include "common/xml/xml_tree_document.h"
#include "support/hostile_xml.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quorel::test {
namespace {

using namespace std::string_view_literals;

constexpr XmlTreeOptions kAsWritten{.skipWhitespace = true, .expandPredefinedEntities = false};
constexpr XmlTreeOptions kDecoded{.skipWhitespace = true, .expandPredefinedEntities = true};
constexpr XmlTreeOptions kUntrimmed{.skipWhitespace = false, .expandPredefinedEntities = true};

std::string textIn(const CXmlTreeElement* element)
{
    // The initial value shows that copyText replaces what was there, leaving an empty string for
    // an element without text.
    std::string text = "stale";
    element->copyText(text);
    return text;
}

std::string attributeOf(const CXmlTreeElement* element, std::string_view name)
{
    // This value survives when the attribute is missing, since the reader then leaves it alone.
    std::string value = "(none)";
    element->getAttributeString(name, value);
    return value;
}

std::string outlineOf(const CXmlTreeElement& element)
{
    std::ostringstream stream;
    element.write(stream);
    return stream.str();
}

TEST(XmlTree, OptionsDecideOnWhiteSpaceAndReferences)
{
    const char* text = "<Item label='Cyan &amp; Magenta'>\n"
                       "  <Label>  Cyan &amp; Magenta  </Label>\n"
                       "  <Note>\n"
                       "    first line\r\n"
                       "    second  line\n"
                       "  </Note>\n"
                       "</Item>";
    // White space is skipped at the start of each line and after each reference, not at the end of
    // a text. "  Cyan &amp; Magenta  " falls into "Cyan ", the reference and "Magenta  ", so the
    // space after the reference is lost and the final two stay. An Item with nothing but white
    // space beside its children has a null text, or the joined runs between them when nothing is
    // skipped.
    const struct {
        XmlTreeOptions options;
        const char* attribute;
        const char* item;
        const char* label;
        const char* note;
    } cases[] = {
        {kAsWritten, "Cyan &amp; Magenta", nullptr, "Cyan &amp;Magenta  ", "first linesecond  line"},
        {kDecoded, "Cyan & Magenta", nullptr, "Cyan &Magenta  ", "first linesecond  line"},
        {kUntrimmed, "Cyan & Magenta", "\n  \n  \n", "  Cyan & Magenta  ", "\n    first line\n    second  line\n  "},
    };
    CXmlTreeDocument document;
    for (const auto& [options, attribute, item, label, note] : cases) {
        ASSERT_TRUE(document.parseMemory(text, options));
        EXPECT_EQ(attributeOf(document.root(), "label"), attribute);
        EXPECT_STREQ(document.root()->getText(), item);
        EXPECT_EQ(textIn(document.root()->findChild("Label")), label);
        EXPECT_EQ(textIn(document.root()->findChild("Note")), note);
    }
}

TEST(XmlTree, OnlyPredefinedReferencesStayAsWritten)
{
    // The five named references stay, while numeric ones are decoded: &#38; becomes a bare
    // ampersand next to an &amp; that is kept. The same holds for references inside entity values
    // and attribute defaults. CDATA content is taken literally, and &#32; is skipped in text like
    // a typed space.
    const struct {
        const char* document;
        const char* attribute;
        const char* text;
    } cases[] = {
        {"<a v='&lt;&gt;&apos;&quot;'>&lt;&gt;&apos;&quot;</a>", "&lt;&gt;&apos;&quot;", "&lt;&gt;&apos;&quot;"},
        {"<a v='&amp;lt;'>&amp;lt;</a>", "&amp;lt;", "&amp;lt;"},
        {"<a v='&#38;&amp;&#x3C;>\"'>&#38;&amp;&#x3C;>&#32;'</a>", "&&amp;<>\"", "&&amp;<>'"},
        {"<a v=' x\t&lt;\ny'>\xC3\xA9</a>", " x &lt; y", "\xC3\xA9"},
        {"<a><!-- &amp; --><![CDATA[&amp; x]]><![CDATA[&]]></a>", "(none)", "&amp; x&"},
        {"<!DOCTYPE a [<!ENTITY e 'x&amp; y'>]><a v='&e;'>&e;</a>", "x&amp; y", "x&amp;y"},
        {"<!DOCTYPE a [<!ATTLIST a v CDATA 'x&gt;y'>]><a/>", "x&gt;y", ""},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><a v='\xE9&lt;'>\xE9&lt;'</a>", "\xC3\xA9&lt;", "\xC3\xA9&lt;'"},
    };
    CXmlTreeDocument document;
    for (const auto& [markup, attribute, text] : cases) {
        ASSERT_TRUE(document.parseMemory(markup, kAsWritten)) << markup;
        EXPECT_EQ(attributeOf(document.root(), "v"), attribute) << markup;
        EXPECT_EQ(textIn(document.root()), text) << markup;
    }
}

TEST(XmlTree, ReferencesStayAsWrittenInUtf16)
{
    // Read one byte out of step, the five characters after the reference spell "&lt;".
    const std::u16string_view marked = u"\uFEFF<a v='&amp;\u2600\u6C00\u7400\u3B00\u4E00'>&quot; \u00E9&#38;>&lt;</a>";
    for (const bool bigEndian : {false, true}) {
        // The second pass drops the byte order mark, so the byte order has to be told from the
        // markup itself.
        for (const std::u16string_view text : {marked, marked.substr(1)}) {
            std::string bytes;
            for (const char16_t unit : text) {
                // The high byte goes first for big-endian: U+2600 becomes 26 00, and 00 26 in the
                // other order.
                bytes += static_cast<char>(bigEndian ? unit >> 8 : unit);
                bytes += static_cast<char>(bigEndian ? unit : unit >> 8);
            }
            CXmlTreeDocument document;
            ASSERT_TRUE(document.parseMemory(bytes, kAsWritten));
            EXPECT_EQ(attributeOf(document.root(), "v"), "&amp;\u2600\u6C00\u7400\u3B00\u4E00");
            EXPECT_EQ(textIn(document.root()), "&quot;\u00E9&>&lt;");
        }
    }
}

TEST(XmlTree, AFailedParseKeepsWhatCameBefore)
{
    CXmlTreeDocument document;
    // Elements still open at the break are kept and printed as closed. The d element is missing
    // because its start tag never ended.
    EXPECT_FALSE(document.parseMemory("<a><b v='&amp;'/><c>cut<d v='", kAsWritten));
    EXPECT_EQ(outlineOf(*document.root()), "<a>\n"
                                           "    <b v=\"&amp;\" />\n"
                                           "    <c>cut</c>\n"
                                           "</a>\n");
    // An empty text in memory clears the tree, in contrast to an empty file, which the next test
    // shows to leave it alone.
    EXPECT_FALSE(document.parseMemory("", kAsWritten));
    EXPECT_EQ(document.root(), nullptr);
}

TEST(XmlTree, AnEmptyOrMissingFileLeavesTheDocumentAlone)
{
    const TempFolder folder;
    CXmlTreeDocument document;
    ASSERT_TRUE(document.parseFile(folder.write("good.xml", "<a> x &amp; y</a>"), kDecoded));
    EXPECT_FALSE(document.parseFile(folder.write("empty.xml", ""), kDecoded));
    EXPECT_FALSE(document.parseFile(folder.pathOf("missing.xml"), kDecoded));
    EXPECT_STREQ(document.root()->getText(), "x &y");
}

TEST(XmlTree, SearchesGoInDocumentOrderToTheGivenDepth)
{
    CXmlTreeDocument document;
    ASSERT_TRUE(document.parseMemory("<x>0<x>1<y>2<x>3</x></y><x>4</x></x><X>5</X><p:x>6</p:x><x>7</x></x>", kDecoded));
    // Depth 1 means the children, 2 adds the grandchildren, and 0 or -1 sets no limit. The element
    // searched from is not a match itself, so 0 is never found. The x holding 3 lies at depth 3
    // and appears without a limit alone. Names are compared with their case and prefix, which
    // keeps X and p:x out of a search for x.
    const struct {
        const char* name;
        int depth;
        const char* found;
    } cases[] = {{"x", 1, "17"}, {"x", 2, "147"}, {"x", 0, "1347"}, {"x", -1, "1347"}, {"*", 1, "1567"}, {"z", 0, ""}};

    // The list is held by reference across the searches below and read again afterwards, so a
    // later search must not overwrite or free an earlier result.
    const CXmlTreeElementList& earlier = document.root()->findElements("p:x", 1);
    for (const auto& [name, depth, expected] : cases) {
        std::string found;
        for (const CXmlTreeElement* element : document.root()->findElements(name, depth)) {
            found += element->getText();
        }
        EXPECT_EQ(found, expected) << name << " to depth " << depth;
    }
    EXPECT_STREQ(earlier.at(0)->getText(), "6");
    EXPECT_STREQ(document.root()->findChild("X")->getText(), "5");
    EXPECT_EQ(document.root()->findChild("y"), nullptr);
}

TEST(XmlTree, AttributeReadersConvertOrLeaveTheValueAlone)
{
    CXmlTreeDocument document;
    ASSERT_TRUE(document.parseMemory("<a hex='0x12345' word='On' one='1' real='2.5'/>", kDecoded));
    const CXmlTreeElement& element = *document.root();

    int32_t number = -1;
    // Attribute names are case-sensitive, so HEX is missing and the number keeps its value. An
    // attribute that exists but holds no number succeeds with 0, as "On" does below.
    EXPECT_FALSE(element.getAttributeInt("HEX", number));
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(element.getAttributeInt("word", number));
    EXPECT_EQ(number, 0);

    uint16_t cut = 0;
    // 0x12345 does not fit into 16 bits and keeps its low ones, 0x2345, with the call still
    // reporting success.
    EXPECT_TRUE(element.getAttributeUShort("hex", cut));
    EXPECT_EQ(cut, 0x2345);

    float real = 0;
    EXPECT_TRUE(element.getAttributeFloat("real", real));
    EXPECT_EQ(real, 2.5F);

    bool flag = true;
    // The return value says whether the attribute exists, and the flag holds its meaning: "On" is
    // true and "1" is not. Unlike the number, the flag is set to false when the attribute is
    // missing.
    EXPECT_TRUE(element.getAttributeBool("one", flag) && !flag);
    EXPECT_TRUE(element.getAttributeBool("word", flag) && flag);
    EXPECT_TRUE(!element.getAttributeBool("missing", flag) && !flag);

    std::string buffer = "......";
    // A size of 5 leaves room for four characters and the terminator, and a value that is cut
    // still counts as a success. A shorter value is padded with zeros to the full size, and the
    // dot after it shows that nothing is written beyond.
    EXPECT_TRUE(element.getAttributeChars("hex", buffer.data(), 5));
    EXPECT_EQ(buffer, "0x12\0."sv);
    EXPECT_TRUE(element.getAttributeChars("one", buffer.data(), 5));
    EXPECT_EQ(buffer, "1\0\0\0\0."sv);
}

TEST(XmlTree, EditsKeepTheLinksSound)
{
    CXmlTreeDocument document;
    ASSERT_TRUE(document.parseMemory("<r><first/><kept><inner>x</inner></kept><middle><m/></middle><last/></r>", {}));
    CXmlTreeElement& root = *document.root();
    // The order removes a child from the middle, then the last, then the first, so each kind of
    // link is repaired. The missing name passes a null pointer, which must change nothing.
    for (const char* name : {"middle", "last", "first", "missing"}) {
        root.removeChild(root.findChild(name));
    }
    // This passes a grandchild, and since root is not its parent it has to stay, as the output
    // shows.
    root.removeChild(root.getFirstChild()->getFirstChild());
    const CXmlTreeElement::AttributeMap attributes{{"z", "<"}, {"a", "1"}};
    // The new element's ownership moves to root, and appendChild gives back a reference to it that
    // can be edited at once. Its attributes are printed in the order of their names, not as
    // listed.
    root.appendChild(std::make_unique<CXmlTreeElement>("new", attributes, document)).setText("y");

    EXPECT_EQ(outlineOf(root), "<r>\n"
                               "    <kept>\n"
                               "        <inner>x</inner>\n"
                               "    </kept>\n"
                               "    <new a=\"1\" z=\"<\" >y</new>\n"
                               "</r>\n");
    // Printing an inner element starts without indentation and ends with it, without going on to
    // its sibling.
    EXPECT_EQ(outlineOf(*root.getFirstChild()), "<kept>\n    <inner>x</inner>\n</kept>\n");
}

TEST(XmlTree, VeryDeepAndVeryWideTreesNeedNoStack)
{
    constexpr size_t kCount = 300'000;
    // One tree is 300,000 levels deep and the other as many siblings wide. Parsing, searching,
    // printing and the destruction at the end of each round all have to manage without a call per
    // level.
    for (const std::string& content : {nestedElements(kCount), repeatedText("<a/>", kCount)}) {
        CXmlTreeDocument document;
        ASSERT_TRUE(document.parseMemory(std::string("<r>").append(content).append("</r>"), kAsWritten));
        EXPECT_EQ(document.root()->findElements("a", 0).size(), kCount);
        // A stream without a buffer discards the output.
        std::ostream nowhere(nullptr);
        document.root()->write(nowhere);
    }
}

TEST(XmlTree, DocumentsThatInflateAreRefused)
{
    // The default value of 100,000 bytes would be copied into each of 100,000 b elements, some 10
    // GB from a document of about half a megabyte.
    const std::string vastDefault = "<!DOCTYPE a [<!ATTLIST b v CDATA '" + std::string(100'000, 'x') + "'>]>";
    for (const std::string& text :
         {entityBomb("&amp;") + "<a>&j;</a>", entityBomb("<b/>") + "<a>&j;</a>", entityBomb("x") + "<a v='&j;'/>",
          vastDefault + "<a>" + repeatedText("<b/>", 100'000) + "</a>"}) {
        EXPECT_FALSE(CXmlTreeDocument().parseMemory(text, kAsWritten));
    }
}

TEST(XmlTree, ExternalEntitiesAreNotLoaded)
{
    const TempFolder folder;
    const std::string secret = folder.write("secret.txt", "secret");
    CXmlTreeDocument document;
    // The entity names a file that exists and can be read. Parsing still succeeds, and the
    // reference adds nothing between the brackets.
    ASSERT_TRUE(document.parseMemory("<!DOCTYPE a [<!ENTITY e SYSTEM '" + secret + "'>]><a>[&e;]</a>", kDecoded));
    EXPECT_STREQ(document.root()->getText(), "[]");
}

} // namespace
} // namespace quorel::test
