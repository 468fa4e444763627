/*
 * Feeds XML texts built in memory to readPrinterDatabaseMemory and checks what arrives in a
 * DatabaseContent: printers kept as detached elements, the list of model names, and the
 * non-specific section as text. The options choose between listing names only, keeping one wanted
 * model and keeping the whole document. printer() builds most of the records, each longer than the
 * parser's read-ahead, so that the place where reading stops shows in the outcome.
 */
#include "api/database/database_reader.h"
#include "common/exceptions.h"
#include "support/hostile_xml.h"

#include <gmock/gmock.h>

namespace quorel::test {
namespace {

// Longer than what libxml2 reads ahead.
std::string printer(const std::string& name, const std::string& attributes = "")
{
    return "<Printer" + attributes + "><Model><Name>" + name + "</Name></Model><Family>" + std::string(1500, 'f') +
           "</Family><PrintModes/><Last/></Printer>";
}

TEST(DatabaseReader, HandsOnTheWantedPrinterWholeOrNotAtAllWhereverTheTextBreaksOff)
{
    const std::string upToWanted = "<C><P>" + printer("A") + printer("B");
    const std::string text = upToWanted + printer("Hidden", " enabled='false'") + printer("D") + "</P></C>";

    // Each prefix is tried, from the empty text to the whole one, so that the break falls once at
    // every byte. The model is asked for as "b" while the record says "B", so the match has to
    // ignore case.
    for (size_t length = 0; length <= text.size(); ++length) {
        DatabaseContent content;
        try {
            readPrinterDatabaseMemory(text.substr(0, length), {.model = "b"}, content);
        } catch (const CParserExceptionHandler&) {
            // Reading stops soon after the wanted printer, so that a later fault goes unseen.
            ASSERT_LT(length, upToWanted.size() + 1500);
            ASSERT_TRUE(content.printers.empty()) << length;
            continue;
        }
        // Success needs the text up to the closing tag of printer B at least; anything shorter
        // must have thrown.
        ASSERT_GE(length, upToWanted.size());
        ASSERT_EQ(content.printers.elements().size(), 1U) << length;
        const xmlNode* wanted = content.printers.elements().front().get();
        EXPECT_EQ(nameOf(wanted->last), "Last");
        // Hidden follows B in the text, so a null next shows that B was cut loose from its
        // siblings.
        EXPECT_EQ(wanted->next, nullptr);
        EXPECT_EQ(content.modelList, "A\nB\n");
    }
}

TEST(DatabaseReader, TakesOnlyPrinterElementsAtTheirDepth)
{
    // A name counts only two levels below the root: A under P and B under Q. TooHigh is a child of
    // the root, TooDeep lies one level further down in G, and the empty Printer adds no name.
    const std::string text = "<?xml version='1.0'?><!--c--><C>" + printer("TooHigh") + "<P><!--c--><Printer/>" +
                             printer("A") + "<printer/><G>" + printer("TooDeep") + "</G></P><Q>" + printer("B") +
                             "</Q></C>";
    DatabaseContent listed;
    EXPECT_TRUE(readPrinterDatabaseMemory(text, {}, listed));
    EXPECT_EQ(listed.modelList, "A\nB\n");
    EXPECT_TRUE(listed.printers.empty());

    DatabaseContent whole;
    EXPECT_TRUE(readPrinterDatabaseMemory(text, {.wholeDocument = true}, whole));
    EXPECT_TRUE(isModelInPrinterChain(whole.printers, "a") && isModelInPrinterChain(whole.printers, "b"));
    EXPECT_FALSE(isModelInPrinterChain(whole.printers, "TooHigh") || isModelInPrinterChain(whole.printers, "TooDeep"));
}

TEST(DatabaseReader, PutsAPrinterOfASecondFileBehindTheFirstOne)
{
    DatabaseContent content;
    readPrinterDatabaseMemory("<C><P>" + printer("A") + printer("B") + "</P></C>", {.wholeDocument = true}, content);
    readPrinterDatabaseMemory("<C><P>" + printer("C") + "</P></C>", {.model = "C"}, content);

    std::string order;
    for (const DetachedElement& element : content.printers.elements()) {
        order += namesOfPrinter(element.get()).front();
    }
    // C is read last but comes second: it goes right behind the first element, not to the end of
    // the chain.
    EXPECT_EQ(order, "ACB");
}

TEST(DatabaseReader, ADocumentTypeCannotInflateTheDatabase)
{
    DatabaseContent content;
    for (const std::string& text : documentsToRefuse()) {
        EXPECT_THROW(readPrinterDatabaseMemory(text, {}, content), CParserExceptionHandler);
    }

    // The attribute default would give b a namespace if the reader applied it; the expected text
    // shows b without one.
    readPrinterDatabaseMemory("<!DOCTYPE C [<!ATTLIST b xmlns CDATA 'urn:vast'>]>"
                              "<C><PrinterNonSpecific><b/></PrinterNonSpecific></C>",
                              {}, content);
    EXPECT_EQ(content.printerNonSpecific, "<PrinterNonSpecific>\n  <b/>\n</PrinterNonSpecific>");
}

} // namespace
} // namespace quorel::test
