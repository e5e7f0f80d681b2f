#include "desktop/disk/WorkQueue.h"

namespace wk {

void WorkQueue::Post(std::function<void()> job) { Post(std::move(job), {}); }

void WorkQueue::Post(std::function<void()> job, std::string key) {
    const std::scoped_lock lock(mutex_);
    // Only the last may go, and never the running front, so that the jobs still run in the order they came.
    const bool isWaiting = jobs_.size() >= 2;
    if (!key.empty() && isWaiting && jobs_.back().key == key) {
        jobs_.back().run = std::move(job);
        return;
    }
    jobs_.push_back({std::move(job), std::move(key)});
    changed_.notify_all();
}

void WorkQueue::Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void WorkQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const std::function<void()> job = std::move(jobs_.front().run);
        lock.unlock();
        job();
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace wk
