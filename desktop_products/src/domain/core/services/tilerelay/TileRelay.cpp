#include "domain/core/services/tilerelay/TileRelay.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

#include "Common/utils/Log.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"
#include "domain/core/services/tilerelay/TileFetcher.h"
#include "domain/core/services/tilerelay/TileUrlTemplate.h"

namespace tilerelay {

namespace {

using application::MapType;

// A request head larger than this is no tile request of the plug-in.
constexpr int kMaximumHeadBytes = 8192;

struct Basemap {
  MapType type;
  const char* name;
};
const Basemap kBasemaps[] = {
    {MapType::SATELLITE, "satellite"}, {MapType::STREET, "street"}, {MapType::CUSTOM, "custom"}};

const char* basemapName(MapType type) {
  for (const Basemap& basemap : kBasemaps) {
    if (basemap.type == type) return basemap.name;
  }
  return nullptr;
}

bool basemapOfName(QLatin1String name, MapType& type) {
  for (const Basemap& basemap : kBasemaps) {
    if (name == QLatin1String(basemap.name)) {
      type = basemap.type;
      return true;
    }
  }
  return false;
}

// A decimal number of 1 to `maximumDigits` digits at `p`, which moves past
// it; false when there is none or it goes on.
bool readNumber(const char*& p, const char* end, int maximumDigits, quint64& value) {
  const char* start = p;
  value = 0;
  while (p != end && *p >= '0' && *p <= '9' && p - start < maximumDigits) {
    value = value * 10 + static_cast<quint64>(*p++ - '0');
  }
  return p != start && (p == end || *p < '0' || *p > '9');
}

bool readChar(const char*& p, const char* end, char c) {
  if (p == end || *p != c) return false;
  ++p;
  return true;
}

struct TilePath {
  MapType type = MapType::NONE;
  quint64 z = 0, x = 0, y = 0;
};

// "/<basemap>/<z>/<x>/<y>.png", z of one or two digits, x and y of up to
// ten; false for every other path. Read in place, without copies.
bool readTilePath(const QByteArray& path, TilePath& tile) {
  const char* p = path.constData();
  const char* end = p + path.size();
  if (!readChar(p, end, '/')) return false;
  const char* nameEnd = std::find(p, end, '/');
  if (!basemapOfName(QLatin1String(p, static_cast<int>(nameEnd - p)), tile.type)) return false;
  p = nameEnd;
  return readChar(p, end, '/') && readNumber(p, end, 2, tile.z) && readChar(p, end, '/') &&
         readNumber(p, end, 10, tile.x) && readChar(p, end, '/') &&
         readNumber(p, end, 10, tile.y) && QLatin1String(p, static_cast<int>(end - p)) == ".png";
}

// The values of the request's Host headers.
QList<QByteArray> hostsOf(const QByteArray& head) {
  QList<QByteArray> hosts;
  const QList<QByteArray> lines = head.split('\n');
  for (int i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const int colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().toLower() == "host")
      hosts.append(line.mid(colon + 1).trimmed());
  }
  return hosts;
}

// A page that rebinds its own name to 127.0.0.1 still sends that name.
bool isOwnHost(const QList<QByteArray>& hosts, quint16 port) {
  if (hosts.size() != 1) return false;
  const QByteArray suffix = ':' + QByteArray::number(port);
  const QByteArray host = hosts[0].toLower();
  return host == "127.0.0.1" + suffix || host == "localhost" + suffix;
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 502:
      return "Bad Gateway";
    case 504:
      return "Gateway Timeout";
    default:
      return "Error";
  }
}

std::string redacted(QString text, const QString& token) {
  if (!token.isEmpty()) text.replace(token, QStringLiteral("<redacted>"));
  return text.toStdString();
}

}  // namespace

// One connection of the plug-in: its unread bytes and whether a tile of it
// is being fetched (requests on one connection are answered in turn).
struct TileRelay::Client {
  QByteArray buffer;
  quint64 pending = 0;  // the fetch of the tile being answered, 0 for none
};

TileRelay::TileRelay(ApplicationSettings& settings, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_server(new QTcpServer(this)),
      m_fetcher(new TileFetcher(this)) {
  connect(m_server, &QTcpServer::newConnection, this, &TileRelay::onNewConnection);
}

TileRelay::~TileRelay() = default;

bool TileRelay::listen() {
  if (m_server->isListening()) return true;
  if (m_server->listen(QHostAddress::LocalHost, 0)) return true;
  QUARN_LOG(quarn::log::LogLevel::ERROR)
      << "TileRelay: cannot listen on 127.0.0.1: " << m_server->errorString().toStdString();
  return false;
}

quint16 TileRelay::port() const { return m_server->isListening() ? m_server->serverPort() : 0; }

QString TileRelay::hostFor(MapType type) const {
  const char* name = basemapName(type);
  if (name == nullptr || port() == 0) return QString();
  return QStringLiteral("http://127.0.0.1:%1/%2/").arg(port()).arg(QLatin1String(name));
}

void TileRelay::onNewConnection() {
  while (QTcpSocket* socket = m_server->nextPendingConnection()) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_clients.insert(socket, std::make_shared<Client>());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serveNext(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      const auto client = m_clients.take(socket);
      if (client && client->pending != 0) m_fetcher->abort(client->pending);
      socket->deleteLater();
    });
  }
}

void TileRelay::serveNext(QTcpSocket* socket) {
  const auto found = m_clients.find(socket);
  if (found == m_clients.end()) return;
  const std::shared_ptr<Client> client = *found;
  client->buffer += socket->readAll();
  // Requests of one connection are answered in turn: the next one once the
  // tile before it has been answered.
  while (client->pending == 0 && m_clients.contains(socket)) {
    const int headEnd = client->buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
      if (client->buffer.size() > kMaximumHeadBytes) {
        answer(socket, 400);
        socket->disconnectFromHost();
      }
      return;
    }
    const QByteArray head = client->buffer.left(headEnd);
    client->buffer.remove(0, headEnd + 4);  // the plug-in's GETs have no body
    if (!serveRequest(socket, head)) return;
  }
}

bool TileRelay::serveRequest(QTcpSocket* socket, const QByteArray& head) {
  const int lineEnd = head.indexOf("\r\n");
  const QList<QByteArray> requestLine = (lineEnd < 0 ? head : head.left(lineEnd)).split(' ');
  if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
    answer(socket, 400);
    socket->disconnectFromHost();
    return false;
  }
  if (!isOwnHost(hostsOf(head), port())) {
    answer(socket, 403);
    return true;
  }
  if (requestLine[0] != "GET") {
    answer(socket, 405);
    return true;
  }
  TilePath tile;
  if (!readTilePath(requestLine[1], tile) || tile.z > static_cast<quint64>(m_maximumZoom) ||
      tile.x >= (quint64(1) << tile.z) || tile.y >= (quint64(1) << tile.z)) {
    answer(socket, 404);
    return true;
  }
  relay(socket, tile.type, static_cast<int>(tile.z), static_cast<quint32>(tile.x),
        static_cast<quint32>(tile.y));
  return true;
}

void TileRelay::relay(QTcpSocket* socket, MapType type, int z, quint32 x, quint32 y) {
  const QString urlTemplate = basemapTemplate(m_settings, type);
  if (urlTemplate.isEmpty()) {  // no basemap of this kind configured: nothing goes out
    answer(socket, 404);
    return;
  }
  // The token only goes into the built-in templates, never into a user's;
  // it is read only for a template that asks for it.
  const QString token = type != MapType::CUSTOM && urlTemplate.contains(QLatin1String("{token}"))
                            ? accessToken(m_settings)
                            : QString();
  const QUrl url =
      fillTemplate(urlTemplate, TileAddress{z, x, y}, type == MapType::CUSTOM ? nullptr : &token);
  if (url.isEmpty()) {
    const QString key = QLatin1String(basemapName(type)) + '\n' + urlTemplate;
    if (!m_reportedTemplates.contains(key)) {
      m_reportedTemplates.insert(key);
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "TileRelay: the tile URL template of the " << basemapName(type)
          << " basemap cannot be used; its tiles are answered with 404";
    }
    answer(socket, 404);
    return;
  }
  if (m_tileLogging) {
    QUARN_LOG(quarn::log::LogLevel::INFO) << "TileRelay: " << z << '/' << x << '/' << y << " from "
                                          << redacted(url.toString(), token);
  }

  QPointer<QTcpSocket> peer = socket;
  m_clients.value(socket)->pending = m_fetcher->get(
      url, QByteArrayLiteral("Quarn basemap relay"), m_transferTimeoutMs,
      [this, peer, token, url](FetchResult&& result) {
        if (!peer || !m_clients.contains(peer)) return;
        m_clients.value(peer)->pending = 0;
        if (result.outcome == FetchResult::Outcome::OK && result.status == 200) {
          answer(peer, 200, result.body);
        } else if (result.status >= 400 && result.status < 500) {
          answer(peer, result.status);
        } else {
          if (m_tileLogging) {
            const QString why = result.outcome == FetchResult::Outcome::OK
                                    ? QStringLiteral("HTTP status %1").arg(result.status)
                                    : result.error;
            QUARN_LOG(quarn::log::LogLevel::INFO)
                << "TileRelay: failed " << redacted(url.toString(), token) << ": "
                << redacted(why, token);
          }
          answer(peer, result.outcome == FetchResult::Outcome::TIMED_OUT ? 504 : 502);
        }
        serveNext(peer);
      });
}

void TileRelay::answer(QTcpSocket* socket, int status, const QByteArray& body) {
  // Head and body in one buffer and one write, so that they leave together.
  // The head holds no more than the plug-in reads: Qt reads it one byte per
  // call, and the plug-in takes a tile's image format from its provider,
  // never from a Content-Type.
  QByteArray response;
  response.reserve(64 + body.size());
  response += "HTTP/1.1 ";
  response += QByteArray::number(status);
  response += ' ';
  response += reasonPhrase(status);
  response += "\r\nContent-Length: ";
  response += QByteArray::number(body.size());
  response += "\r\n\r\n";
  response += body;
  socket->write(response);
  socket->flush();  // now, rather than on the next turn of the event loop
}

}  // namespace tilerelay
