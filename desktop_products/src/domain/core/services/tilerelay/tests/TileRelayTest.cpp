/*
 * Runs a relay on the loopback interface against a local tile server that plays the upstream, and
 * checks both ends: what the client is answered and what the upstream was asked for. A test asks
 * for a tile on the relay's port, through Qt or as raw bytes, and the relay turns it into an
 * upstream request using the template held in the settings. The upstream's behaviour is scripted
 * per tile by its start arguments, so the tile numbers in a test select the failure it provokes.
 * The list of requests the upstream recorded then proves that a refused tile was never fetched and
 * a failed one not fetched again.
 */
#include "domain/core/services/tilerelay/TileRelay.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_common/settings/testing/MemorySettings.h"
#include "domain/core/services/tilerelay/BasemapSettings.h"
#include "domain/core/testing/TileTestServer.h"

namespace {

using application::MapType;
using desktop::testing::TileTestServer;

// Both the expected upstream URLs and the log search use this value, so it has to be a text that
// would not turn up in a log line by chance.
const QString kToken = "pk.relay-test-token-0123456789";

// Status 0 means that no HTTP status was received: the fetch timed out, or the connection failed
// before a response.
struct Answer {
  int status = 0;
  QByteArray body;
};

// A GET through Qt's network stack, as the map plug-in makes it.
Answer fetch(QNetworkAccessManager& network, const QString& url) {
  QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
  // A reply that had finished before the spy was attached would never trigger it, hence the
  // isFinished() test ahead of the wait.
  QSignalSpy finished(reply, &QNetworkReply::finished);
  if (!reply->isFinished() && !finished.wait(20000)) return {};
  // Deletion is only scheduled here and happens in a later pass of the event loop, so the next
  // line can still read the reply.
  reply->deleteLater();
  return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The status of a request sent as raw bytes, for requests Qt would not make;
// waits in the event loop, which the relay runs in.
int rawStatus(quint16 port, const QByteArray& request) {
  QTcpSocket socket;
  QSignalSpy connected(&socket, &QTcpSocket::connected);
  QSignalSpy readable(&socket, &QTcpSocket::readyRead);
  socket.connectToHost(QHostAddress::LocalHost, port);
  // -1 stands for no connection here, and for no usable status line at the end; neither can be
  // mistaken for an HTTP status.
  if (!connected.wait(5000)) return -1;
  socket.write(request);
  // Reading stops at the first line end, since only the status line is needed, or once nothing has
  // arrived for 5 seconds.
  QByteArray response;
  while (!response.contains("\r\n") && readable.wait(5000)) response += socket.readAll();
  // "HTTP/1.1 404 Not Found" splits into "HTTP/1.1", "404" and so on, so the status is the second
  // part; an empty response has no second part.
  const QList<QByteArray> parts = response.split(' ');
  return parts.size() > 1 ? parts[1].toInt() : -1;
}

// Gives each test its own upstream server, relay and in-memory settings. Members are built in the
// order of their declaration and destroyed in reverse, so the settings exist before the relay that
// refers to them and outlive it.
class TileRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The templates below contain the server's address, so it must be running first. A fatal
    // failure in SetUp keeps the test body from running.
    ASSERT_NE(server.port(), 0);
    ASSERT_TRUE(relay.listen());
    ApplicationSettings* settings = &m_settings;
    // The three templates differ on purpose: {token} stands only in the satellite one, {-y} only
    // in the street one and {q} only in the custom one, so a mix-up of basemaps shows in the
    // recorded requests.
    settings->setSatelliteBasemapUrl(server.url() + "/sat/{z}/{x}/{y}.png?access_token={token}");
    settings->setStreetBasemapUrl(server.url() + "/street/{z}/{x}/{-y}.png");
    settings->setCustomBasemapUrl(server.url() + "/custom/{z}/{x}/{y}.png?q={q}");
    tilerelay::setAccessToken(m_settings, kToken);
  }
  void TearDown() override {
    ApplicationSettings* settings = &m_settings;
    settings->setSatelliteBasemapUrl(QString());
    settings->setStreetBasemapUrl(QString());
    settings->setCustomBasemapUrl(QString());
    tilerelay::setAccessToken(m_settings, QString());
  }
  // The tile path is appended directly, so the prefix from hostFor() has to end with a slash.
  QString tile(MapType type, const QString& zxy) const { return relay.hostFor(type) + zxy; }

  application::testing::MemorySettings m_settings;  // of the services under test
  // Each option names a tile and what happens to it: 1/0/0 fails with 500, 1/1/0 with 404, 1/1/1
  // is never answered, 2/0/0 and 2/0/1 exceed the relay's size limit, 2/1/0 stays below it, and
  // 2/2/0 and 2/3/3 redirect. A new test that wants an ordinary tile must choose another one, such
  // as 3/5/2.
  TileTestServer server{{"--error", "sat/1/0/0:500", "--error", "sat/1/1/0:404", "--hang",
                         "sat/1/1/1", "--claim-length", "sat/2/0/0:3000000000", "--body-size",
                         "sat/2/0/1:20000000", "--body-size", "sat/2/1/0:1000000", "--redirect",
                         "sat/2/2/0:/sat/3/1/1.png", "--redirect",
                         "sat/2/3/3:http://localhost:{port}/sat/3/0/0.png"}};
  tilerelay::TileRelay relay{m_settings};
  QNetworkAccessManager network;
};

TEST_F(TileRelayTest, eachBasemapIsFetchedFromItsTemplate) {
  EXPECT_TRUE(relay.hostFor(MapType::SATELLITE).startsWith("http://127.0.0.1:"));
  EXPECT_TRUE(relay.hostFor(MapType::NONE).isEmpty());

  const Answer satellite = fetch(network, tile(MapType::SATELLITE, "3/5/2.png"));
  ASSERT_EQ(satellite.status, 200);
  const QImage image = QImage::fromData(satellite.body, "PNG");
  ASSERT_FALSE(image.isNull());
  // The expected colour is computed from layer, zoom, column and row, so a match shows that this
  // very tile came through and not just some image.
  EXPECT_EQ(image.pixelColor(100, 100), TileTestServer::tileColour("sat", 3, 5, 2));

  EXPECT_EQ(fetch(network, tile(MapType::STREET, "3/5/2.png")).status, 200);
  EXPECT_EQ(fetch(network, tile(MapType::CUSTOM, "3/5/2.png")).status, 200);
  // The token goes into the built-in template only; {-y} is 2^3 - 1 - 2.
  EXPECT_EQ(server.requests(), (QStringList{"/sat/3/5/2.png?access_token=" + kToken,
                                            "/street/3/5/5.png", "/custom/3/5/2.png?q=121"}));
}

// Requests that do not name a tile exactly must be turned down by the relay itself; the last check
// shows that none of them caused an upstream request.
TEST_F(TileRelayTest, onlyNumericTilesInsideTheGridAreRelayed) {
  struct Case {
    const char* request;
    int status;
  };
  // At zoom 2 the grid is 4 by 4, so column 4 and row 4 are the first ones outside it. The path is
  // matched strictly: case, extension, digits and the absence of a query all count. Another method
  // gives 405, and a line that is not HTTP gives 400.
  const Case cases[] = {
      {"GET /satellite/31/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/2/4/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/2/0/4.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/a/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/-1/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/1/0/0 HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/1/0/0.pngs HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/001/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/1/0/00000000000.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite//0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /Satellite/1/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/1/0/0.png?x=1 HTTP/1.1\r\n\r\n", 404},
      {"GET /satellite/../sat/1/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET /none/1/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"GET http://example.org/satellite/1/0/0.png HTTP/1.1\r\n\r\n", 404},
      {"POST /satellite/1/0/0.png HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
      {"nonsense\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    QByteArray request(c.request);
    // The port is known only at run time, so the Host header is inserted here. Without it a
    // request could be refused with 403 for its host and never reach the rule under test.
    // "nonsense" has no HTTP version to replace and is sent unchanged.
    request.replace("HTTP/1.1\r\n", "HTTP/1.1\r\nHost: 127.0.0.1:" +
                                        QByteArray::number(relay.port()) + "\r\n");
    EXPECT_EQ(rawStatus(relay.port(), request), c.status);
  }
  EXPECT_TRUE(server.requests().isEmpty());
}

// A web page that rebinds its name to 127.0.0.1 sends its own name as Host.
TEST_F(TileRelayTest, onlyRequestsNamingTheRelayAsHostAreServed) {
  const QByteArray port = QByteArray::number(relay.port());
  // A valid port that is surely not the relay's: one lower, except for port 1, where one lower
  // would be 0.
  const QByteArray otherPort = QByteArray::number(relay.port() == 1 ? 2 : relay.port() - 1);
  struct Case {
    QByteArray headers;
    int status;
  };
  // The header name and the host are compared without regard to case, but the port must be present
  // and match. A second Host header is refused even when the first is right, and so is a request
  // with none.
  const Case cases[] = {
      {"Host: 127.0.0.1:" + port + "\r\n", 200},
      {"host: LOCALHOST:" + port + "\r\n", 200},
      {"Host: rebinding.example:" + port + "\r\n", 403},
      {"Host: 127.0.0.1:" + otherPort + "\r\n", 403},
      {"Host: 127.0.0.1\r\n", 403},
      {"Host: 127.0.0.1:" + port + "\r\nHost: rebinding.example\r\n", 403},
      {"", 403},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headers.toStdString());
    EXPECT_EQ(rawStatus(relay.port(), "GET /satellite/1/0/1.png HTTP/1.1\r\n" + c.headers + "\r\n"),
              c.status);
  }
  // Only the two accepted cases got through. They name the same tile, so the relay also asked
  // again and did not reuse the first answer.
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(TileRelayTest, upstreamBodiesAreBounded) {
  // The refusals are counted from INFO lines, so the capture must include that level and tile
  // logging must be switched on.
  quarn::testing::LogCapture log(quarn::log::LogLevel::INFO);
  relay.setTileLoggingEnabled(true);
  // a head claiming 3 GB, then a tile and the end of the connection
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "2/0/0.png")).status, 502);
  // This body really has 20000000 bytes, above the limit of 16777216, whereas the tile before it
  // only announces too much.
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "2/0/1.png")).status, 502);
  const Answer large = fetch(network, tile(MapType::SATELLITE, "2/1/0.png"));
  EXPECT_EQ(large.status, 200);
  EXPECT_EQ(large.body.size(), 1000000);
  // One line for each of the two refused bodies; the 1000000 byte tile adds none.
  EXPECT_EQ(log.count(quarn::log::LogLevel::INFO, "body larger than 16777216 bytes"), 2u);
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "3/5/2.png")).status, 200);
}

TEST_F(TileRelayTest, redirectsAreFollowedOnlyToTheTemplatesHost) {
  // The client gets the tile the redirect points to, with status 200: the colour checked is that
  // of 3/1/1, not of 2/2/0.
  const Answer followed = fetch(network, tile(MapType::SATELLITE, "2/2/0.png"));
  ASSERT_EQ(followed.status, 200);
  EXPECT_EQ(QImage::fromData(followed.body, "PNG").pixelColor(10, 10),
            TileTestServer::tileColour("sat", 3, 1, 1));
  // the same server under another name
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "2/3/3.png")).status, 502);
  // The refused target /sat/3/0/0.png is missing from the list, so the relay turned it down before
  // sending anything. The followed request carries no token, because the redirect's address has
  // none.
  EXPECT_EQ(server.requests(), (QStringList{"/sat/2/2/0.png?access_token=" + kToken,
                                            "/sat/3/1/1.png", "/sat/2/3/3.png?access_token=" + kToken}));
}

// Another port of the same host is another service: its content is not the
// template's.
TEST_F(TileRelayTest, redirectsToAnotherPortOfTheHostAreRefused) {
  TileTestServer other;
  ASSERT_NE(other.port(), 0);
  // Tile 2/3/2 redirects to the other server's port, and tile 2/3/1 to this server's own port,
  // given explicitly.
  TileTestServer redirecting{
      {"--redirect", QStringLiteral("sat/2/3/2:%1/sat/3/0/0.png").arg(other.url()), "--redirect",
       "sat/2/3/1:http://127.0.0.1:{port}/sat/3/0/1.png"}};
  ASSERT_NE(redirecting.port(), 0);
  // The relay has been listening since SetUp, so this also relies on it taking up a changed
  // template without a restart.
  m_settings.setSatelliteBasemapUrl(redirecting.url() + "/sat/{z}/{x}/{y}.png");

  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "2/3/2.png")).status, 502);
  EXPECT_TRUE(other.requests().isEmpty());
  // The template's own port, written out, is the same service.
  const Answer same = fetch(network, tile(MapType::SATELLITE, "2/3/1.png"));
  ASSERT_EQ(same.status, 200);
  EXPECT_EQ(QImage::fromData(same.body, "PNG").pixelColor(10, 10),
            TileTestServer::tileColour("sat", 3, 0, 1));
  EXPECT_EQ(redirecting.requests(),
            (QStringList{"/sat/2/3/2.png", "/sat/2/3/1.png", "/sat/3/0/1.png"}));
}

// A built-in and a custom basemap behave alike here: the tile is answered with 404 and nothing
// goes upstream.
TEST_F(TileRelayTest, emptyTemplatesSendNothing) {
  m_settings.setSatelliteBasemapUrl(QString());
  m_settings.setCustomBasemapUrl(QString());
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "1/0/1.png")).status, 404);
  EXPECT_EQ(fetch(network, tile(MapType::CUSTOM, "1/0/1.png")).status, 404);
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TileRelayTest, anUnusableTemplateAnswers404WithOneLogLine) {
  quarn::testing::LogCapture log;
  // {t} is not a supported placeholder, which makes the whole template unusable although {x} and
  // {y} are fine.
  m_settings.setCustomBasemapUrl(server.url() + "/custom/{t}/{x}/{y}");
  for (const char* zxy : {"1/0/0.png", "1/1/0.png", "2/0/0.png"}) {
    EXPECT_EQ(fetch(network, tile(MapType::CUSTOM, zxy)).status, 404);
  }
  // Three tiles failed but only one line was written, so a map asking for many tiles does not
  // flood the log.
  EXPECT_EQ(log.count(quarn::log::LogLevel::ERROR, "custom basemap cannot be used"), 1u);
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(TileRelayTest, upstreamFailuresAreAnsweredAtOnce) {
  QTcpServer closed;  // a port nobody listens on once closed
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 unreachablePort = closed.serverPort();
  closed.close();
  // The tile that never gets an answer now ends after half a second, well within the 20 seconds
  // fetch() waits.
  relay.setTransferTimeoutMs(500);

  // An upstream 500 becomes 502, an upstream 404 is passed on as 404, a timeout becomes 504, and a
  // refused connection becomes 502.
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "1/0/0.png")).status, 502);
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "1/1/0.png")).status, 404);
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "1/1/1.png")).status, 504);  // never answered
  m_settings.setStreetBasemapUrl(
      QStringLiteral("http://127.0.0.1:%1/{z}/{x}/{y}.png").arg(unreachablePort));
  // This one goes to the closed port and not to the test server, which is why four fetches leave
  // only three recorded requests.
  EXPECT_EQ(fetch(network, tile(MapType::STREET, "1/0/0.png")).status, 502);
  // Each failed tile was asked for once: no retries.
  EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(TileRelayTest, aClientThatLeavesWhileItsTileIsFetchedLeavesTheRelayServing) {
  relay.setTransferTimeoutMs(300);
  {
    QTcpSocket socket;
    QSignalSpy connected(&socket, &QTcpSocket::connected);
    socket.connectToHost(QHostAddress::LocalHost, relay.port());
    ASSERT_TRUE(connected.wait(5000));
    // never answered upstream
    socket.write("GET /satellite/1/1/1.png HTTP/1.1\r\nHost: 127.0.0.1:" +
                 QByteArray::number(relay.port()) + "\r\n\r\n");
    // The client may leave only after the upstream has the request; otherwise the connection could
    // close before any fetch had begun, and the case would not be tested.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 5000));
  }  // gone before its answer
  QTest::qWait(600);  // past the transfer timeout of a fetch that was not dropped
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "2/1/1.png")).status, 200);
  // The abandoned tile and the new one, once each.
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(TileRelayTest, theTokenNeverReachesTheLog) {
  quarn::testing::LogCapture log(quarn::log::LogLevel::VERBOSE);
  relay.setTileLoggingEnabled(true);
  relay.setTransferTimeoutMs(500);
  // A success, an upstream error and a timeout, because each may log the tile's URL in a different
  // place.
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "2/1/1.png")).status, 200);
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "1/0/0.png")).status, 502);
  EXPECT_EQ(fetch(network, tile(MapType::SATELLITE, "1/1/1.png")).status, 504);
  // Proves that the URLs were logged, with the token replaced. Without this check the search below
  // would also pass on an empty log.
  EXPECT_GE(log.count(quarn::log::LogLevel::INFO, "<redacted>"), 3u);
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.text.find(kToken.toStdString()), std::string::npos) << line.text;
  }
}

}  // namespace
