#pragma once

// GETs of basemap tiles over Qt's network stack, on the thread that creates
// the fetcher (the renderer's): each tile's URL is the basemap's template
// filled in (tilerelay::fillTemplate). Every request is answered once, with
// tileFinished (the bytes of a decodable image) or tileError:
// - a transfer that stalls for 10 s fails;
// - a refused connection or a host that cannot be reached answers at once
//   every request still waiting, instead of letting each wait in turn.
// Error texts name the HTTP status or the network error, never the URL, which
// may hold the access token. Requests still running when the fetcher goes are
// dropped without an answer.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

#include "domain/export/BasemapTileKey.h"

class QNetworkAccessManager;
class QNetworkReply;

class BasemapTileFetcher : public QObject {
  Q_OBJECT

 public:
  static constexpr int kTransferTimeoutMs = 10000;

  // `token` fills the template's {token}; none for a template that may not
  // hold one (the user's own).
  BasemapTileFetcher(QString urlTemplate, std::optional<QString> token, QObject* parent = nullptr);
  ~BasemapTileFetcher() override;

  // False when the template gives no tile URL: nothing can be fetched.
  bool isAvailable() const;

  // A request for each tile not already on its way.
  void updateTileRequests(const QSet<BasemapTileKey>& tiles);

 signals:
  void tileFinished(const BasemapTileKey& key, const QByteArray& data);
  void tileError(const BasemapTileKey& key, const QString& error);

 private:
  void onReplyFinished(QNetworkReply* reply);
  // Answers the tile with an error from the event loop, as replies come.
  void failLater(const BasemapTileKey& key, const QString& error);

  QString m_urlTemplate;
  std::optional<QString> m_token;
  QNetworkAccessManager* m_network;
  QHash<QNetworkReply*, BasemapTileKey> m_running;
  QSet<BasemapTileKey> m_requested;  // on their way: running, or failing later
};
