// A job's memory depends on the width of its rows alone, and all of it comes back.
#include "robustness/heap.h"
#include "robustness/linked_library.h"

#include <random>

namespace quorel::test {
namespace {

using enum TCompressionMethod;
using enum TRasterLangID;

constexpr uint32_t kMillion = 1'000'000;

// Keeps nothing of what it is sent, so the heap's counts hold no memory of the host's.
struct DiscardingHost {
    static int32_t TAVRIN_CALL callback(const void* /*data*/, uint32_t /*size*/, void* /*userData*/) { return 1; }
};

struct Block {
    uint32_t width = 640;
    uint32_t rowsGiven = 0;
    uint32_t rowsLeftOut = 0; // the library fills them in
    uint32_t left = 0;        // where the cursor cannot move, every row is widened by it
    uint32_t top = 0;         // sent as blank rows
    bool tailGated = false;
};

// What one job adds to the counts of g_heap. Two jobs are equal only if all three figures agree.
struct Usage {
    size_t allocations = 0;
    size_t peakBytes = 0;
    size_t bytesAfterwards = 0;

    bool operator==(const Usage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Usage& usage)
{
    return out << usage.allocations << " allocations, " << usage.peakBytes << " bytes at the peak and "
               << usage.bytesAfterwards << " afterwards";
}

class MemoryUse : public LinkedLibrary {
protected:
    // A default std::mt19937 starts from a fixed seed, so the noise, and with it the size of the
    // encoded rows, is the same in every run.
    MemoryUse() { std::ranges::generate(m_noise, std::mt19937()); }

    void use(TRasterLangID language, const CRasterFormat& format)
    {
        // The page is as tall as the longest block, a million rows, for every job, so its
        // description cannot make two usages differ.
        m_page = pageFor(language, Block().width, kMillion);
        m_format = rasterFormatInfo(format);
        LinkedLibrary::use(
            PrinterBuilder().language(language).format(format).with(Capability::HasTailGateFeatureSupport));
        print({.rowsGiven = 1}); // what the library keeps for good, it now has
    }

    Usage print(const Block& block)
    {
        const uint32_t height = block.rowsGiven + block.rowsLeftOut;
        const std::string tailGating = block.tailGated ? "<TailGating>On</TailGating>" : "";
        // Built before the counts are taken and alive until after they are read, so it does not
        // show in the usage.
        const std::string description = jobInfo(kModel, m_host, kStandardMode + tailGating);

        // Bringing the peak down to the bytes now in use makes the later peak this job's own: from
        // 5000 bytes in use, a rise to 7000 is reported as 2000.
        const size_t bytesBefore = g_heap.peakBytes = g_heap.bytesInUse;
        const size_t allocationsBefore = g_heap.allocations;
        JobHandle job = nullptr;
        EXPECT_EQ(TAVRIN_JobStart_Context(&job, description.c_str(), context), TAVRIN_OK);
        EXPECT_EQ(TAVRIN_PageStart(job, m_page.c_str()), TAVRIN_OK);
        EXPECT_EQ(TAVRIN_RasterStart(job, m_format.c_str(), nullptr, block.left, block.top, block.width, height,
                                     block.width, height),
                  TAVRIN_OK);
        sendRows(job, block.rowsGiven);
        EXPECT_EQ(TAVRIN_RasterEnd(job), TAVRIN_OK);
        EXPECT_EQ(TAVRIN_PageEnd(job), TAVRIN_OK);
        EXPECT_EQ(TAVRIN_JobEnd(job), TAVRIN_OK);
        return {g_heap.allocations - allocationsBefore, g_heap.peakBytes - bytesBefore,
                g_heap.bytesInUse - bytesBefore};
    }

private:
    // Flat rows come first, so that a buffer which grows with the encoded row would have to.
    void sendRows(JobHandle job, uint32_t count)
    {
        const size_t allocationsBefore = g_heap.allocations;
        // Eight flat rows alternate with eight of noise, which start at one of seven offsets so
        // that neighbours differ. At four bytes a pixel a row of 640 needs 2560 bytes, and with
        // the largest offset, 6, it reaches 2566 of the 4096.
        for (uint32_t row = 0; row < count; ++row) {
            ASSERT_EQ(TAVRIN_RasterRow(job, row % 16 < 8 ? m_flat.data() : &m_noise[row % 7]), TAVRIN_OK);
        }
        EXPECT_EQ(g_heap.allocations, allocationsBefore);
    }

    DiscardingHost m_host;
    std::string m_page;
    std::string m_format;
    std::vector<uint8_t> m_flat = std::vector<uint8_t>(4096, 0xFF);
    // Copied for its size, so m_flat has to be declared first.
    std::vector<uint8_t> m_noise = m_flat;
};

TEST_F(MemoryUse, NoRowAllocatesInAnyLanguageOrMethod)
{
    // Ten rows are eight flat ones and two of noise, so the smaller block meets both kinds. The
    // second pair differs only in the 1 or 89 rows that count in the height but are never sent.
    const std::pair<Block, Block> fewAndMany[] = {
        {{.rowsGiven = 10}, {.rowsGiven = 99}},
        {{.rowsGiven = 10, .rowsLeftOut = 1}, {.rowsGiven = 10, .rowsLeftOut = 89}},
        {{.rowsGiven = 10, .left = 8, .top = 1}, {.rowsGiven = 99, .left = 8, .top = 80}},
        {{.rowsGiven = 10, .tailGated = true}, {.rowsGiven = 40, .tailGated = true}},
    };
    const auto check = [&](TRasterLangID language, const CRasterFormat& format) {
        SCOPED_TRACE(std::string(keywordOf(kRasterLangKeywords, language)) + ' ' +
                     std::string(keywordOf(kCompressionMethodKeywords, format.compression.method)));
        use(language, format);
        for (const auto& [few, many] : fewAndMany) {
            EXPECT_EQ(print(few), print(many));
        }
    };
    for (const TRasterLangID language : {PCL3GUI_VLTRA, PCL3GUI_GLMR, RTL_VLTRA}) {
        for (const TCompressionMethod method : {Unencoded, RLE, TIFF, Delta, Adaptative}) {
            check(language, bitPlanes("KCMY", method));
            check(language, interleaved("RGB", method));
        }
        for (const TCompressionMethod method : {Bert, Taos, Kovra, Kovra2}) {
            check(language, interleaved("BGRX", method));
        }
        for (const TCompressionMethod method : {Kovra, Kovra2}) {
            CRasterFormat filtered = interleaved("RGB");
            filtered.compression = {method, 200, 200};
            check(language, filtered);
        }
    }
    check(RASTER_OSTREL, bitPlanes("KCMY", OSTREL));
}

class MemoryUseIn : public MemoryUse, public testing::WithParamInterface<TRasterLangID> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
    // here.
    MemoryUseIn()
    {
        use(GetParam(), GetParam() == RASTER_OSTREL ? bitPlanes("KCMY", OSTREL)
                                                    : interleaved("RGB", GetParam() == RTL_VLTRA ? Adaptative : Kovra));
    }
};

TEST_P(MemoryUseIn, AMillionRowsNeedNoMoreThanAThousand)
{
    // A single byte kept for each row would raise the peak of the first job by 999'000 over the
    // second.
    EXPECT_EQ(print({.width = 8, .rowsGiven = kMillion}), print({.width = 8, .rowsGiven = 1'000}));
}

TEST_P(MemoryUseIn, TheThousandthJobIsAsTheFirst)
{
    // The comparison covers bytesAfterwards too, so the zero checked here holds for the other 999
    // jobs, and a leak shows at the job that made it.
    const Usage first = print({.rowsGiven = 2});
    EXPECT_EQ(first.bytesAfterwards, 0U);
    for (int job = 2; job <= 1'000; ++job) {
        ASSERT_EQ(print({.rowsGiven = 2}), first) << "job " << job;
    }
}

INSTANTIATE_TEST_SUITE_P(, MemoryUseIn, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(keywordOf(kRasterLangKeywords, test.param)); });

} // namespace
} // namespace quorel::test
