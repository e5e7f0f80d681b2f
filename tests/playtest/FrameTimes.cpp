/*
 * Times frames by the real clock and sums the timings up together with the process's memory use.
 * Measure adds one number to each of two lists per frame, and Summary turns the lists into
 * percentiles in milliseconds.
 */
#include "playtest/FrameTimes.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace wk {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Takes the nearest rank: with 10 values, percent 99 gives 9 * 0.99 = 8.91, so index 9, the
// largest. It sorts its own copy, so the caller's list keeps its order.
double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return Rounded(values[std::lround(static_cast<double>(values.size() - 1) * percent / 100)]);
}

}  // namespace

void FrameTimes::Measure(const std::function<void()>& update, const std::function<void()>& draw) {
    const auto start = Stopwatch::now();
    update();
    updates_.push_back(MillisecondsSince(start));
    draw();
    // Counted from the same start, so a frame's time includes its update.
    frames_.push_back(MillisecondsSince(start));
}

Json FrameTimes::Summary() const {
    return Json::Object({{"update_ms_p99", Percentile(updates_, 99)},
                         {"frame_ms_p50", Percentile(frames_, 50)},
                         {"frame_ms_p99", Percentile(frames_, 99)},
                         {"frame_ms_max", Percentile(frames_, 100)},
                         {"rss_mb", ResidentMegabytes()}});
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The kernel counts in pages here, with the resident ones second.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return Rounded(residentPages * getpagesize() / (1024 * 1024));
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return Rounded(static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024));
}

}  // namespace wk
