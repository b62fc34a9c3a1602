/*
 * Drives the window for station names, arms and counts through clicks and key presses on a running
 * program. The fixture writes a four-seat station file, takes the program past its licence and
 * splash windows and opens the weight and balance form; the tests then raise the window over it
 * with Open. Messages from the shell and the window collect in one list, which the tests compare.
 * Results are read from the form's boxes, the program's state and the station file on disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "forms/Form1T.h"
#include "forms/Form1WB.h"
#include "forms/FormWBconfig.h"
#include "tests/app/WindowTestSupport.h"
#include "wb/StationFileText.h"
#include "wb/StationFiles.h"

namespace rv5 {
namespace {

using testing::TemporaryProgramFolder;

// Names and arms are filled up to the limits although only four seats and one bay are in use, so a
// test that raises the count to 6 meets stations that already have values.
StationFileValues FourSeats() {
    StationFileValues file;
    file.basicOperatingWeightText = "8000";
    file.basicOperatingArmText = "281";
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        file.seatNames[i] = "Seat " + std::to_string(i);
        file.seatArmTexts[i] = "142";
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        file.baggageNames[i] = "Bag " + std::to_string(i);
        file.baggageArmTexts[i] = "360";
    }
    // Only seat 1 gets a weight. Tests type 95 over it, which tells the file's value from the
    // pilot's.
    file.seatWeightTexts[1] = "180";
    file.rampFuelText = "2000";
    file.taxiFuelText = "100";
    file.fuelBurnedText = "500";
    file.seatStations = 4;
    file.baggageStations = 1;
    return file;
}

class FormWBconfigTest : public ::testing::Test {
  protected:
    // The order counts: the station file must be on disk before Main is given the folder, and the
    // sink must be set before the menu opens the form. The splash ticks are called by hand instead
    // of waiting for a timer.
    void SetUp() override {
        testing::EnsureApplication();
        folder_.Write(kStationFileName, WriteStationFileText(FourSeats(), StationArmForm::Bare));
        shell_.Main(folder_.path());
        QTest::mouseClick(shell_.licence().CommandOK, Qt::LeftButton);
        shell_.splash().Timer1Timer();
        shell_.splash().Timer1Timer();
        shell_.messageSink = [this](const QString& text) { messages_.push_back(text.toStdString()); };
        shell_.form1T().mnuWB->trigger();
        // A failed assertion here keeps the test body from running, so no test goes on without its
        // form.
        ASSERT_TRUE(wb().isVisible());
    }

    Form1WB& wb() { return shell_.form1WB(); }

    // Needs the form enabled, since the window comes from its menu. The sinks are set again on
    // each opening, and questions are answered yes without a dialog.
    FormWBconfig& Open() {
        wb().mnuWBconfig->trigger();
        FormWBconfig& config = *wb().configWindow();
        config.messageSink = [this](const QString& text) { messages_.push_back(text.toStdString()); };
        config.questionSink = [](const QString&, const QString&) { return true; };
        return config;
    }

    // Declared before the shell, so the folder is destroyed after it and outlasts the program that
    // works in it.
    TemporaryProgramFolder folder_;
    ProgramShell shell_;
    std::vector<std::string> messages_;
};

// Seat 3 is read because the names are numbered: a box filled one station off would show Seat 2 or
// Seat 4.
TEST_F(FormWBconfigTest, OpeningDisablesTheFormAndFillsTheWindow) {
    wb().TextSeat1[1]->setText(QStringLiteral("95"));  // typed since the file was written
    FormWBconfig& config = Open();
    EXPECT_TRUE(config.isVisible());
    EXPECT_FALSE(wb().isEnabled());
    EXPECT_EQ(config.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(config.Text2->text(), QStringLiteral("4"));
    EXPECT_EQ(config.NameSeat1[3]->text(), QStringLiteral("Seat 3"));
    EXPECT_EQ(config.TextSeat1[3]->text(), QStringLiteral("142"));
    // The form's boxes show the file's weights meanwhile; the typed one is kept aside.
    EXPECT_EQ(wb().TextSeat1[1]->text(), QStringLiteral("180"));
    EXPECT_EQ(shell_.wbExtra().SavedSeatWeight[1], 95);
}

// However the window goes, the form takes input again; only "Save" keeps the new stations.
TEST_F(FormWBconfigTest, ClosingByAnyMeansEnablesTheForm) {
    struct Row {
        const char* covers;
        // A plain function pointer, so the lambdas in the rows must not capture anything.
        void (*close)(FormWBconfig&);
        bool saved;
    };
    // Save has to stay last. The rows share one program, and after Save the count is 6, while the
    // rows that do not save expect 4.
    const Row rows[] = {
        {"Cancel", [](FormWBconfig& c) { QTest::mouseClick(c.CommandCancel, Qt::LeftButton); }, false},
        {"closed by the window system", [](FormWBconfig& c) { c.close(); }, false},
        {"Save", [](FormWBconfig& c) { QTest::mouseClick(c.CommandDone, Qt::LeftButton); }, true},
    };
    for (const Row& row : rows) {
        wb().TextSeat1[1]->setText(QStringLiteral("95"));
        wb().TextSeat1[2]->clear();
        FormWBconfig& config = Open();
        config.Text2->setText(QStringLiteral("6"));
        row.close(config);
        EXPECT_FALSE(config.isVisible()) << row.covers;
        EXPECT_TRUE(wb().isEnabled()) << row.covers;
        EXPECT_EQ(wb().TextSeat1[1]->text(), QStringLiteral("95")) << row.covers;
        EXPECT_EQ(wb().TextSeat1[2]->text(), QString()) << row.covers;  // an empty box is not a 0 lb load
        if (row.saved) {
            EXPECT_EQ(wb().TextSeat1[6]->text(), QStringLiteral("0")) << row.covers;
        }
        // Visibility is asked relative to the form, so the answer depends on the seat box and not
        // on whether the form itself is on screen.
        EXPECT_EQ(wb().TextSeat1[6]->isVisibleTo(&wb()), row.saved) << row.covers;
        EXPECT_EQ(shell_.wbExtra().SeatStations, row.saved ? 6 : 4) << row.covers;
    }
}

// The comma in the name must survive the trip through the file. An emptied arm is stored as 0, and
// 11 baggage stations are held to 10.
TEST_F(FormWBconfigTest, SaveStoresArmsNamesAndCountsInTheFileAndTheForm) {
    FormWBconfig& config = Open();
    config.NameSeat1[2]->setText(QStringLiteral("Copilot, right"));
    config.TextSeat1[2]->setText(QStringLiteral("135.2"));
    config.TextSeat1[3]->clear();
    config.Text1->setText(QStringLiteral("11"));
    QTest::mouseClick(config.CommandDone, Qt::LeftButton);
    EXPECT_EQ(wb().LabelSeat1[2]->text(), QStringLiteral("Copilot, right"));
    EXPECT_EQ(shell_.state().wbLoading.SeatStations[2].Arm, 135.2);
    EXPECT_EQ(shell_.state().wbLoading.SeatStations[3].Arm, 0);
    EXPECT_EQ(shell_.wbExtra().BaggageStations, 10);
    // Read back from disk, so the check does not lean on what the window or the form holds in
    // memory.
    const StationFileValues file = LoadStationFile(folder_.path(), StationFileValues{});
    EXPECT_EQ(file.seatNames[2], "Copilot, right");
    EXPECT_EQ(file.baggageStations, 10);
}

TEST_F(FormWBconfigTest, NamesThatCannotBeStoredAreRefused) {
    struct Row {
        const char* covers;
        QString name;
        bool seat;
        std::string message;
    };
    const Row rows[] = {
        {"double quote in a seat name", QStringLiteral("The \"boss\""), true,
         "Please Correct Seat Name #2 (no double quotes or line breaks)"},
        {"line break in a baggage name", QStringLiteral("Nose\nbay"), false,
         "Please Correct Baggage Name #2 (no double quotes or line breaks)"},
    };
    for (const Row& row : rows) {
        // Each row expects exactly one message, so those of the row before must go first.
        messages_.clear();
        FormWBconfig& config = Open();
        (row.seat ? config.NameSeat1[2] : config.NameBagg1[2])->setText(row.name);
        QTest::mouseClick(config.CommandDone, Qt::LeftButton);
        EXPECT_EQ(messages_, std::vector<std::string>{row.message}) << row.covers;
        EXPECT_TRUE(config.isVisible()) << row.covers;
        EXPECT_FALSE(wb().isEnabled()) << row.covers;
        EXPECT_EQ(LoadStationFile(folder_.path(), StationFileValues{}).seatNames[2], "Seat 2") << row.covers;
        // Closes the refused window, so the next row can open it again from an enabled form.
        QTest::mouseClick(config.CommandCancel, Qt::LeftButton);
    }
}

// Unlike an empty arm, which is saved as 0, an empty weight here stops the save; the box is set to
// 0 but the pilot has to press Save again.
TEST_F(FormWBconfigTest, EmptyBowStopsSaveWithTheWindowOpen) {
    FormWBconfig& config = Open();
    config.TextBOW->clear();
    QTest::mouseClick(config.CommandDone, Qt::LeftButton);
    EXPECT_EQ(messages_, std::vector<std::string>{"Check BOW!"});
    EXPECT_EQ(config.TextBOW->text(), QStringLiteral("0"));
    EXPECT_TRUE(config.isVisible());
    EXPECT_FALSE(wb().isEnabled());
    QTest::mouseClick(config.CommandCancel, Qt::LeftButton);
}

TEST_F(FormWBconfigTest, BackupIsWrittenAndRetrievedWithTheFormStillDisabled) {
    FormWBconfig& config = Open();
    QTest::mouseClick(config.CommandRetrieve, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1U);
    // A search from the end limited to position 0 matches only a message that begins with this
    // text.
    EXPECT_EQ(messages_[0].rfind("No Backup file found", 0), 0U);

    messages_.clear();
    // Two decimal points make no number, so the backup must be refused before a file appears. The
    // negative arm further down is accepted.
    config.TextSeat1[3]->setText(QStringLiteral("12.5.1"));
    QTest::mouseClick(config.CommandBackup, Qt::LeftButton);
    EXPECT_EQ(messages_, std::vector<std::string>{"Error - Seat Arm #3"});
    EXPECT_FALSE(std::filesystem::exists(StationBackupPath(folder_.path())));

    messages_.clear();
    config.TextSeat1[3]->setText(QStringLiteral("-12"));
    QTest::mouseClick(config.CommandBackup, Qt::LeftButton);
    ASSERT_EQ(messages_.size(), 1U);
    EXPECT_NE(messages_[0].find("File Locaton: " + StationBackupPath(folder_.path()).string()), std::string::npos);
    EXPECT_FALSE(wb().isEnabled());  // only this window takes input while it is open

    config.NameSeat1[1]->setText(QStringLiteral("changed"));
    QTest::mouseClick(config.CommandRetrieve, Qt::LeftButton);
    EXPECT_EQ(config.NameSeat1[1]->text(), QStringLiteral("Seat 1"));
    // The file still says 142 for this arm. Getting -12 back shows that the backup took the
    // unsaved text of the window's boxes.
    EXPECT_EQ(config.TextSeat1[3]->text(), QStringLiteral("-12"));
    QTest::mouseClick(config.CommandCancel, Qt::LeftButton);
    EXPECT_TRUE(wb().isEnabled());
}

TEST_F(FormWBconfigTest, EnterInTheSeatCountStoresItHeldToTheLimit) {
    FormWBconfig& config = Open();
    config.Text2->setFocus();
    config.Text2->clear();
    QTest::keyClicks(config.Text2, QStringLiteral("30"));
    QTest::keyClick(config.Text2, Qt::Key_Return);
    // Enter alone stores the count, without Save: 30 typed becomes 24.
    EXPECT_EQ(shell_.wbExtra().SeatStations, 24);
    QTest::keyClicks(config.TextBOW, QStringLiteral("-a7"));
    // The box already holds the weight from the file, so only its end and the absence of a minus
    // are checked.
    EXPECT_TRUE(config.TextBOW->text().endsWith(QStringLiteral("7")));
    EXPECT_FALSE(config.TextBOW->text().contains(QLatin1Char('-')));
    QTest::mouseClick(config.CommandCancel, Qt::LeftButton);
}

}  // namespace
}  // namespace rv5
