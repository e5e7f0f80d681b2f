#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wk {

/// Runs jobs in order on a thread of its own, and finishes them all before it ends.
class WorkQueue {
public:
    void Post(std::function<void()> job);
    void Drain();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// A job stays at the front while it runs.
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace wk
