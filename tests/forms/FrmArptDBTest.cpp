/*
 * Exercises the airport window over the takeoff and landing forms, with a two-airport database
 * written into a temporary folder. A search fills a report and a list of runway ends; picking an
 * end writes elevation, magnetic heading, length and slope into the form's active panel, which
 * Cancel undoes and Done keeps. The database window disables its form while open, and the tests
 * check that closing gives input back. The update window, opened from the same menus, leaves the
 * form enabled.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "airports/ui/FrmArptDB.h"
#include "airports/ui/FrmDbUpdate.h"
#include "app/ProgramShell.h"
#include "app/ShellWindows.h"
#include "forms/Form1L.h"
#include "forms/Form1T.h"
#include "tests/airports/AirportTestData.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

using testing::AirportLine;
using testing::RunwayLine;
using testing::Stored;

// Finds the window among the application's top-level widgets, since the menus hand back no
// pointer. Closed windows may still exist there, so only a visible one counts; null means none is
// open.
FrmArptDB* OpenAirportWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<FrmArptDB*>(widget); window != nullptr && window->isVisible()) return window;
    }
    return nullptr;
}

class FrmArptDBTest : public ::testing::Test {
  protected:
    // The database can be written after the program has started because each search reads the
    // files afresh.
    void SetUp() override {
        testing::EnsureApplication();
        shell_.Main(folder_.path());
        QTest::mouseClick(shell_.licence().CommandOK, Qt::LeftButton);
        shell_.splash().Timer1Timer();
        shell_.splash().Timer1Timer();
        ASSERT_TRUE(shell_.form1T().isVisible());
        // Our own two-airport database in place of the shipped one.
        folder_.Write("Dvbhp1.hlp", Stored({AirportLine("K1", "ASE", "Aspen", "7820", "10E"),
                                            AirportLine("K2", "NRW", "No Runways", "10", "0")}));
        folder_.Write("Dvbhp2.hlp", Stored({RunwayLine("K1", "8000", "13", "130", "7820", "31", "310", "7700"),
                                            RunwayLine("K1", "6000", "18", "", "100", "36", "5", "100")}));
    }
    // Some tests leave the window open. It is closed here, before the shell and its form are
    // destroyed.
    void TearDown() override {
        if (FrmArptDB* window = OpenAirportWindow()) window->close();
    }

    // Types key by key so that the box's own filter takes part. A fatal assertion cannot be used
    // in a function that returns a value, so a missing window gives null and the callers assert on
    // it.
    FrmArptDB* Search(const char* typed) {
        FrmArptDB* window = OpenAirportWindow();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        window->Text1->clear();
        QTest::keyClicks(window->Text1, QString::fromLatin1(typed));
        QTest::mouseClick(window->CmndFind, Qt::LeftButton);
        return window;
    }

    testing::TemporaryProgramFolder folder_;
    ProgramShell shell_;
};

TEST_F(FrmArptDBTest, PicksARunwayEndIntoTheActivePanelAndCancelPutsItBack) {
    Form1T& form = shell_.form1T();
    form.CommandNextClick();  // panel 2 is the active one
    PerformancePanel& panel = form.Panel(2);
    // Rows 1 and 4 and the info box get values of their own, so Cancel has something to restore;
    // row 2 stays empty and must come back empty.
    panel.Text[1]->setText(QStringLiteral("500"));
    panel.Text[4]->setText(QStringLiteral("200"));
    panel.TextInfo->setText(QStringLiteral("Home"));

    form.mnuAirportsData->trigger();
    EXPECT_FALSE(form.isEnabled());
    FrmArptDB* window = Search("ase");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Text1->text(), QStringLiteral("ASE")) << "typed in capitals";
    EXPECT_EQ(shell_.state().appState.LastAirportId, "ASE");
    // Two runways with two ends each, base end before reciprocal: 13, 31, 18, 36.
    ASSERT_EQ(window->Combo1->count(), 4);
    EXPECT_EQ(window->Combo1->itemText(3), QStringLiteral("36"));

    struct PickCase {
        const char* covers;
        int index;
        const char* row2;
        const char* row3;
        const char* row6;
    };
    // Heading is true heading less the 10 degrees of east variation: 130 gives 120, and 5 gives
    // -5, which wraps to 355. Slope is the rise towards the far end over the length: (7700 - 7820)
    // / 8000 is -1.5 percent. An end without a true heading gets 10000.
    const PickCase cases[] = {
        {"base end of the first runway", 0, "120", "8000", "-1.5"},
        {"reciprocal end of the second runway", 3, "355", "6000", "0"},
        {"end without true heading", 2, "10000", "6000", "0"},
    };
    for (const PickCase& c : cases) {
        window->Combo1->setCurrentIndex(c.index);
        // Setting the index from code does not make Qt emit activated, so the pilot's pick is
        // signalled by hand.
        emit window->Combo1->activated(c.index);
        EXPECT_EQ(panel.Text[1]->text(), QStringLiteral("7820")) << c.covers;
        EXPECT_EQ(panel.Text[2]->text(), QString::fromLatin1(c.row2)) << c.covers;
        EXPECT_EQ(panel.Text[3]->text(), QString::fromLatin1(c.row3)) << c.covers;
        EXPECT_EQ(panel.Text[6]->text(), QString::fromLatin1(c.row6)) << c.covers;
        EXPECT_EQ(panel.TextInfo->text(), QStringLiteral("ASE - Aspen")) << c.covers;
        EXPECT_EQ(panel.Text[4]->text(), QStringLiteral("200")) << c.covers << ": row 4 untouched";
        EXPECT_EQ(form.Panel(1).Text[1]->text(), QString()) << c.covers << ": other panels untouched";
    }

    QTest::mouseClick(window->CmndCancel, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(OpenAirportWindow(), nullptr);
    // Three picks went before, yet Cancel returns to the values from before the first one, not to
    // the previous pick.
    EXPECT_EQ(panel.Text[1]->text(), QStringLiteral("500"));
    EXPECT_EQ(panel.Text[2]->text(), QString());
    EXPECT_EQ(panel.TextInfo->text(), QStringLiteral("Home"));
}

TEST_F(FrmArptDBTest, DoneKeepsTheChoiceOnTheLandingForm) {
    shell_.SwitchToLanding();
    Form1L& form = shell_.form1L();
    ASSERT_TRUE(form.isVisible());
    form.mnuFileDatabase->trigger();
    EXPECT_FALSE(form.isEnabled());
    FrmArptDB* window = Search("ASE");
    ASSERT_NE(window, nullptr);
    window->Combo1->setCurrentIndex(1);
    emit window->Combo1->activated(1);
    QTest::mouseClick(window->CmndDone, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isEnabled());
    // Takes the panel number from the state, as the pick goes to whichever panel is active.
    PerformancePanel& panel = form.Panel(shell_.state().appState.ActivePanel);
    // End 31 mirrors the first case of the takeoff test: 310 less 10 is 300, and the climb from
    // 7700 to 7820 over 8000 is 1.5 percent.
    EXPECT_EQ(panel.Text[2]->text(), QStringLiteral("300"));
    EXPECT_EQ(panel.Text[6]->text(), QStringLiteral("1.5"));
}

TEST_F(FrmArptDBTest, AnyWayOfClosingEnablesTheFormAgain) {
    Form1T& form = shell_.form1T();
    form.mnuFileDatabase->trigger();
    ASSERT_FALSE(form.isEnabled());
    FrmArptDB* window = OpenAirportWindow();
    ASSERT_NE(window, nullptr);
    window->close();
    QApplication::processEvents();
    EXPECT_TRUE(form.isEnabled());

    // A closed window deleted only after a newer one has disabled the form again.
    form.setEnabled(false);
    // Built directly with no panel boxes, to control when it is destroyed. Closing enables the
    // form once; the second disabling plays the newer window, and the late destruction must leave
    // that alone.
    auto old = std::make_unique<FrmArptDB>(shell_.state(), &form, PanelBoxes{});
    old->close();
    EXPECT_TRUE(form.isEnabled());
    form.setEnabled(false);
    old.reset();
    EXPECT_FALSE(form.isEnabled()) << "an old window never enables the form under a new one";
    form.setEnabled(true);
}

TEST_F(FrmArptDBTest, ReportIsPlainTextWithTheIdentifierMarked) {
    shell_.form1T().mnuAirportsData->trigger();
    FrmArptDB* window = Search("ASE");
    ASSERT_NE(window, nullptr);
    const QString report = window->RTBox1->toPlainText();
    EXPECT_TRUE(report.startsWith(QStringLiteral(" Airport Location:  (ASE)     Aspen\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Runway ") + QString(12, QChar(0xBB)) + QStringLiteral(" 13/31 ")));
    QTextCursor cursor(window->RTBox1->document());
    const int idAt = static_cast<int>(report.indexOf(QStringLiteral("ASE")));
    // A text cursor reports the format of the character before it, so one past the start reads the
    // A of ASE. Ten past the start reads the A of Aspen.
    cursor.setPosition(idAt + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
    cursor.setPosition(idAt + 10);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold) << "nothing else is marked";

    // Markup in the data stays text.
    folder_.Write("Dvbhp1.hlp", Stored({AirportLine("K1", "ASE", "<b>Bold</b> &amp;", "7820", "10E")}));
    window = Search("ASE");
    EXPECT_TRUE(window->RTBox1->toPlainText().contains(QStringLiteral("<b>Bold</b> &amp;")));

    window = Search("XYZ");
    EXPECT_EQ(window->RTBox1->toPlainText(), QStringLiteral("Database does not contain this item!"));
    // The ends of the last airport found must go, or one could be picked for an airport that was
    // not found.
    EXPECT_EQ(window->Combo1->count(), 0);
    EXPECT_EQ(window->Combo1->currentText(), QStringLiteral("Select Runway"));
}

TEST_F(FrmArptDBTest, TheIdBoxKeepsOnlyCapitalsAndDigits) {
    shell_.form1T().mnuAirportsData->trigger();
    FrmArptDB* window = OpenAirportWindow();
    ASSERT_NE(window, nullptr);
    struct KeyCase {
        const char* covers;
        const char* typed;
        const char* kept;
    };
    // The filter works on each key: in "K- 1" the hyphen and the blank are dropped and the typing
    // goes on to give K1.
    const KeyCase cases[] = {
        {"lower case becomes upper case", "kase", "KASE"},
        {"hyphen and blank are swallowed", "K- 1", "K1"},
        {"digits kept", "00AK", "00AK"},
    };
    for (const KeyCase& c : cases) {
        window->Text1->clear();
        QTest::keyClicks(window->Text1, QString::fromLatin1(c.typed));
        EXPECT_EQ(window->Text1->text(), QString::fromLatin1(c.kept)) << c.covers;
    }
}

TEST_F(FrmArptDBTest, UpdateMenusOpenTheUpdateWindowAndLeaveTheFormEnabled) {
    shell_.SwitchToLanding();
    Form1L& landing = shell_.form1L();
    struct MenuCase {
        const char* covers;
        QAction* item;
        QWidget* form;
    };
    const MenuCase cases[] = {
        {"takeoff Airports > Update", shell_.form1T().mnuAirportsUpdate, &shell_.form1T()},
        {"landing File > Updates", landing.mnuFileUpdate, &landing},
    };
    for (const MenuCase& c : cases) {
        c.item->trigger();
        FrmDbUpdate* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* update = qobject_cast<FrmDbUpdate*>(widget); update != nullptr && update->isVisible()) {
                window = update;
            }
        }
        ASSERT_NE(window, nullptr) << c.covers;
        EXPECT_TRUE(c.form->isEnabled()) << c.covers;
        // The button stays off until a check has found a newer edition.
        EXPECT_FALSE(window->CmndUpdate->isEnabled()) << c.covers;
        window->close();
        // Lets the closing finish before the next row searches for a visible update window.
        QApplication::processEvents();
    }
    EXPECT_EQ(landing.mnuFileUpdate->text(), QStringLiteral("Updates"));
    EXPECT_EQ(shell_.form1T().mnuFileUpdate->text(), QStringLiteral("Update"));
}

}  // namespace
}  // namespace rv5
