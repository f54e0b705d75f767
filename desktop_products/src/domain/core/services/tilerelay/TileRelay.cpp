#include "domain/core/services/tilerelay/TileRelay.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include "Common/utils/Log.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"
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

bool basemapOfName(const QString& name, MapType& type) {
  for (const Basemap& basemap : kBasemaps) {
    if (name == QLatin1String(basemap.name)) {
      type = basemap.type;
      return true;
    }
  }
  return false;
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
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
  QPointer<QNetworkReply> pending;
};

TileRelay::TileRelay(QObject* parent)
    : QObject(parent), m_server(new QTcpServer(this)), m_network(new QNetworkAccessManager(this)) {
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
      if (client && client->pending) client->pending->abort();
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
  while (!client->pending && m_clients.contains(socket)) {
    const int headEnd = client->buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
      if (client->buffer.size() > kMaximumHeadBytes) {
        answer(socket, 400, "text/plain", QByteArray());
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
    answer(socket, 400, "text/plain", QByteArray());
    socket->disconnectFromHost();
    return false;
  }
  if (requestLine[0] != "GET") {
    answer(socket, 405, "text/plain", QByteArray());
    return true;
  }
  static const QRegularExpression tilePath(
      QStringLiteral("^/([a-z]+)/([0-9]{1,2})/([0-9]{1,10})/([0-9]{1,10})\\.png$"));
  const QRegularExpressionMatch match = tilePath.match(QString::fromLatin1(requestLine[1]));
  MapType type = MapType::NONE;
  if (!match.hasMatch() || !basemapOfName(match.captured(1), type)) {
    answer(socket, 404, "text/plain", QByteArray());
    return true;
  }
  const int z = match.captured(2).toInt();
  const quint64 x = match.captured(3).toULongLong();
  const quint64 y = match.captured(4).toULongLong();
  if (z > m_maximumZoom || x >= (quint64(1) << z) || y >= (quint64(1) << z)) {
    answer(socket, 404, "text/plain", QByteArray());
    return true;
  }
  relay(socket, type, z, static_cast<quint32>(x), static_cast<quint32>(y));
  return true;
}

void TileRelay::relay(QTcpSocket* socket, MapType type, int z, quint32 x, quint32 y) {
  const QString urlTemplate = basemapTemplate(type);
  if (urlTemplate.isEmpty()) {  // no basemap of this kind configured: nothing goes out
    answer(socket, 404, "text/plain", QByteArray());
    return;
  }
  // The token only goes into the built-in templates, never into a user's.
  const QString token = type == MapType::CUSTOM ? QString() : accessToken();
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
    answer(socket, 404, "text/plain", QByteArray());
    return;
  }
  if (m_tileLogging) {
    QUARN_LOG(quarn::log::LogLevel::INFO) << "TileRelay: " << z << '/' << x << '/' << y << " from "
                                          << redacted(url.toString(), token);
  }

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(m_transferTimeoutMs);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Quarn basemap relay"));
  QNetworkReply* reply = m_network->get(request);
  m_clients.value(socket)->pending = reply;
  QPointer<QTcpSocket> client = socket;
  connect(reply, &QNetworkReply::finished, this, [this, reply, client, token] {
    reply->deleteLater();
    if (!client || !m_clients.contains(client)) return;
    m_clients.value(client)->pending = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200) {
      answer(client, 200, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
             reply->readAll());
    } else if (status >= 400 && status < 500) {
      answer(client, status, "text/plain", QByteArray());
    } else {
      const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                            reply->error() == QNetworkReply::TimeoutError;
      if (m_tileLogging) {
        QUARN_LOG(quarn::log::LogLevel::INFO)
            << "TileRelay: failed " << redacted(reply->url().toString(), token) << ": "
            << redacted(reply->errorString(), token);
      }
      answer(client, timedOut ? 504 : 502, "text/plain", QByteArray());
    }
    serveNext(client);
  });
}

void TileRelay::answer(QTcpSocket* socket, int status, const QByteArray& contentType,
                       const QByteArray& body) {
  QByteArray response =
      "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
      "\r\nContent-Type: " + (contentType.isEmpty() ? QByteArray("image/png") : contentType) +
      "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
  socket->write(response + body);
}

}  // namespace tilerelay
