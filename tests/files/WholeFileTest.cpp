/*
 * Checks that WriteFileWhole replaces a file completely or not at all, with threads, with
 * processes and with writes that fail. The racing tests let several writers save different
 * contents to one target, then require the result to equal one of them exactly. The failure tests
 * require a false result and the old contents. After these steps the folder is listed, so a
 * temporary file left behind fails the test as well.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/WholeFile.h"

namespace rv5 {
namespace {

// Gives a test an empty folder named after the process and the test, removed again at the end.
// Names depends on this: with nothing else in the folder, the expected list is the target alone.
class WholeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            std::filesystem::temp_directory_path() / ("rv5-whole-file-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every name in the folder, so that a temporary file left behind shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::filesystem::path folder_;
};

// Contents large enough that the writes of one round overlap, each different all through,
// so that a file mixed from two writers cannot equal any of them.
std::vector<std::string> WriterContents(int writerCount) {
    std::vector<std::string> contents;
    for (int writer = 0; writer < writerCount; ++writer) {
        std::string text;
        while (text.size() < 256 * 1024)
            text += "writer " + std::to_string(writer) + " line " + std::to_string(text.size()) + "\r\n";
        contents.push_back(text);
    }
    return contents;
}

TEST_F(WholeFileTest, RacingWritersLeaveOneCompleteFileAndNoTemporaryFiles) {
    constexpr int kWriters = 4;
    constexpr int kRounds = 20;
    const std::vector<std::string> contents = WriterContents(kWriters);
    const std::filesystem::path target = folder_ / "Rid82i.ini";
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::thread> writers;
        // Chars rather than bools, because vector<bool> packs its elements into shared words and
        // threads setting neighbouring ones would race.
        std::vector<char> saved(kWriters, 0);
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] { saved[writer] = WriteFileWhole(target, contents[writer]); });
        }
        // All threads must be finished before the results, the file and the folder are looked at.
        for (std::thread& writer : writers) writer.join();
        for (int writer = 0; writer < kWriters; ++writer) EXPECT_TRUE(saved[writer]) << "round " << round;
        const std::string text = Read(target);
        bool complete = false;
        for (const std::string& content : contents) complete = complete || text == content;
        // Asserted rather than expected, so the first bad round stops the test before a later one
        // overwrites the file.
        ASSERT_TRUE(complete) << "round " << round << ": the file is none of the saves (" << text.size() << " bytes)";
        ASSERT_EQ(Names(), std::vector<std::string>{"Rid82i.ini"}) << "round " << round;
    }
}

TEST_F(WholeFileTest, RacingProcessesLeaveOneCompleteFile) {
    constexpr int kProcesses = 3;
    constexpr int kRounds = 5;
    const std::vector<std::string> contents = WriterContents(kProcesses);
    const std::filesystem::path target = folder_ / "Rid82i.ini";
    for (int round = 0; round < kRounds; ++round) {
        std::vector<pid_t> children;
        for (int writer = 0; writer < kProcesses; ++writer) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child leaves through _exit and reports its result as the exit code. A normal
            // return would carry on with the test in a second process, and its TearDown would
            // delete the folder the others are still using.
            if (child == 0) ::_exit(WriteFileWhole(target, contents[writer]) ? 0 : 1);
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::string text = Read(target);
        bool complete = false;
        for (const std::string& content : contents) complete = complete || text == content;
        ASSERT_TRUE(complete) << "round " << round;
        ASSERT_EQ(Names(), std::vector<std::string>{"Rid82i.ini"}) << "round " << round;
    }
}

TEST_F(WholeFileTest, FailedWritesKeepTheOldFileAndLeaveNoTemporaryFile) {
    const std::filesystem::path target = folder_ / "Rid82i.ini";
    ASSERT_TRUE(WriteFileWhole(target, "old\r\n"));

    // A folder that does not exist: nothing to write into.
    EXPECT_FALSE(WriteFileWhole(folder_ / "missing-folder" / "Rid82i.ini", "new"));

    // The disk fills up half-way: in a child process whose files may not grow past 1 KiB.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in a child because it lasts as long as the process and would cut short the
    // files of later tests. SIGXFSZ is ignored because its default action kills the process;
    // ignored, it lets the write past 1024 bytes fail with an error that WriteFileWhole can
    // report. Exit code 1 is therefore the expected outcome.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(WriteFileWhole(target, std::string(64 * 1024, 'x')) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the cut write must report failure";
    EXPECT_EQ(Read(target), "old\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"Rid82i.ini"});

    // The rename fails: a folder that is not empty stands where the file should go.
    const std::filesystem::path blocked = folder_ / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(WriteFileWhole(blocked, "new"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // The blocking folder goes first, so the listing shows just the old file, or a temporary file
    // left beside it.
    std::filesystem::remove_all(blocked);
    EXPECT_EQ(Names(), std::vector<std::string>{"Rid82i.ini"});
}

}  // namespace
}  // namespace rv5
