// Runs the fuzzers' seeds, and the inputs with which they once found a fault.
#include "fuzz/targets.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace quorel::test {
namespace {

// Only the files whose names begin with "found_" may stop short.
void replay(const char* folder, bool (*target)(std::string_view))
{
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QUOREL_FUZZ_SEEDS) / folder)) {
        SCOPED_TRACE(file.path().string());
        const bool mayStopShort = file.path().filename().string().starts_with("found_");
        EXPECT_NO_THROW(EXPECT_TRUE(target(contentOf(file.path())) || mayStopShort));
    }
}

TEST(Replay, Database)
{
    replay("database", fuzzDatabase);
}

TEST(Replay, Job)
{
    replay("job", fuzzJob);
}

TEST(Replay, MediaSettings)
{
    replay("media_settings", fuzzMediaSettings);
}

TEST(Replay, Compression)
{
    replay("compression", fuzzCompression);
}

} // namespace
} // namespace quorel::test
