/*
 * Checks the size limit of the help viewer from both sides. The first test feeds it generated
 * topics at the limit, one byte over and far over, and measures loading and layout together, since
 * an unbroken word is slow to lay out. The second installs the program's own topics and requires
 * that each loads and stays far below the limit.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTextBrowser>
#include <string>

#include "app/ProgramFiles.h"
#include "app/ShellWindows.h"
#include "engine/ProgramState.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// A topic of exactly `sizeBytes`: one paragraph, and in it one word with nowhere to wrap,
// the text that is slowest to lay out.
std::string UnbrokenTopic(std::size_t sizeBytes) {
    // The opening takes 17 bytes and the closing brace 1, so a topic of 1000 bytes holds 982
    // letters; the viewer must show that same count, sizeBytes - 18.
    std::string rtf = "{\\rtf1\\ansi\\fs20 ";
    rtf.append(sizeBytes - 1 - rtf.size(), 'x');
    return rtf + "}";
}

TEST(HelpViewerTest, TopicsUpToTheLimitOpenQuicklyAndLargerOnesAreRefused) {
    testing::EnsureApplication();
    const auto largest = static_cast<std::size_t>(kLargestHelpTopicBytes);
    const struct {
        std::size_t sizeBytes;
        bool opens;
        const char* covers;
    } cases[] = {
        {largest, true, "the largest topic the viewer accepts"},
        {largest + 1, false, "one byte more is not a help topic"},
        {4 * 1024 * 1024, false, "a file of megabytes, which froze the viewer for minutes"},
    };
    for (const auto& c : cases) {
        TemporaryProgramFolder folder;
        folder.Write(HelpTopicFileName(1), UnbrokenTopic(c.sizeBytes));
        ProgramState state;
        state.appState.ProgramFolder = folder.path().string();
        FormHelp1 help(state);
        help.show();
        QElapsedTimer timer;
        timer.start();
        help.LoadTopic(1);
        // QTextDocument lays out on demand, so asking for the size brings the whole layout inside
        // the measured time.
        help.RichTextBox1->document()->size();  // the whole text laid out
        // The benchmark times this closely; here only a freeze of seconds must fail.
        EXPECT_LT(timer.elapsed(), 3000) << c.covers;
        const QString shown = help.RichTextBox1->toPlainText();
        if (c.opens) {
            EXPECT_EQ(shown.size(), static_cast<qsizetype>(c.sizeBytes - 18)) << c.covers;
        } else {
            EXPECT_TRUE(shown.contains(QStringLiteral("could not be read"))) << c.covers;
        }
    }
}

TEST(HelpViewerTest, TheProgramsOwnTopicsFitWellWithinTheLimit) {
    testing::EnsureApplication();
    TemporaryProgramFolder folder;
    InstallMissingHelpTopics(folder.path());
    ProgramState state;
    state.appState.ProgramFolder = folder.path().string();
    FormHelp1 help(state);
    for (int topic = 1; topic <= kHelpTopicCount; ++topic) {
        // Times 8 demands a wide margin: each topic must stay under an eighth of the limit, so one
        // of 10000 bytes would need a limit above 80000.
        EXPECT_LT(std::filesystem::file_size(folder.path() / HelpTopicFileName(topic)) * 8,
                  static_cast<std::uintmax_t>(kLargestHelpTopicBytes))
            << "topic " << topic;
        help.LoadTopic(topic);
        EXPECT_FALSE(help.RichTextBox1->toPlainText().contains(QStringLiteral("could not be read"))) << topic;
    }
}

}  // namespace
}  // namespace rv5
