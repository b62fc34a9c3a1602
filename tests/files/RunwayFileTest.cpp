/*
 * Tests the runway file format: eleven quoted lines holding the airport text, rows 1 to 6 and rows
 * 11 to 14. A sample runway is written and read back, first as text and then through a file, and
 * variations of that text check what the reader accepts. The file functions report failure through
 * their return value.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/RunwayFile.h"

namespace rv5 {
namespace {

RunwayFileData SampleRunway() {
    RunwayFileData runway;
    runway.airportText = "LDZA Zagreb, 05";
    const char* rows[] = {"353", "050", "10663", "0", "200", "-0.1"};
    // The runway's rows are indexed from 1, the literal array from 0. Rows 11 to 14 are also
    // stored at 1 to 4, so row 11, "400", is at index 1.
    for (int row = 1; row <= 6; ++row) runway.rows1To6[row] = rows[row - 1];
    const char* obstacle[] = {"400", "3000", "150", "12000"};
    for (int i = 1; i <= 4; ++i) runway.rows11To14[i] = obstacle[i - 1];
    return runway;
}

bool Same(const RunwayFileData& a, const RunwayFileData& b) {
    return a.airportText == b.airportText && a.rows1To6 == b.rows1To6 && a.rows11To14 == b.rows11To14;
}

TEST(RunwayFileTest, WritesElevenQuotedLinesAndReadsThemBack) {
    const RunwayFileData runway = SampleRunway();
    const std::string text = WriteRunwayText(runway);
    // Values are kept as text: the comma stays inside its quotes and "050" keeps its leading zero.
    EXPECT_TRUE(text.starts_with("\"LDZA Zagreb, 05\"\r\n\"353\"\r\n\"050\"\r\n\"10663\"\r\n"));
    EXPECT_TRUE(text.ends_with("\"150\"\r\n\"12000\"\r\n"));
    const std::optional<RunwayFileData> read = ReadRunwayText(text);
    ASSERT_TRUE(read);
    EXPECT_TRUE(Same(*read, runway));

    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("rv5-runway-file-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SaveRunwayFile(folder / "LDZA05.a3c", runway));
    const std::optional<RunwayFileData> loaded = LoadRunwayFile(folder / "LDZA05.a3c");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Same(*loaded, runway));
    std::filesystem::remove_all(folder);
}

TEST(RunwayFileTest, AcceptsOnlyElevenQuotedLines) {
    const std::string good = WriteRunwayText(SampleRunway());
    const struct {
        // A std::string, because the picture case contains NUL bytes and needs its length of 10
        // given explicitly.
        std::string text;
        bool accepted;
        const char* covers;
    } cases[] = {
        {good, true, "as written"},
        {good + "\r\n\r\n", true, "blank lines after the last value"},
        {"\"A\"\n\"1\"\n\"2\"\n\"3\"\n\"4\"\n\"5\"\n\"6\"\n\"11\"\n\"12\"\n\"13\"\n\"14\"", true,
         "LF line ends, no end after the last line"},
        {"\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n\"\"\n", true, "empty values"},
        {good.substr(0, good.rfind("\"12000\"")), false, "ten lines"},
        {good + "\"extra\"\r\n", false, "twelve lines"},
        {"353\r\n" + good.substr(good.find('\n') + 1), false, "a value without quotes"},
        {"", false, "empty file"},
        {std::string("\x89PNG\r\n\x1a\n\0\0", 10), false, "a picture chosen by mistake"},
        {"\"A\"\n\"1\x01\"\n\"2\"\n\"3\"\n\"4\"\n\"5\"\n\"6\"\n\"11\"\n\"12\"\n\"13\"\n\"14\"\n", false,
         "a control character inside a value"},
        {"\"A\"\n\n\"2\"\n\"3\"\n\"4\"\n\"5\"\n\"6\"\n\"11\"\n\"12\"\n\"13\"\n\"14\"\n", false,
         "a blank line among the values"},
    };
    // Only acceptance is checked here; the round trip above compares the values.
    for (const auto& c : cases) EXPECT_EQ(ReadRunwayText(c.text).has_value(), c.accepted) << c.covers;
}

TEST(RunwayFileTest, MissingOrOversizedFilesAreRefused) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("rv5-runway-file-size-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(LoadRunwayFile(folder / "none.a3c"));
    {
        // The block closes the stream, so all bytes are in the file before it is loaded. The
        // content is a valid runway followed by blank lines, which the text reader accepts,
        // leaving the size as the reason to refuse it.
        std::ofstream big(folder / "big.a3c", std::ios::binary);
        big << WriteRunwayText(SampleRunway()) << std::string(100000, '\n');
    }
    EXPECT_FALSE(LoadRunwayFile(folder / "big.a3c"));
    // Saving does not create a missing folder; it returns false.
    EXPECT_FALSE(SaveRunwayFile(folder / "no-such-folder" / "x.a3c", SampleRunway()));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rv5
