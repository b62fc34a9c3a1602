// The charts stay below the engine: no file under charts/ includes one of engine/, so the
// chart data and evaluators can be built and checked without the shared records.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace rv5 {
namespace {

TEST(ChartsLayer, NoChartFileIncludesTheEngine) {
    const std::filesystem::path chartsDir = std::filesystem::path(RV5_SOURCE_DIR) / "charts";
    ASSERT_TRUE(std::filesystem::is_directory(chartsDir));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(chartsDir)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp" && extension != ".inc") continue;
        std::ifstream file(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(file, line)) {
            ++number;
            if (line.rfind("#include", 0) == 0) {
                EXPECT_EQ(line.find("\"engine/"), std::string::npos)
                    << entry.path().string() << ":" << number << ": " << line;
            }
        }
    }
}

}  // namespace
}  // namespace rv5
