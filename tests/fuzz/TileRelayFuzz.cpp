// The tile relay's two inputs from outside: a basemap URL template as the user enters it or the
// settings hold it (the first line, checked and filled for a few tiles), and the bytes another
// local process sends to its port (the rest, sent over loopback to a listening relay, "{port}"
// in it replaced by the relay's port, so that a Host header can name the relay). The relay's
// settings, kept in memory, hold no template, so every request is answered without going out.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QString>
#include <QTcpSocket>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/tilerelay/TileRelay.h"
#include "domain/core/services/tilerelay/TileUrlTemplate.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {
namespace {

void checkAndFill(const QString& urlTemplate) {
  (void)tilerelay::checkTemplate(urlTemplate);
  const QString token = QStringLiteral("token");
  for (const tilerelay::TileAddress& tile :
       {tilerelay::TileAddress{0, 0, 0}, tilerelay::TileAddress{5, 3, 30},
        tilerelay::TileAddress{22, (1u << 22) - 1, 0}}) {
    (void)tilerelay::fillTemplate(urlTemplate, tile);
    (void)tilerelay::fillTemplate(urlTemplate, tile, &token);
  }
}

// Sends `request` to a relay and reads its answers until it closes the connection or stays
// quiet, then hangs up, as the plug-in does when a view goes away mid-request.
void sendToRelay(QByteArray request) {
  static int argc = 1;
  static char name[] = "fuzz_tilerelay";
  static char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  application::testing::MemorySettings settings;
  tilerelay::TileRelay relay{settings};
  relay.setMaximumZoomLevel(22);
  if (!relay.listen()) return;
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, relay.port());
  if (!socket.waitForConnected(1000)) return;
  socket.write(request.replace("{port}", QByteArray::number(relay.port())));

  constexpr qint64 kQuietMs = 30, kLongestMs = 2000;
  QElapsedTimer clock;
  clock.start();
  qint64 lastActivity = 0;
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
    socket.readAll();
    lastActivity = clock.elapsed();
  });
  while (socket.state() == QAbstractSocket::ConnectedState &&
         clock.elapsed() - lastActivity < kQuietMs && clock.elapsed() < kLongestMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  socket.abort();
  const qint64 hungUp = clock.elapsed();
  while (clock.elapsed() - hungUp < 5) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  target.seeds = {
      {{"main.txt",
        "https://tiles.example/{z}/{x}/{y}.png\n"
        "GET /custom/3/2/1.png HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n"
        "GET /satellite/0/0/0.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"}},
      {{"main.txt",
        "http://{switch:a,b}.example/{-y}/{q}{r}?b={bbox-epsg-3857}&c={bbox4326}&t={token}\n"
        "GET /street/22/4194303/4194303.png HTTP/1.1\r\nHost: localhost:{port}\r\n"
        "Connection: keep-alive\r\n\r\n"
        "POST /custom/1/1/1.png HTTP/1.0\r\nContent-Length: 4\r\n\r\nbody"}},
      {{"main.txt",
        "https://h.example/{Z}/{x}/{y\n"
        "GET /custom/23/0/0.png HTTP/1.1\r\n\r\n"
        "GET /custom/3/8/0.png HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n\r\n"
        "GET /../3/1/1.png HTTP/1.1\r\nhost: 127.0.0.1:{port}\r\n\r\n"
        "GET /custom/03/0001/2.png?x=1 HTTP/1.1\r\n\r\n"}},
  };
  target.read = [](const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const std::string input{std::istreambuf_iterator<char>(stream),
                            std::istreambuf_iterator<char>()};
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    checkAndFill(QString::fromUtf8(input.data(), static_cast<int>(lineEnd)));
    if (lineEnd < input.size()) {
      sendToRelay(QByteArray::fromStdString(input.substr(lineEnd + 1)));
    }
  };
  // Templates and requests are answered by empty URLs and HTTP statuses, never by exceptions.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
