/*
 * Runs one GET at a time, holding the caller until the reply finishes while non-input events are
 * still handled. The pointer reply_ links the methods: it is set for the length of a transfer,
 * which lets Cancel reach the reply and makes busy() true. A separate helper builds the request
 * address from a host setting.
 */
#include "platform/HttpFetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace rv5 {

HttpFetch::HttpFetch(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {}

HttpReply HttpFetch::Get(const QUrl& url, int timeoutMs, qint64 maxBytes) {
    HttpReply result;
    // An event handled during the wait below can call Get again; that inner call gets a default
    // HttpReply, which ArrivedWhole rejects.
    if (!url.isValid() || busy()) return result;
    QNetworkRequest request(url);
    // Whatever the server says is the answer: no silent hop to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network_->get(request);
    reply_ = reply;
    QTimer timeout;
    timeout.setSingleShot(true);
    // The timer is started once and covers the whole transfer, not just idle gaps. Aborting
    // finishes the reply with an error, and that ends the wait loop.
    connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes) reply->abort();
    });
    timeout.start(timeoutMs);
    // Waits on the reply itself rather than in a nested event loop, which returns at once
    // once the application has been asked to quit: a fetch ends only when its reply does.
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    timeout.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP response the attribute is invalid, so connected stays false and status
    // becomes 0.
    result.connected = status.isValid();
    result.status = status.toInt();
    result.body = reply->readAll();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) result.announcedLength = length.toLongLong();
    result.endedCleanly = reply->error() == QNetworkReply::NoError && result.body.size() <= maxBytes;
    if (result.body.size() > maxBytes) result.body.clear();
    // Deletion waits for the event loop, so reply_ is cleared here; otherwise busy() would still
    // be true just after Get returns.
    reply_ = nullptr;
    reply->deleteLater();
    return result;
}

void HttpFetch::Cancel() {
    if (reply_) reply_->abort();
}

QUrl UpdateHostUrl(const QString& hostSetting, const QString& path) {
    QString base = hostSetting.trimmed();
    if (base.isEmpty()) return {};
    // Without a scheme, "host:8080" would be parsed with "host" as the scheme.
    if (!base.contains(QStringLiteral("://"))) base.prepend(QStringLiteral("http://"));
    QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment()) return {};
    if (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")) return {};
    QString basePath = url.path();
    while (basePath.endsWith(QLatin1Char('/'))) basePath.chop(1);
    url.setPath(basePath + path);
    return url;
}

}  // namespace rv5
