#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "playtest/Commands.h"
#include "playtest/Report.h"

namespace wk {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return Rounded(values[std::lround(static_cast<double>(values.size() - 1) * percent / 100)]);
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return Rounded(residentPages * getpagesize() / (1024 * 1024));
}

}  // namespace

void Bench(Phone& phone, Arguments& arguments) {
    const int frameCount = std::max(1, Phone::FramesIn(arguments.TakeSeconds()));
    // In a window, what is on screen now would have been drawn, and so loaded, before.
    phone.Draw();
    std::vector<double> updates;
    std::vector<double> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        const auto start = Stopwatch::now();
        phone.Tick();
        updates.push_back(MillisecondsSince(start));
        phone.Draw();
        frames.push_back(MillisecondsSince(start));
    }
    Print(Json::Object({{"update_ms_p99", Percentile(updates, 99)},
                        {"frame_ms_p50", Percentile(frames, 50)},
                        {"frame_ms_p99", Percentile(frames, 99)},
                        {"frame_ms_max", Percentile(frames, 100)},
                        {"rss_mb", ResidentMegabytes()}}));
}

}  // namespace wk
