/*
 * Tests how the update window replaces the airport database, over HTTP from a test server or from
 * a folder in place of the CD. A check compares edition numbers and enables the update button; the
 * update then fetches the airport and runway files and installs them. The CD import does both
 * steps in one call. Throughout, the two data files and the edition number must change together or
 * stay as they were, which OldEditionInPlace verifies against what SetUp wrote.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "airports/AirportLookup.h"
#include "airports/ui/FrmDbUpdate.h"
#include "tests/airports/AirportTestData.h"
#include "tests/app/WindowTestSupport.h"
#include "tests/platform/TestHttpServer.h"

namespace rv5 {
namespace {

using testing::AirportLine;
using testing::Answer;
using testing::CutShort;
using testing::Drop;
using testing::Ok;
using testing::RunwayLine;
using testing::Status;
using testing::Stored;
using testing::TestUpdateServer;

// Old and new data differ in every value given here, and each airport shares its key with its own
// runway, so a mixture of editions would show.
const std::string kOldAirports = Stored({AirportLine("K1", "OLD", "Old Field", "100", "1E")});
const std::string kOldRunways = Stored({RunwayLine("K1", "5000", "09", "90", "100", "27", "270", "100")});
const std::string kNewAirports = Stored({AirportLine("K2", "NEW", "New Field", "200", "2W")});
const std::string kNewRunways = Stored({RunwayLine("K2", "7000", "18", "180", "200", "36", "360", "210")});

class FrmDbUpdateTest : public ::testing::Test {
  protected:
    // Edition 5 is the base the cases are built around: 3 and 4 are older, 6 and 7 newer. The CD
    // test also calls this by hand to put the old edition back.
    void SetUp() override {
        testing::EnsureApplication();
        state_.appState.ProgramFolder = folder_.path().string();
        folder_.Write("Dvbhp1.hlp", kOldAirports);
        folder_.Write("Dvbhp2.hlp", kOldRunways);
        folder_.Write("DBdatumc.txt", "5\r\n");
    }

    // An empty host stands for no update host being set. The caller owns the window, and its sink
    // writes into the fixture, so the window must not outlive the test.
    std::unique_ptr<FrmDbUpdate> OpenWindow(const QString& host) {
        auto window = std::make_unique<FrmDbUpdate>(state_, host);
        window->messageSink = [this](const QString& text) { messages_.push_back(text.toStdString()); };
        window->show();
        return window;
    }

    // Compares whole contents, line break included, so even a rewritten edition number with
    // another ending counts as a change.
    bool OldEditionInPlace() const {
        return folder_.Read("Dvbhp1.hlp") == kOldAirports && folder_.Read("Dvbhp2.hlp") == kOldRunways &&
               folder_.Read("DBdatumc.txt") == "5\r\n";
    }

    testing::TemporaryProgramFolder folder_;
    ProgramState state_;
    std::vector<std::string> messages_;
};

struct DownloadCase {
    const char* covers;
    Answer airports;
    Answer runways;
    std::string lastMessage;
};

// The edition number is good in each case, so the check passes and the button is enabled; only the
// two data files carry the faults.
TEST_F(FrmDbUpdateTest, InstallsOnlyAWholeValidEdition) {
    // Comparison is exact: this text from the update has a small i in internet, while the check's
    // message in CheckComparesEditions has a capital.
    const std::string failed = "Error! Could not establish internet connection";
    const std::string damaged =
        "The new database is damaged and was not installed.\r\nYour Database has not been changed.";
    // Three outcomes are told apart. A 404 or a "Page Not Found" text counts as a missing file, a
    // broken transfer or a server error as no connection, and a complete reply of the wrong form
    // as damage. The 500 case carries valid data to show that the status alone decides.
    const DownloadCase cases[] = {
        {"runway file missing (404)", Ok(kNewAirports), Status(404, "gone"), "File Not Found!"},
        {"airport file is a \"Page Not Found\" page", Ok("<html>Page Not Found</html>"), Ok(kNewRunways),
         "File Not Found!"},
        {"runway file cut short", Ok(kNewAirports), CutShort(kNewRunways), failed},
        {"connection dropped on the airport file", Drop(), Ok(kNewRunways), failed},
        {"server error", Status(500, kNewAirports), Ok(kNewRunways), failed},
        {"runway file not of our form", Ok(kNewAirports), Ok("hello"), damaged},
        {"files swapped", Ok(kNewRunways), Ok(kNewAirports), damaged},
    };
    for (const DownloadCase& c : cases) {
        TestUpdateServer server;
        server.answers["/podatci/DBdatumi.txt"] = Ok("6\r\n");
        server.answers["/podatci/Osam87.ini"] = c.airports;
        server.answers["/podatci/Sesta87.ini"] = c.runways;
        messages_.clear();
        auto window = OpenWindow(server.host());
        window->CmndCheckClick();
        ASSERT_TRUE(window->CmndUpdate->isEnabled()) << c.covers;
        window->CmndUpdateClick();
        // Asserted before the two messages are read by index, which would run past the end of a
        // shorter list.
        ASSERT_EQ(messages_.size(), 2u) << c.covers;
        EXPECT_EQ(messages_[0], "A new database is available for update") << c.covers;
        EXPECT_EQ(messages_[1], c.lastMessage) << c.covers;
        EXPECT_TRUE(OldEditionInPlace()) << c.covers;
        EXPECT_TRUE(window->isVisible()) << c.covers;
    }
}

TEST_F(FrmDbUpdateTest, ASuccessfulUpdateReplacesAllThreeFiles) {
    TestUpdateServer server;
    server.answers["/podatci/DBdatumi.txt"] = Ok("6\r\n");
    server.answers["/podatci/Osam87.ini"] = Ok(kNewAirports);
    server.answers["/podatci/Sesta87.ini"] = Ok(kNewRunways);
    auto window = OpenWindow(server.host());
    EXPECT_FALSE(window->CmndUpdate->isEnabled());
    window->CmndCheckClick();
    window->CmndUpdateClick();
    EXPECT_EQ(messages_,
              (std::vector<std::string>{"A new database is available for update", "Your Database has been updated!"}));
    // A downloaded file is stored with a line break after the text; the CD import further down
    // keeps the text as it is.
    EXPECT_EQ(folder_.Read("Dvbhp1.hlp"), kNewAirports + "\r\n");
    EXPECT_EQ(folder_.Read("Dvbhp2.hlp"), kNewRunways + "\r\n");
    EXPECT_EQ(folder_.Read("DBdatumc.txt"), "6\r\n");
    AirportLookup lookup;
    // Searches with the program's own lookup, which proves that the two installed files fit
    // together.
    FirstSearch(lookup, folder_.path(), "NEW");
    EXPECT_EQ(lookup.RunwayCount, 1);

    // A second check finds nothing newer and closes the window.
    messages_.clear();
    auto second = OpenWindow(server.host());
    // The server still offers 6, and 6 is now installed, so an equal number must not count as
    // news.
    second->CmndCheckClick();
    EXPECT_EQ(messages_, std::vector<std::string>{"There are no new updates available"});
    EXPECT_FALSE(second->isVisible());
}

struct CheckCase {
    const char* covers;
    bool withHost;
    // The server's answer for the edition number; the data files are not served in this test
    // because a check does not need them.
    Answer number;
    std::string message;
    bool updateEnabled;
};

TEST_F(FrmDbUpdateTest, CheckComparesEditions) {
    const std::string failed = "Error! Could not establish Internet connection";
    // The number may come with or without a line break. The 6 that is cut short would be newer
    // than 5, but an incomplete reply must not be believed.
    const CheckCase cases[] = {
        {"same edition", true, Ok("5\r\n"), "There are no new updates available", false},
        {"older edition", true, Ok("4"), "There are no new updates available", false},
        {"number file missing (404)", true, Status(404, "nope"), "File Not Found!", false},
        {"a \"Page Not Found\" page", true, Ok("Page Not Found"), "File Not Found!", false},
        {"connection dropped", true, Drop(), failed, false},
        {"number cut short", true, CutShort("6"), failed, false},
        {"a reply that is no number", true, Ok("<html>hello</html>"), failed, false},
        {"no update host set", false, Ok("6"), failed, false},
        {"newer edition", true, Ok("6"), "A new database is available for update", true},
    };
    for (const CheckCase& c : cases) {
        TestUpdateServer server;
        server.answers["/podatci/DBdatumi.txt"] = c.number;
        messages_.clear();
        auto window = OpenWindow(c.withHost ? server.host() : QString());
        window->CmndCheckClick();
        EXPECT_EQ(messages_, std::vector<std::string>{c.message}) << c.covers;
        EXPECT_EQ(window->CmndUpdate->isEnabled(), c.updateEnabled) << c.covers;
        EXPECT_EQ(window->isVisible(), c.updateEnabled) << c.covers << ": the window closes unless there is news";
        EXPECT_TRUE(OldEditionInPlace()) << c.covers;
    }
}

struct CdCase {
    const char* covers;
    // File name on the CD mapped to its text; a file left out of the map is missing from the CD.
    std::map<std::string, std::string> files;
    std::vector<std::string> messages;
    bool installed;
};

TEST_F(FrmDbUpdateTest, ImportsFromTheCdFolderThePilotPicks) {
    const std::string damaged =
        "The new database is damaged and was not installed.\r\nYour Database has not been changed.";
    // A CD without a number file gives "CD Not Found!", while a number file holding just a line
    // break gives "File Not Found!". File names are matched whatever their case.
    const CdCase cases[] = {
        {"newer edition",
         {{"DBdatumCD.txt", "7\r\n"}, {"Osam87.ini", kNewAirports}, {"Sesta87.ini", kNewRunways}},
         {"A new database is available for update", "Your Database has been updated!"},
         true},
        {"names in another case",
         {{"dbdatumcd.txt", "7\r\n"}, {"OSAM87.INI", kNewAirports}, {"sesta87.ini", kNewRunways}},
         {"A new database is available for update", "Your Database has been updated!"},
         true},
        {"older edition",
         {{"DBdatumCD.txt", "3"}, {"Osam87.ini", kNewAirports}, {"Sesta87.ini", kNewRunways}},
         {"There are no new updates available on this CD"},
         false},
        {"no number file", {{"Osam87.ini", kNewAirports}}, {"CD Not Found!"}, false},
        {"empty number", {{"DBdatumCD.txt", "\r\n"}, {"Osam87.ini", kNewAirports}}, {"File Not Found!"}, false},
        {"runway file missing",
         {{"DBdatumCD.txt", "7"}, {"Osam87.ini", kNewAirports}},
         {"A new database is available for update", "File Not Found!"},
         false},
        {"damaged airport file",
         {{"DBdatumCD.txt", "7"}, {"Osam87.ini", "junk"}, {"Sesta87.ini", kNewRunways}},
         {"A new database is available for update", damaged},
         false},
    };
    for (const CdCase& c : cases) {
        // Runs once more for each row, since a row that installs edition 7 would make the next one
        // look older than it is.
        SetUp();
        const auto cd = folder_.path() / "cd";
        // Clears the folder first, or files left from the row before would fill in for those this
        // row leaves out.
        std::filesystem::remove_all(cd);
        std::filesystem::create_directories(cd);
        for (const auto& [name, text] : c.files) folder_.Write("cd/" + name, text);
        messages_.clear();
        auto window = OpenWindow(QString());
        // Replaces the folder dialog. The lambda refers to the local path, which is declared
        // before the window and so outlives it.
        window->chooseCdFolder = [&cd] { return QString::fromStdString(cd.string()); };
        window->CmndFromCDClick();
        EXPECT_EQ(messages_, c.messages) << c.covers;
        if (c.installed) {
            EXPECT_EQ(folder_.Read("Dvbhp1.hlp"), kNewAirports) << c.covers;
            EXPECT_EQ(folder_.Read("Dvbhp2.hlp"), kNewRunways) << c.covers;
            EXPECT_EQ(folder_.Read("DBdatumc.txt"), "7\r\n") << c.covers;
        } else {
            EXPECT_TRUE(OldEditionInPlace()) << c.covers;
        }
    }
}

TEST_F(FrmDbUpdateTest, CancellingTheFolderPickDoesNothing) {
    auto window = OpenWindow(QString());
    // An empty path means the pilot cancelled: no message appears and the window stays open.
    window->chooseCdFolder = [] { return QString(); };
    window->CmndFromCDClick();
    EXPECT_TRUE(messages_.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(OldEditionInPlace());
}

}  // namespace
}  // namespace rv5
