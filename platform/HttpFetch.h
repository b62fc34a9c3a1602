#pragma once

// Fetches one URL over HTTP and waits for the whole reply (the window's own events keep
// running meanwhile). The reply says what arrived, so the caller can refuse a body that is
// not whole: the status, the announced length and whether the transfer ended cleanly.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace rv5 {

struct HttpReply {
    bool connected = false;  // an HTTP status came back
    int status = 0;
    QByteArray body;
    qint64 announcedLength = -1;  // Content-Length, -1 when the server gave none
    bool endedCleanly = false;    // no transfer error, no cancel, no time-out

    // Status 200, a clean end, and as many bytes as announced.
    bool ArrivedWhole() const {
        return connected && status == 200 && endedCleanly && (announcedLength < 0 || body.size() == announcedLength);
    }
};

class HttpFetch : public QObject {
  public:
    explicit HttpFetch(QObject* parent = nullptr);

    // Fetches `url`; gives up after `timeoutMs` without the reply finishing, and on a body
    // longer than `maxBytes` (a reply that large is not ours to hold).
    HttpReply Get(const QUrl& url, int timeoutMs = 60000, qint64 maxBytes = kDefaultMaxBytes);

    static constexpr qint64 kDefaultMaxBytes = 64LL * 1024 * 1024;

    // Ends the transfer under way, if any; Get then returns what it has, not ended cleanly.
    void Cancel();
    bool busy() const { return !reply_.isNull(); }

  private:
    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
};

// The base address of an update host setting: "host", "host:port" or a URL with http or
// https. Nothing usable (empty, another scheme, a path with a query) gives an empty URL.
QUrl UpdateHostUrl(const QString& hostSetting, const QString& path);

}  // namespace rv5
