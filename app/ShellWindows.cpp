/*
 * Builds the splash, about, licence and help windows and makes the documents they show available
 * in the program folder. The splash picture is loaded while a window is being constructed, so the
 * documents must be installed and the version texts set in the shared state before the windows are
 * created. At start the licence window, when it is shown, hands over to the splash through a
 * callback, and the splash timer then calls another that opens the main form. Help topics are read
 * from the folder each time one is chosen.
 */
#include "app/ShellWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/ProgramFiles.h"
#include "files/RtfText.h"
#include "forms/WindowUnits.h"

namespace rv5 {

namespace {

QString InProgramFolder(const ProgramState& state, const QString& name) {
    const std::filesystem::path path = std::filesystem::path(state.appState.ProgramFolder) / name.toStdString();
    return QString::fromStdU16String(path.u16string());
}

void DrawSplashPicture(const std::filesystem::path& path) {
    QImage picture(400, 240, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0.0, QColor(30, 60, 120));
    sky.setColorAt(1.0, QColor(170, 200, 230));
    painter.fillRect(picture.rect(), sky);
    // A light twin-engine jet seen from above, climbing to the right.
    painter.translate(200, 130);
    // The y axis points down, so a negative angle lifts the right end: the nose at (110, 0) lands
    // near pixel (308, 107), above the centre at (200, 130).
    painter.rotate(-12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 245, 245));
    painter.drawRoundedRect(QRectF(-110, -9, 220, 18), 9, 9);  // fuselage
    // One outline serves both wings, mirrored about the fuselage axis; the chord narrows from 40
    // at the root to 20 at the tip.
    QPainterPath wing;
    wing.moveTo(-10, 0);
    wing.lineTo(-40, -80);
    wing.lineTo(-20, -80);
    wing.lineTo(30, 0);
    wing.lineTo(-20, 80);
    wing.lineTo(-40, 80);
    wing.closeSubpath();
    painter.drawPath(wing);
    QPainterPath tail;
    tail.moveTo(-95, 0);
    tail.lineTo(-115, -32);
    tail.lineTo(-103, -32);
    tail.lineTo(-80, 0);
    tail.lineTo(-103, 32);
    tail.lineTo(-115, 32);
    tail.closeSubpath();
    painter.drawPath(tail);
    painter.setBrush(QColor(120, 130, 140));
    painter.drawRoundedRect(QRectF(-75, -22, 30, 10), 4, 4);  // engines
    painter.drawRoundedRect(QRectF(-75, 12, 30, 10), 4, 4);
    // The title is placed in plain picture pixels; without the reset it would be shifted and
    // tilted with the aircraft.
    painter.resetTransform();
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Verdana"), 28, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 180, 400, 50), Qt::AlignCenter, QStringLiteral("RV-5"));
    painter.end();
    picture.save(QString::fromStdU16String(path.u16string()), "JPG");
}

// The file is read once, when the label is made. If it is missing or unreadable the label stays
// empty and the window still opens with its text lines.
QLabel* SplashPicture(const ProgramState& state, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap(InProgramFolder(state, QString::fromLatin1(kSplashPictureName)));
    if (!pixmap.isNull()) picture->setPixmap(pixmap);
    return picture;
}

}  // namespace

void InstallMissingSplashPicture(const std::filesystem::path& programFolder) {
    std::error_code error;
    const std::filesystem::path picture = programFolder / kSplashPictureName;
    // With an error code, exists() answers false on failure instead of throwing, so a folder that
    // cannot be examined still leads to an attempt to draw.
    if (!std::filesystem::exists(picture, error)) DrawSplashPicture(picture);
}

// Nine names: the picture, the licence and seven topics. The start routine copies by this list and
// the build checks by it, so a name added here also needs a writer in
// InstallMissingProgramDocuments, or the build reports failure.
std::vector<std::string> ProgramDocumentNames() {
    std::vector<std::string> names{kSplashPictureName, kLicenceFileName};
    for (int topic = 1; topic <= kHelpTopicCount; ++topic) names.push_back(HelpTopicFileName(topic));
    return names;
}

void InstallMissingProgramDocuments(const std::filesystem::path& programFolder) {
    InstallMissingSplashPicture(programFolder);
    InstallMissingHelpTopics(programFolder);
    InstallMissingLicenceText(programFolder);
}

int RunProgramDocumentsBuild(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Drawing the picture's title uses fonts, which Qt provides only while a QGuiApplication
    // exists.
    QGuiApplication application(argc, argv);
    if (WriteFilesAfresh(argv[1], ProgramDocumentNames(), InstallMissingProgramDocuments)) return 0;
    std::fprintf(stderr, "could not write the program files into %s\n", argv[1]);
    return 1;
}

FormSplash::FormSplash(const ProgramState& state, std::function<void()> showMainForm)
    : QWidget(nullptr, Qt::SplashScreen), state_(state), showMainForm_(std::move(showMainForm)) {
    setObjectName(QStringLiteral("FormSplash"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SplashPicture(state, this));
    const AppState& app = state.appState;
    auto* identification = new QLabel(
        QString::fromStdString(app.ModelName + "  " + app.TailNumber + "    Ver.  " + app.VersionText), this);
    identification->setAlignment(Qt::AlignCenter);
    layout->addWidget(identification);
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &FormSplash::Timer1Timer);
}

// Resetting the count lets the splash run again from its first phase.
void FormSplash::Start() {
    ticks_ = 0;
    Timer1->setInterval(200);
    Timer1->start();
    show();
}

// The first tick, after 200 ms, only sets the length of the second phase: the splash lasts about
// 1200 ms in all while the agreement is shown at start, otherwise about 533 ms. The choice made in
// the licence window is already stored by then.
void FormSplash::Timer1Timer() {
    ++ticks_;
    if (ticks_ == 1) {
        Timer1->setInterval(state_.appState.ShowAgreementAtStart ? 1000 : 333);
        return;
    }
    // The timer repeats, so it stops before the callback; otherwise a message box opened in there
    // could let another tick in and open the main form twice.
    Timer1->stop();
    if (showMainForm_) showMainForm_();
    close();
}

FormSplash2::FormSplash2(const ProgramState& state) : QWidget(nullptr, Qt::Dialog) {
    setObjectName(QStringLiteral("FormSplash2"));
    setWindowTitle(QStringLiteral("About This Software"));
    resize(TwipsToPixels(7200), TwipsToPixels(7200));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SplashPicture(state, this), 1);
    const AppState& app = state.appState;
    for (const QString& line :
         {QStringLiteral("RV-5 performance calculator, 2026"), QString::fromStdString("Ver.  " + app.VersionText),
          QString::fromStdString(app.TailNumber), QStringLiteral("Airport data: OurAirports contributors, ODbL 1.0")}) {
        auto* label = new QLabel(line, this);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(CommandOK, 0, Qt::AlignCenter);
    // OK goes through close(), so closeEvent and its callback run just as for the title bar's
    // button.
    connect(CommandOK, &QPushButton::clicked, this, &QWidget::close);
}

void FormSplash2::closeEvent(QCloseEvent* event) {
    event->accept();
    // This window still counts as visible here, since Qt hides it only after the event, so the
    // callback must not count it among the open ones.
    if (onClosed) onClosed();
}

FormLicence2::FormLicence2(ProgramState& state) : QWidget(nullptr, Qt::Dialog), state_(state) {
    setObjectName(QStringLiteral("FormLicence2"));
    setWindowTitle(QStringLiteral("License and terms of use"));
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    TextLicence = new QPlainTextEdit(QString::fromStdString(LicenceText()), this);
    TextLicence->setReadOnly(true);
    layout->addWidget(TextLicence, 1);
    auto* buttons = new QHBoxLayout;
    CheckShowAtStart = new QCheckBox(QStringLiteral("Show this at every start"), this);
    buttons->addWidget(CheckShowAtStart);
    buttons->addStretch(1);
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    CommandOK->setDefault(true);
    buttons->addWidget(CommandOK);
    layout->addLayout(buttons);
    connect(CommandOK, &QPushButton::clicked, this, &FormLicence2::Accept);
}

// An empty callback means the text is only being viewed. The box is set here and not in the
// constructor because the settings are loaded after the window is built.
void FormLicence2::ShowAgreement(std::function<void()> afterAccept) {
    afterAccept_ = std::move(afterAccept);
    CheckShowAtStart->setChecked(state_.appState.ShowAgreementAtStart);
    show();
    raise();
    CommandOK->setFocus(Qt::OtherFocusReason);
}

// A default button answers Enter only inside a QDialog, and this is a plain QWidget, so the key is
// passed on by hand.
void FormLicence2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CommandOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormLicence2::Accept() {
    // Stored before the callback runs, because the splash it starts reads this value for its
    // timing.
    state_.appState.ShowAgreementAtStart = CheckShowAtStart->isChecked();
    std::function<void()> next = std::move(afterAccept_);
    // A moved-from function has no guaranteed content; clearing it makes sure a later close does
    // not run the callback again.
    afterAccept_ = nullptr;
    // The next window shows before this one hides, so the program is never without one.
    if (next) next();
    hide();
}

void FormLicence2::closeEvent(QCloseEvent* event) {
    // While the start is waiting, closing the window goes on like OK, so the program does not stop
    // without a window. The event is ignored because Accept hides the window itself.
    if (afterAccept_) {
        event->ignore();
        Accept();
        return;
    }
    state_.appState.ShowAgreementAtStart = CheckShowAtStart->isChecked();
    event->accept();
}

FormHelp1::FormHelp1(const ProgramState& state) : QWidget(nullptr, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("FormHelp1"));
    setWindowTitle(QStringLiteral("Help"));
    resize(TwipsToPixels(11000), TwipsToPixels(8000));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (int topic = 1; topic <= kHelpTopicCount; ++topic) {
        CommandTopic[topic] = new QPushButton(QString::fromStdString(HelpTopicCaption(topic)), this);
        buttons->addWidget(CommandTopic[topic]);
        // The topic is captured by value, so each button keeps its own number after the loop ends.
        connect(CommandTopic[topic], &QPushButton::clicked, this, [this, topic] { LoadTopic(topic); });
    }
    layout->addLayout(buttons);
    RichTextBox1 = new QTextBrowser(this);
    layout->addWidget(RichTextBox1, 1);
}

void FormHelp1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Width and height are fitted separately, and only when too large: on a screen 1000 pixels wide, a
// wider window becomes 950 and moves to the left edge. Each call goes back to topic 1.
void FormHelp1::ShowFirstTopic() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        if (width() > available.width()) {
            resize(static_cast<int>(available.width() * 0.95), height());
            move(available.left(), y());
        }
        if (height() > available.height()) {
            resize(width(), static_cast<int>(available.height() * 0.9));
            move(x(), available.top());
        }
    }
    LoadTopic(1);
    show();
    raise();
}

void FormHelp1::LoadTopic(int topic) {
    const QString name = QString::fromStdString(HelpTopicFileName(topic));
    QFile file(InProgramFolder(state_, name));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestHelpTopicBytes) {
        RichTextBox1->setPlainText(QStringLiteral("The help topic \"%1\" could not be read.").arg(name));
        return;
    }
    // Never more than the limit, even from a file that grows or is no plain file at all.
    const QByteArray rtf = file.read(kLargestHelpTopicBytes);
    // The view carries its length, so a zero byte in the file does not cut the text short. The
    // converter's result is taken as UTF-8.
    RichTextBox1->setHtml(QString::fromStdString(RtfToHtml(std::string_view(rtf.constData(), rtf.size()))));
}

}  // namespace rv5
