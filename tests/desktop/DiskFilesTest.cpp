/*
 * Runs the disk storage against a real temporary folder and looks at what remains after queued
 * writes, failures, damage and killed processes. Write and Append are queued, Drain waits for
 * them, and WriteNow reports its success at once. Failures are provoked with links to a full
 * device or with folders in the way, and the messages are read from stderr. One object at a time
 * may own a folder, so tests end one before opening the next.
 */
#include "desktop/disk/DiskFiles.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/TemporaryFolder.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

class DiskFilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(DiskFilesTest, WritesLandInOrderAndOutlastTheRun) {
    {
        DiskFiles files(folder.Path());
        EXPECT_EQ(files.Read("gallery/a"), std::nullopt);
        // The writes are queued, yet a read right after them has to give the newest value, 20, and
        // not what the disk happens to hold.
        for (int round = 0; round <= 20; ++round) files.Write("gallery/a", std::to_string(round));
        EXPECT_EQ(files.Read("gallery/a"), "20");
        // This write may still be waiting when the scope ends, so the destructor has to finish it
        // and give up the folder for the next object.
        files.Write("gallery/a", "last");
    }
    EXPECT_EQ(DiskFiles(folder.Path()).Read("gallery/a"), "last");
}

TEST_F(DiskFilesTest, RefusesASecondUserAndNamesOutsideTheFolder) {
    DiskFiles files(folder.Path());
    EXPECT_THROW(DiskFiles{folder.Path()}, std::runtime_error);
    // The second name starts inside the folder and climbs out of it on the way; the empty one
    // names no file at all.
    for (const char* name : {"../a", "a/../../b", "/a", ""})
        EXPECT_THROW(files.Write(name, "x"), std::invalid_argument);
}

TEST_F(DiskFilesTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    DiskFiles files(folder.Path());
    ASSERT_TRUE(files.WriteNow("save", "old"));
    // New contents go to save.tmp first. The link makes that step fail for lack of space, so the
    // old file has not been touched yet.
    fs::create_symlink("/dev/full", folder.Path() / "save.tmp");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(files.WriteNow("save", "new"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write"), std::string::npos);
    EXPECT_EQ(files.Read("save"), "old");
}

TEST_F(DiskFilesTest, AFileThatCannotBeWrittenIsNamedOnceUntilAWriteToItSucceeds) {
    DiskFiles files(folder.Path());
    const auto count = [](const std::string& said, const std::string& what) {
        std::size_t found = 0;
        // Searches on from one character after each hit, so the messages are counted and not just
        // found.
        for (auto at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++found;
        return found;
    };
    // A full device for the log; for the save, a folder in the way of its temporary file that a failure cannot remove.
    fs::create_symlink("/dev/full", folder.Path() / "log");
    fs::create_directories(folder.Path() / "save.tmp" / "in the way");
    testing::internal::CaptureStderr();
    for (int event = 0; event < 5; ++event) {
        files.Append("log", "line\n", 1'000'000);
        EXPECT_FALSE(files.WriteNow("save", "new"));
    }
    // The appends are queued, so they must have failed before the obstacles are removed, or some
    // would succeed late.
    files.Drain();
    fs::remove(folder.Path() / "log");
    fs::remove_all(folder.Path() / "save.tmp");
    // A success for each file ends its silence, so the next failure of the save is reported again.
    // That makes two messages for the save and one for the log.
    files.Append("log", "line\n", 1'000'000);
    EXPECT_TRUE(files.WriteNow("save", "new"));
    files.Drain();
    fs::create_symlink("/dev/full", folder.Path() / "save.tmp");
    EXPECT_FALSE(files.WriteNow("save", "newer"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(said, "cannot add to"), 1) << said;
    EXPECT_EQ(count(said, "cannot write"), 2) << said;
    EXPECT_EQ(files.Read("log"), "line\n");
}

TEST_F(DiskFilesTest, WhatIsSetAsideIsNeverOverwritten) {
    DiskFiles files(folder.Path());
    for (const char* bytes : {"first", "second"}) {
        files.Write("save", bytes);
        files.SetAside("save");
    }
    // A folder now stands where the file should be. Reading it gives nothing and moves it aside
    // too, under the next free name, so the two earlier copies survive.
    fs::create_directory(folder.Path() / "save");

    EXPECT_EQ(files.Read("save"), std::nullopt);
    EXPECT_EQ(files.Read("save.damaged"), "first");
    EXPECT_EQ(files.Read("save.damaged-2"), "second");
    EXPECT_TRUE(fs::is_directory(folder.Path() / "save.damaged-3"));
}

TEST_F(DiskFilesTest, AFullLogMakesWay) {
    DiskFiles files(folder.Path());
    for (const char* line : {"1\n", "2\n", "3\n", "4\n", "5\n"}) files.Append("log", line, 4);
    EXPECT_EQ(files.Read("log.old"), "3\n4\n");
    EXPECT_EQ(files.Read("log"), "5\n");
}

// Runs in a child process until it is killed. The two contents differ in every byte, so a mixture
// or a short file cannot pass for either, and draining after each pair keeps the queue from
// growing.
[[noreturn]] void SaveForever(const fs::path& folder, std::size_t size) {
    DiskFiles files(folder);
    for (;;) {
        for (const char letter : {'a', 'b'}) files.Write("save", std::string(size, letter));
        files.Drain();
    }
}

TEST_F(DiskFilesTest, AKilledProcessLeavesTheFileWhole) {
    constexpr std::size_t kSize = 2'000'000;
    ASSERT_TRUE(DiskFiles(folder.Path()).WriteNow("save", std::string(kSize, 'a')));
    // Growing delays let the kill fall at different points of opening, writing and replacing.
    for (int milliseconds = 1; milliseconds <= 30; ++milliseconds) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveForever(folder.Path(), kSize);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(saver, SIGKILL);
        // The child must be gone before the folder is opened again, as it would otherwise still
        // own it.
        waitpid(saver, nullptr, 0);

        const auto bytes = DiskFiles(folder.Path()).Read("save");
        ASSERT_TRUE(bytes == std::string(kSize, 'a') || bytes == std::string(kSize, 'b')) << milliseconds << " ms";
    }
}

}  // namespace
}  // namespace wk
