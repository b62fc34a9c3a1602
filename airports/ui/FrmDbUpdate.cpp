/*
 * Brings a newer airport database into the program folder, from a server or from a folder. Online
 * it takes two clicks: the check compares the server's edition number with the installed one and
 * enables the Update button, which then downloads both data files; the folder import goes through
 * the same steps in one run. Both ways end in the same content check and the same install call, so
 * nothing is installed before both files are in memory and accepted. Each run sets the wait cursor
 * and must reach EndWork exactly once on each path.
 */
#include "airports/ui/FrmDbUpdate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "airports/DatabaseUpdate.h"
#include "forms/WindowUnits.h"
#include "platform/HttpFetch.h"
#include "files/WholeFile.h"

namespace rv5 {

namespace {

constexpr const char* kPageNotFound = "Page Not Found";
constexpr long kBgrStatus = 0x000080L;

const QString kFileNotFound = QStringLiteral("File Not Found!");
const QString kNoNewUpdates = QStringLiteral("There are no new updates available");
const QString kNewDatabase = QStringLiteral("A new database is available for update");
const QString kUpdated = QStringLiteral("Your Database has been updated!");
const QString kCheckFailed = QStringLiteral("Error! Could not establish Internet connection");
const QString kDownloadFailed = QStringLiteral("Error! Could not establish internet connection");
const QString kUpdating = QStringLiteral("Updating, please wait...");
const QString kReadOnly = QStringLiteral("Path or File Access Error!\r\nYour drive may be set to Read Only!");
const QString kDamaged =
    QStringLiteral("The new database is damaged and was not installed.\r\nYour Database has not been changed.");

QFont DesignFont(bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

void Place(QWidget* widget, double left, double top, double width, double height) {
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Goes through UTF-16, so a folder name with characters outside the narrow code page keeps them on
// Windows.
std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

FrmDbUpdate::FrmDbUpdate(ProgramState& state, QString updateHost, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), updateHost_(std::move(updateHost)) {
    setObjectName(QStringLiteral("FrmDbUpdate"));
    setWindowTitle(QStringLiteral("Database Update"));
    resize(TwipsToPixels(6300), TwipsToPixels(3045));
    inet1_ = new HttpFetch(this);

    CmndCheck = new QPushButton(QStringLiteral("Check for available updates online"), this);
    CmndCheck->setFont(DesignFont(false));
    Place(CmndCheck, 1163, 120, 3975, 435);
    CmndUpdate = new QPushButton(QStringLiteral("Update"), this);
    CmndUpdate->setFont(DesignFont(true));
    Place(CmndUpdate, 1793, 650, 2715, 435);
    CmndFromCD = new QPushButton(QStringLiteral("Import files from a CD"), this);
    CmndFromCD->setFont(DesignFont(false));
    Place(CmndFromCD, 1950, 1500, 2400, 350);
    CmndCancel = new QPushButton(QStringLiteral("Cancel"), this);
    Place(CmndCancel, 4800, 2520, 1275, 375);
    Label1 = new QLabel(this);
    Label1->setFont(DesignFont(true));
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, ColorFromBgr(kBgrStatus));
    Label1->setPalette(palette);
    Label1->setTextFormat(Qt::PlainText);
    Place(Label1, 1853, 2220, 2595, 255);

    connect(CmndCheck, &QPushButton::clicked, this, [this] { CmndCheckClick(); });
    connect(CmndUpdate, &QPushButton::clicked, this, [this] { CmndUpdateClick(); });
    connect(CmndFromCD, &QPushButton::clicked, this, [this] { CmndFromCDClick(); });
    connect(CmndCancel, &QPushButton::clicked, this, &QWidget::close);

    // Held in a member, so a caller can put another chooser in place of the dialog before the
    // button is used.
    chooseCdFolder = [this] { return QFileDialog::getExistingDirectory(this, QStringLiteral("CD")); };

    // Load.
    CmndUpdate->setEnabled(false);
    Label1->clear();
}

FrmDbUpdate::~FrmDbUpdate() = default;

FrmDbUpdate* FrmDbUpdate::Open(ProgramState& state, const QString& updateHost) {
    auto* window = new FrmDbUpdate(state, updateHost);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void FrmDbUpdate::ShowMessage(const QString& text) {
    if (messageSink) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("TesRV5"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Override cursors are stacked, so each call undoes one setOverrideCursor. A path that skipped it
// would leave the wait cursor showing, and an extra call could remove a cursor set elsewhere.
void FrmDbUpdate::EndWork() {
    inet1_->Cancel();
    QApplication::restoreOverrideCursor();
    Label1->clear();
}

void FrmDbUpdate::closeEvent(QCloseEvent* event) {
    // Never while a transfer is under way: end it first, then close.
    if (inet1_->busy()) {
        // The handler that started the transfer is still waiting inside Fetch, and accepting now
        // could delete the window under it. The wish to close is only noted here; Fetch then
        // reports Failed and the handler calls close() again after the transfer has ended.
        closeWhenIdle_ = true;
        inet1_->Cancel();
        event->ignore();
        return;
    }
    event->accept();
}

// body is written only for Whole; with the other two results the caller's string stays as it was.
FrmDbUpdate::Download FrmDbUpdate::Fetch(const QString& path, std::string& body) {
    const QUrl url = UpdateHostUrl(updateHost_, path);
    if (url.isEmpty()) return Download::Failed;
    const HttpReply reply = inet1_->Get(url);
    // A close during the transfer counts as a failure and is tested first, so a reply cut short is
    // not judged by its contents.
    if (closeWhenIdle_) return Download::Failed;
    // A reply containing the phrase counts as not found whatever its status, which covers a server
    // that sends its error page as a success.
    if (reply.body.contains(kPageNotFound) || (reply.connected && reply.status == 404)) return Download::NotFound;
    if (!reply.ArrivedWhole() || reply.body.isEmpty()) return Download::Failed;
    body.assign(reply.body.constData(), static_cast<std::size_t>(reply.body.size()));
    return Download::Whole;
}

void FrmDbUpdate::CmndCheckClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DatabaseNumber = "0";
    std::string reply;
    const Download download = Fetch(QString::fromLatin1(kServerNumberPath), reply);
    if (download == Download::NotFound) {
        EndWork();
        ShowMessage(kFileNotFound);
        close();
        return;
    }
    // A failed download gives no number, and so shares the message below with a reply that holds
    // none and an installed edition that cannot be read.
    const std::optional<std::string> serverNumber =
        download == Download::Whole ? EditionNumberText(reply) : std::nullopt;
    const std::optional<std::string> installed = ReadInstalledEdition(state_.appState.ProgramFolder);
    if (!serverNumber || !installed) {
        EndWork();
        ShowMessage(kCheckFailed);
        close();
        return;
    }
    DatabaseNumber = *serverNumber;
    EndWork();
    if (!IsNewerEdition(*serverNumber, *installed)) {
        ShowMessage(kNoNewUpdates);
        close();
        return;
    }
    // Enabled only now, when DatabaseNumber holds the server's edition for the update to write
    // beside the new files.
    CmndUpdate->setEnabled(true);
    ShowMessage(kNewDatabase);
}

// download keeps the first result that is not Whole: if the airport file fails, the runway file is
// not requested. After a failed transfer or damaged files the window stays open with Update
// enabled, so the user can try again, unless a close was asked for meanwhile.
void FrmDbUpdate::CmndUpdateClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Label1->setText(kUpdating);
    std::string airports;
    std::string runways;
    Download download = Fetch(QString::fromLatin1(kServerAirportPath), airports);
    if (download == Download::Whole) download = Fetch(QString::fromLatin1(kServerRunwayPath), runways);
    if (download != Download::Whole) {
        EndWork();
        ShowMessage(download == Download::NotFound ? kFileNotFound : kDownloadFailed);
        if (closeWhenIdle_) close();
        return;
    }
    if (!IsDatabaseFile(airports, DataFileKind::Airport) || !IsDatabaseFile(runways, DataFileKind::Runway)) {
        EndWork();
        ShowMessage(kDamaged);
        return;
    }
    // The line ends are added after the content check, and only to downloads; the CD import passes
    // on its files as read.
    const bool installed = InstallDatabaseEdition(state_.appState.ProgramFolder, airports + "\r\n", runways + "\r\n",
                                                  DatabaseNumber + "\r\n");
    EndWork();
    ShowMessage(installed ? kUpdated : kReadOnly);
}

void FrmDbUpdate::CmndFromCDClick() {
    const QString folder = chooseCdFolder ? chooseCdFolder() : QString();
    if (folder.isEmpty()) return;
    ImportFromFolder(PathOf(folder));
}

// The number file is read first, and the two data files only when its edition is newer. An edition
// that is not newer closes the window; the other failures leave it open, so another folder can be
// tried.
void FrmDbUpdate::ImportFromFolder(const std::filesystem::path& cdFolder) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Label1->setText(kUpdating);
    const auto numberPath = FindFileNoCase(cdFolder, kCdNumberFileName);
    if (!numberPath) {
        EndWork();
        ShowMessage(QStringLiteral("CD Not Found!"));
        return;
    }
    const std::optional<std::string> numberFile = ReadFileWhole(*numberPath);
    if (!numberFile) {
        EndWork();
        ShowMessage(QStringLiteral("Device I/O Error!"));
        return;
    }
    const std::optional<std::string> cdNumber = EditionNumberText(*numberFile);
    const std::optional<std::string> installed = ReadInstalledEdition(state_.appState.ProgramFolder);
    if (!cdNumber || !installed) {
        EndWork();
        ShowMessage(kFileNotFound);
        return;
    }
    DatabaseNumber = *cdNumber;
    if (!IsNewerEdition(*cdNumber, *installed)) {
        EndWork();
        ShowMessage(QStringLiteral("There are no new updates available on this CD"));
        close();
        return;
    }
    ShowMessage(kNewDatabase);
    const auto airportPath = FindFileNoCase(cdFolder, kCdAirportFileName);
    const auto runwayPath = FindFileNoCase(cdFolder, kCdRunwayFileName);
    if (!airportPath || !runwayPath) {
        EndWork();
        ShowMessage(kFileNotFound);
        return;
    }
    const std::optional<std::string> airports = ReadFileWhole(*airportPath);
    const std::optional<std::string> runways = ReadFileWhole(*runwayPath);
    if (!airports || !runways) {
        EndWork();
        ShowMessage(QStringLiteral("Device I/O Error!"));
        return;
    }
    if (!IsDatabaseFile(*airports, DataFileKind::Airport) || !IsDatabaseFile(*runways, DataFileKind::Runway)) {
        EndWork();
        ShowMessage(kDamaged);
        return;
    }
    // Installs the number file's full text; cdNumber, parsed from it, served the comparison.
    const bool done = InstallDatabaseEdition(state_.appState.ProgramFolder, *airports, *runways, *numberFile);
    EndWork();
    ShowMessage(done ? kUpdated : kReadOnly);
}

}  // namespace rv5
