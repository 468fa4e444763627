/*
 * Times a page sender against plain copying of the same rows and reports the result as counters.
 * Registration only stores what is needed; the page is fetched and the sender prepared when the
 * benchmark runs, before the clock starts. Each round then times one copy of the page and one
 * sending, back to back, so that a slow spell of the machine tends to touch both. Medians keep
 * single outliers from moving the share.
 */
#include "share_of_memcpy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace quorel::bench {
namespace {

// An odd number gives the median a true middle: index 15 of 31 sorted samples.
constexpr int kRounds = 31;
constexpr size_t kCacheLine = 64;

double secondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void copyRows(const Page& page, std::span<uint8_t> rowBuffer)
{
    for (int y = 0; y < kPageHeight; ++y) {
        std::memcpy(rowBuffer.data(), page.row(y).data(), rowBuffer.size());
        // Each row overwrites the one before it, and nothing reads the buffer; these two calls
        // keep the compiler from dropping the copies.
        benchmark::DoNotOptimize(rowBuffer.data());
        benchmark::ClobberMemory();
    }
}

void measure(benchmark::State& state, const Page& page, const PageSender& sendPage)
{
    // memcpy is fastest when both sides lie alike in their cache lines; the allocator is not left to decide that.
    std::vector<uint8_t> storage(page.geometry.rowBytes() + kCacheLine);
    // If the page lies 16 bytes into a cache line and the storage 48, the shift modulo 64 is 32,
    // and 48 + 32 = 80 is again 16 into a line. The subtraction may wrap, which does no harm
    // because 64 divides the range of the type. The spare line in the storage covers shifts up to
    // 63.
    const size_t shift = reinterpret_cast<uintptr_t>(page.bytes.data()) - reinterpret_cast<uintptr_t>(storage.data());
    const std::span rowBuffer(&storage[shift % kCacheLine], page.geometry.rowBytes());
    std::vector<double> copying;
    std::vector<double> sending;
    size_t bytesOut = 0;
    for ([[maybe_unused]] const auto round : state) {
        copying.push_back(secondsFor([&] { copyRows(page, rowBuffer); }));
        sending.push_back(secondsFor([&] { bytesOut = sendPage(); }));
        // Only the sending counts as the benchmark's own time; the copy shows up in the share
        // alone.
        state.SetIterationTime(sending.back());
    }
    const auto bytesIn = static_cast<double>(page.bytes.size());
    state.counters["GB/s"] = bytesIn / median(sending) / 1e9;
    // Time for copying over time for sending is the ratio of speeds: 2 ms against 5 ms gives 0.4.
    state.counters["share"] = median(copying) / median(sending);
    state.counters["ratio"] = bytesIn / static_cast<double>(bytesOut);
}

} // namespace

void registerAgainstMemcpy(const std::string& name, Picture picture, Layout layout, double goal,
                           const std::function<PageSender(const Page&)>& prepare)
{
    const std::string fullName = std::string(nameOf(layout)) + '/' + name + '/' + std::string(nameOf(picture));
    // Captures by value, because it runs after this function has returned. The goal is only
    // reported beside the share; nothing here compares the two.
    const auto run = [=](benchmark::State& state) {
        const Page& page = pageOf(picture, layout);
        if (const PageSender sendPage = prepare(page)) {
            measure(state, page, sendPage);
            state.counters["goal"] = goal;
        } else {
            state.SkipWithError("could not be set up");
        }
    };
    benchmark::RegisterBenchmark(fullName.c_str(), run)
        ->Iterations(kRounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace quorel::bench
