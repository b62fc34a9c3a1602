/*
 * Checks the airport database update in three stages: reading and comparing edition numbers,
 * refusing a downloaded file that is not a whole one of the expected kind, and placing the files
 * of an edition in a folder. The first two run on tables of strings, with a covers text that names
 * the failing row. The install tests work on real files in a folder of their own, where a
 * directory under a name the installer needs forces the failures, and then compare what is left on
 * disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "airports/DatabaseUpdate.h"
#include "tests/airports/AirportTestData.h"
#include "files/WholeFile.h"

namespace rv5 {
namespace {

using testing::AirportLine;
using testing::RunwayLine;
using testing::Stored;

struct EditionCase {
    const char* covers;
    std::string text;
    std::optional<std::string> number;
};

TEST(DatabaseUpdateTest, ReadsEditionNumbers) {
    const EditionCase cases[] = {
        {"number and line end", "20260301\r\n", "20260301"},
        {"first item ends at a comma", "17,old", "17"},
        {"blanks around", "  5 \r\n", "5"},
        {"decimal edition", "3.5", "3.5"},
        {"a web page is no number", "<html>Page Not Found</html>", std::nullopt},
        {"empty", "", std::nullopt},
        {"over-long", std::string(40, '9'), std::nullopt},
        {"two points", "1.2.3", std::nullopt},
    };
    for (const EditionCase& c : cases) EXPECT_EQ(EditionNumberText(c.text), c.number) << c.covers;
    // The first argument is tested against the second, and a line end such as the number file
    // holds must not disturb the result.
    EXPECT_TRUE(IsNewerEdition("20260301", "20260216\r\n"));
    EXPECT_FALSE(IsNewerEdition("20260216", "20260216"));
    // Compared as text, 9 would rank above 10; as numbers it does not.
    EXPECT_FALSE(IsNewerEdition("9", "10"));
}

struct DatabaseFileCase {
    const char* covers;
    std::string bytes;
    DataFileKind kind;
    bool accepted;
};

TEST(DatabaseUpdateTest, AcceptsOnlyWholeFilesOfOurForm) {
    // Both lines are valid as they stand, so a refused row built from them fails only for the cut,
    // joint or wrong kind it names.
    const std::string airport = Stored({AirportLine("K1", "ASE", "Aspen", "7820", "9E")});
    const std::string runway = Stored({RunwayLine("K1", "8006", "15", "160", "7680", "33", "340", "7820")});
    // The cut of 10 bytes takes the line end and the last 8 characters, so the record stops at
    // 122.9 without its closing comma. One extra line end is accepted after the last record but
    // not between two.
    const DatabaseFileCase cases[] = {
        {"airport file", airport, DataFileKind::Airport, true},
        {"runway file", runway, DataFileKind::Runway, true},
        {"with the line end the download adds", airport + "\r\n", DataFileKind::Airport, true},
        {"runway file offered as airport file", runway, DataFileKind::Airport, false},
        {"airport file offered as runway file", airport, DataFileKind::Runway, false},
        {"cut short inside its last record", airport.substr(0, airport.size() - 10), DataFileKind::Airport, false},
        {"empty", "", DataFileKind::Airport, false},
        {"a web page", "<html><body>Page Not Found</body></html>", DataFileKind::Airport, false},
        {"unshifted text", "x,K1,ASE,\r\n", DataFileKind::Airport, false},
        {"blank line between records", airport + "\r\n" + airport, DataFileKind::Airport, false},
        {"text after the last comma", Stored({AirportLine("K1", "ASE", "A", "1", "0") + "tail"}), DataFileKind::Airport,
         false},
        {"lower-case identifier", Stored({AirportLine("K1", "ase", "A", "1", "0")}), DataFileKind::Airport, false},
    };
    for (const DatabaseFileCase& c : cases) EXPECT_EQ(IsDatabaseFile(c.bytes, c.kind), c.accepted) << c.covers;
}

class InstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name and process number keep tests that run at the same time out of each
        // other's folder. A leftover under the same name is cleared first, since the tests count
        // files and rely on absent ones.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rv5-install-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        // Gives the owner full rights first, as a folder without write permission could not be
        // emptied; the error codes keep a failed cleanup from throwing.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // A missing file reads as a marker, so that it can't pass for an empty one.
    std::string Read(const std::string& name) { return ReadFileWhole(folder_ / name).value_or("<missing>"); }
    std::filesystem::path folder_;
};

// The folder holds capital-D names, and the new texts must land under those, not beside them under
// the lower-case names a fresh folder gets.
TEST_F(InstallTest, ReplacesAllThreeFilesUnderTheirInstalledNames) {
    Write("Dvbhp1.hlp", "old airports");
    Write("Dvbhp2.hlp", "old runways");
    Write("DBdatumc.txt", "1\r\n");
    ASSERT_TRUE(InstallDatabaseEdition(folder_, "new airports", "new runways", "2\r\n"));
    EXPECT_EQ(Read("Dvbhp1.hlp"), "new airports");
    EXPECT_EQ(Read("Dvbhp2.hlp"), "new runways");
    EXPECT_EQ(Read("DBdatumc.txt"), "2\r\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 3u) << "no temporary or set-aside files remain";
}

TEST_F(InstallTest, AFreshFolderGetsTheLowerCaseNames) {
    ASSERT_TRUE(InstallDatabaseEdition(folder_, "a", "r", "7\r\n"));
    EXPECT_EQ(Read("dvbhp1.hlp"), "a");
    EXPECT_EQ(Read("dvbhp2.hlp"), "r");
    EXPECT_EQ(Read("DBdatumc.txt"), "7\r\n");
}

TEST_F(InstallTest, AFailureOnTheLastFileLeavesTheOldEditionWhole) {
    Write("Dvbhp1.hlp", "old airports");
    Write("Dvbhp2.hlp", "old runways");
    Write("DBdatumc.txt", "1\r\n");
    // A folder in the number file's temporary name makes writing it fail after the first two.
    std::filesystem::create_directories(folder_ / "DBdatumc.txt.new" / "blocker");
    EXPECT_FALSE(InstallDatabaseEdition(folder_, "new airports", "new runways", "2\r\n"));
    EXPECT_EQ(Read("Dvbhp1.hlp"), "old airports");
    EXPECT_EQ(Read("Dvbhp2.hlp"), "old runways");
    EXPECT_EQ(Read("DBdatumc.txt"), "1\r\n");
}

TEST_F(InstallTest, AFailedRenameRollsBackWhatWasPlaced) {
    Write("Dvbhp1.hlp", "old airports");
    Write("DBdatumc.txt", "1\r\n");
    // A non-empty folder where the runway file goes cannot be replaced by a rename.
    std::filesystem::create_directories(folder_ / "dvbhp2.hlp.old" / "blocker");
    Write("dvbhp2.hlp", "old runways");
    // The blocking folder sits on the name the old runway file is set aside under, so the install
    // fails midway and must leave all three files with their old text.
    EXPECT_FALSE(InstallDatabaseEdition(folder_, "new airports", "new runways", "2\r\n"));
    EXPECT_EQ(Read("Dvbhp1.hlp"), "old airports");
    EXPECT_EQ(Read("dvbhp2.hlp"), "old runways");
    EXPECT_EQ(Read("DBdatumc.txt"), "1\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "dvbhp1.hlp.new"));
}

TEST_F(InstallTest, AFreshProgramFolderGetsTheShippedDatabase) {
    const auto source = folder_ / "beside-the-program";
    const auto program = folder_ / "program";
    std::filesystem::create_directories(source);
    std::filesystem::create_directories(program);
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) {
        std::ofstream(source / name) << name;
    }
    InstallMissingAirportDatabase(program, source);
    EXPECT_EQ(ReadFileWhole(program / "Dvbhp2.hlp").value_or(""), "Dvbhp2.hlp");
    EXPECT_EQ(ReadFileWhole(program / "DBdatumc.txt").value_or(""), "DBdatumc.txt");

    // An updated edition stays: nothing is copied over it.
    std::filesystem::remove(program / "Dvbhp1.hlp");
    std::filesystem::remove(program / "Dvbhp2.hlp");
    std::ofstream(program / "dvbhp1.hlp") << "updated";
    InstallMissingAirportDatabase(program, source);
    EXPECT_FALSE(std::filesystem::exists(program / "Dvbhp2.hlp"));
    EXPECT_EQ(ReadFileWhole(program / "dvbhp1.hlp").value_or(""), "updated");
}

}  // namespace
}  // namespace rv5
