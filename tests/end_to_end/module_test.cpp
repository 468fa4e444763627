// The shared object itself.
#include "end_to_end/library_fixture.h"

#include <cstdio>
#include <memory>

namespace quorel::test {
namespace {

// Runs the command through the shell and returns its standard output without the newlines. Lines
// have to end in a newline and fit the buffer. The pipe's deleter, pclose, also waits for the
// command to end.
std::vector<std::string> linesPrintedBy(const std::string& command)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::vector<std::string> lines;
    for (char line[1024]; std::fgets(line, sizeof(line), pipe.get()) != nullptr;) {
        lines.emplace_back(line, std::string_view(line).find('\n'));
    }
    return lines;
}

using Module = LibraryFixture;

TEST_F(Module, DefinesNothingButItsInterface)
{
// Each name brings its own comma, so "DllMain" can follow the list directly.
#define QUOREL_EXPORT_NAME(name) "TAVRIN_" #name,
    const std::vector<std::string> interface {
        QUOREL_EXPORTS(QUOREL_EXPORT_NAME) "DllMain"
    };
#undef QUOREL_EXPORT_NAME
    EXPECT_THAT(linesPrintedBy(QUOREL_NM " --dynamic --defined-only --format=just-symbols '" QUOREL_LIBRARY "'"),
                testing::UnorderedElementsAreArray(interface));
    // Found by name although the list above rules it out as the library's own symbol.
    EXPECT_NE(findSymbol("xmlReadMemory"), nullptr);
}

// Process attach is reason 1, the one left out here.
TEST_F(Module, OnlyProcessAttachChangesWhatItsEntryPointHasRecorded)
{
    const auto entryPoint = reinterpret_cast<int32_t (*)(void*, uint32_t, void*)>(findSymbol("DllMain"));
    for (const uint32_t reason : {0, 2, 3, 99}) {
        EXPECT_EQ(entryPoint(nullptr, reason, nullptr), 1);
    }
    folder.write("quorel.xml", "<C><P><Printer><Model><Name>A</Name></Model></Printer></P></C>");
    EXPECT_THAT(supportedPrinters(), testing::ElementsAre("A"));
}

} // namespace
} // namespace quorel::test
