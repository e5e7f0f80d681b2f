#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace wk {

/// Runs jobs in order on a thread of its own, and finishes them all before it ends.
class WorkQueue {
public:
    void Post(std::function<void()> job);
    /// Takes the place of the last job waiting if that has the same non-empty key, as this one makes it needless.
    void Post(std::function<void()> job, std::string key);
    void Drain();

private:
    struct Job {
        std::function<void()> run;
        std::string key;
    };

    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// A job stays at the front while it runs.
    std::deque<Job> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { Work(stop); }};
};

}  // namespace wk
