#pragma once

// The basemaps' tile source inside the application. Qt Location's "osm"
// plug-in fetches its custom map type from here (osm.mapping.custom.host set
// to hostFor(type)), and the relay fills the basemap's URL template for each
// tile, fetches it (TileFetcher) and forwards the image. It listens on 127.0.0.1 only and accepts
// nothing but GET /<basemap>/<z>/<x>/<y>.png with numeric z, x and y inside
// the zoom range and the tile grid; everything else is answered 404 without
// going out, and a request whose Host is not 127.0.0.1:<port> or
// localhost:<port> 403. The templates and the access token are read from the settings
// for every tile; the token never reaches a log (relayed URLs are logged
// redacted, and only while tile logging is on). An upstream failure answers
// the tile at once with 502 (504 after the transfer timeout), and is never
// tried again by the relay. GUI thread.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"

class ApplicationSettings;
class QTcpServer;
class QTcpSocket;

namespace tilerelay {

class TileFetcher;

class TileRelay : public QObject {
  Q_OBJECT

 public:
  // The basemaps' templates and token are read from `settings`, which must
  // outlive the relay.
  explicit TileRelay(ApplicationSettings& settings, QObject* parent = nullptr);
  ~TileRelay() override;

  // Starts listening on a free port of 127.0.0.1; false (with an ERROR line)
  // when no port could be had.
  bool listen();
  // 0 while not listening.
  quint16 port() const;
  // "http://127.0.0.1:<port>/<basemap>/" for SATELLITE, STREET and CUSTOM;
  // empty for other values and while not listening.
  QString hostFor(application::MapType type) const;

  // Tiles beyond this zoom level are refused.
  void setMaximumZoomLevel(int zoom) { m_maximumZoom = zoom; }
  // One INFO line per relayed tile, its URL with the token redacted.
  void setTileLoggingEnabled(bool enabled) { m_tileLogging = enabled; }
  void setTransferTimeoutMs(int timeoutMs) { m_transferTimeoutMs = timeoutMs; }

 private:
  struct Client;
  void onNewConnection();
  void serveNext(QTcpSocket* socket);
  // False when the connection is being closed.
  bool serveRequest(QTcpSocket* socket, const QByteArray& head);
  void relay(QTcpSocket* socket, application::MapType type, int z, quint32 x, quint32 y);
  void answer(QTcpSocket* socket, int status, const QByteArray& body = QByteArray());

  ApplicationSettings& m_settings;
  QTcpServer* m_server = nullptr;
  TileFetcher* m_fetcher = nullptr;
  QHash<QTcpSocket*, std::shared_ptr<Client>> m_clients;
  QSet<QString> m_reportedTemplates;  // unusable templates already logged
  int m_maximumZoom = 30;
  bool m_tileLogging = false;
  int m_transferTimeoutMs = 15000;
};

}  // namespace tilerelay
