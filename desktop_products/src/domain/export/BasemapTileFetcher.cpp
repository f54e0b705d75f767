/*
 * Turns tile keys into HTTP requests and reports the outcome by signal. updateTileRequests enters
 * a key in m_requested and starts a GET, which m_running maps back to its key; onReplyFinished
 * takes both entries out and sorts the reply into a tile or an error. Errors that do not come from
 * a reply of their own go through failLater, which keeps the key in m_requested until it is
 * answered.
 */
#include "domain/export/BasemapTileFetcher.h"

#include <QImage>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

#include "domain/core/services/tilerelay/TileUrlTemplate.h"

namespace {

tilerelay::TileAddress addressOf(const BasemapTileKey& key) {
  return {key.zoom, static_cast<quint32>(key.x), static_cast<quint32>(key.y)};
}

// The errors that say the tile service cannot be reached at all.
bool isHostError(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
      return true;
    default:
      return false;
  }
}

QString networkErrorText(QNetworkReply::NetworkError error) {
  // Uses the enumerator's name, as in "Network error HostNotFoundError", because the reply's
  // errorString() can contain the URL.
  return QStringLiteral("Network error ") +
         QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

}  // namespace

BasemapTileFetcher::BasemapTileFetcher(QString urlTemplate, std::optional<QString> token,
                                       QObject* parent)
    : QObject(parent),
      m_urlTemplate(std::move(urlTemplate)),
      m_token(std::move(token)),
      m_network(new QNetworkAccessManager(this)) {
  qRegisterMetaType<BasemapTileKey>();
  connect(m_network, &QNetworkAccessManager::finished, this, &BasemapTileFetcher::onReplyFinished);
}

BasemapTileFetcher::~BasemapTileFetcher() {
  // abort() emits finished at once; without the disconnect, onReplyFinished would run and emit
  // signals from a fetcher being destroyed.
  m_network->disconnect(this);
  for (QNetworkReply* reply : m_running.keys()) reply->abort();
}

bool BasemapTileFetcher::isAvailable() const {
  return !tilerelay::fillTemplate(m_urlTemplate, {0, 0, 0}, m_token ? &*m_token : nullptr)
              .isEmpty();
}

void BasemapTileFetcher::updateTileRequests(const QSet<BasemapTileKey>& tiles) {
  for (const BasemapTileKey& key : tiles) {
    if (m_requested.contains(key)) continue;
    // Entered before the URL is checked, so a tile waiting in failLater is not taken up a second
    // time.
    m_requested.insert(key);
    const QUrl url =
        tilerelay::fillTemplate(m_urlTemplate, addressOf(key), m_token ? &*m_token : nullptr);
    if (url.isEmpty()) {
      failLater(key, QStringLiteral("No tile URL for this tile"));
      continue;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_running.insert(m_network->get(request), key);
  }
}

void BasemapTileFetcher::failLater(const BasemapTileKey& key, const QString& error) {
  QTimer::singleShot(0, this, [this, key, error] {
    m_requested.remove(key);
    emit tileError(key, error);
  });
}

void BasemapTileFetcher::onReplyFinished(QNetworkReply* reply) {
  reply->deleteLater();
  const auto found = m_running.find(reply);
  if (found == m_running.end()) return;
  const BasemapTileKey key = found.value();
  m_running.erase(found);
  // Both entries go before any signal, so a slot may ask for the same tile again and get a new
  // request.
  m_requested.remove(key);

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QNetworkReply::NetworkError error = reply->error();
  // Checked before the network error, since Qt reports a 404 as both. Status 0 means no HTTP
  // answer came.
  if (status != 0 && status != 200) {
    emit tileError(key, QStringLiteral("HTTP status %1").arg(status));
    return;
  }
  // Replies aborted below have already left m_running, so a cancelled one that gets here ran into
  // the transfer timeout.
  if (error == QNetworkReply::OperationCanceledError) {
    emit tileError(key, QStringLiteral("No answer within %1 s").arg(kTransferTimeoutMs / 1000));
    return;
  }
  if (error != QNetworkReply::NoError) {
    const QString text = networkErrorText(error);
    emit tileError(key, text);
    // m_running is emptied before the aborts: each abort() re-enters onReplyFinished, which would
    // otherwise erase from the hash during the loop.
    if (isHostError(error)) {
      // The others waiting would fail the same way, one after another.
      const QHash<QNetworkReply*, BasemapTileKey> waiting = std::exchange(m_running, {});
      for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        it.key()->abort();  // its finished signal finds it no longer running
        failLater(it.value(), text);
      }
    }
    return;
  }
  const QByteArray data = reply->readAll();
  // A reply with status 200 may still hold no image, such as an HTML page. The decoded image is
  // dropped and the raw bytes are passed on.
  if (QImage::fromData(data).isNull()) {
    emit tileError(key, QStringLiteral("Tile image could not be decoded"));
    return;
  }
  emit tileFinished(key, data);
}
