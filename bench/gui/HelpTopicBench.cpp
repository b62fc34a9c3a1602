// How long the help viewer takes to open a topic of the largest size it accepts. It needs Qt
// (offscreen is enough), so it is an executable of its own beside the computation benchmarks.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ProgramFiles.h"
#include "app/ShellWindows.h"
#include "engine/ProgramState.h"

namespace {

// Topics of the largest accepted size in shapes that are slow to lay out: one paragraph
// without any break, one word without a place to wrap, a run per character.
enum class TopicShape { Words, OneWord, RunPerCharacter };

std::string LargestTopic(TopicShape shape) {
    const auto sizeBytes = static_cast<std::size_t>(rv5::kLargestHelpTopicBytes);
    std::string rtf = "{\\rtf1\\ansi\\fs20 ";
    const std::string piece = shape == TopicShape::Words     ? "takeoff weight limited by climb gradient "
                              : shape == TopicShape::OneWord ? "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
                                                             : "{\\b x}{\\i y}";
    while (rtf.size() + piece.size() + 1 <= sizeBytes) rtf += piece;
    rtf.append(sizeBytes - 1 - rtf.size(), 'x');
    return rtf + "}";
}

void BM_OpenLargestHelpTopic(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rv5-help-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / rv5::HelpTopicFileName(1), std::ios::binary);
        out << LargestTopic(static_cast<TopicShape>(state.range(0)));
    }
    rv5::ProgramState programState;
    programState.appState.ProgramFolder = folder.string();
    rv5::FormHelp1 help(programState);
    help.show();
    for (auto _ : state) {
        help.LoadTopic(1);
        // Lay the whole document out and draw it, as the pilot waits for it.
        benchmark::DoNotOptimize(help.RichTextBox1->document()->size());
        help.RichTextBox1->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenLargestHelpTopic)
    ->ArgName("shape")
    ->Arg(static_cast<int>(TopicShape::Words))
    ->Arg(static_cast<int>(TopicShape::OneWord))
    ->Arg(static_cast<int>(TopicShape::RunPerCharacter))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
