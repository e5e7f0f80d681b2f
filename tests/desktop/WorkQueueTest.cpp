/*
 * Posts jobs with and without a key behind one that is held up, then drains the queue and compares
 * the order in which they ran.
 */
#include "desktop/disk/WorkQueue.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace wk {
namespace {

TEST(WorkQueueTest, AJobWaitingBehindAnotherGivesWayToALaterOneOfItsKey) {
    std::vector<std::string> done;
    std::promise<void> release;
    std::promise<void> started;
    WorkQueue queue;
    queue.Post([&, held = release.get_future().share()] {
        started.set_value();
        held.wait();
        done.push_back("busy");
    });
    // The first job must be running before the rest are posted, so that they pile up behind it.
    started.get_future().wait();
    const auto record = [&done](const std::string& what) { return [&done, what] { done.push_back(what); }; };
    queue.Post(record("prefs 1"), "prefs");
    queue.Post(record("prefs 2"), "prefs");
    queue.Post(record("log"));
    queue.Post(record("prefs 3"), "prefs");
    queue.Post(record("save 1"), "save");
    queue.Post(record("prefs 4"), "prefs");
    queue.Post(record("prefs 5"), "prefs");
    release.set_value();
    queue.Drain();
    // A job yields just to the next one posted: log stands between prefs 2 and prefs 3, so both
    // run, while prefs 5 replaces prefs 4.
    EXPECT_EQ(done, (std::vector<std::string>{"busy", "prefs 2", "log", "prefs 3", "save 1", "prefs 5"}));

    queue.Post(record("prefs 6"), "prefs");
    queue.Drain();
    EXPECT_EQ(done.back(), "prefs 6");
}

}  // namespace
}  // namespace wk
