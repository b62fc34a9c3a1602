#pragma once

// The database update window: checks the update server for a newer edition, downloads it,
// or imports one from a folder the user picks (a CD). A new edition is installed only when
// both files arrived whole and read as airport and runway files; the three files are then
// replaced together, so a failure at any step leaves the installed edition as it was.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/ProgramState.h"

class QLabel;
class QPushButton;

namespace rv5 {

class HttpFetch;

class FrmDbUpdate : public QWidget {
    Q_OBJECT

  public:
    // `updateHost` is the update server's host setting ("host", "host:port" or an http URL);
    // empty means no server is set, and a check then says no connection could be made.
    FrmDbUpdate(ProgramState& state, QString updateHost, QWidget* parent = nullptr);
    ~FrmDbUpdate() override;

    // Shows a new update window, deleted when it closes.
    static FrmDbUpdate* Open(ProgramState& state, const QString& updateHost);

    void CmndCheckClick();
    void CmndUpdateClick();
    void CmndFromCDClick();
    // The CD import from one folder (what CmndFromCD does after the folder is picked).
    void ImportFromFolder(const std::filesystem::path& cdFolder);

    // Where messages go (a message box with OK and the program's title unless a test listens).
    std::function<void(const QString& text)> messageSink;
    // Asks the user for the CD's folder; empty when they cancel.
    std::function<QString()> chooseCdFolder;

    QPushButton* CmndCheck = nullptr;
    QPushButton* CmndUpdate = nullptr;
    QPushButton* CmndFromCD = nullptr;
    QPushButton* CmndCancel = nullptr;
    QLabel* Label1 = nullptr;

    std::string DatabaseNumber = "0";

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Download { Whole, NotFound, Failed };
    Download Fetch(const QString& path, std::string& body);
    void ShowMessage(const QString& text);
    void EndWork();

    ProgramState& state_;
    QString updateHost_;
    HttpFetch* inet1_ = nullptr;  // the transfer
    bool closeWhenIdle_ = false;
};

}  // namespace rv5
