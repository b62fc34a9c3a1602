#pragma once

// What the window tests share: one QApplication for the test process and a fresh, empty
// program folder per test.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

namespace rv5::testing {

inline void EnsureApplication() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "rv5_window_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down during static destruction, after the test framework
    // has finished, crashes in the platform plugin.
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
}

class TemporaryProgramFolder {
  public:
    TemporaryProgramFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of the same test in parallel (another build, another
        // checkout) out of each other's folders.
        path_ = std::filesystem::temp_directory_path() / (std::string("rv5-") + test->test_suite_name() + "-" +
                                                          test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TemporaryProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << text;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace rv5::testing
