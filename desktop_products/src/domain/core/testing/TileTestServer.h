#pragma once

// The loopback tile server (tile_test_server.py) run by a test: started on a
// free port of 127.0.0.1, stopped with the object. Tiles come in one colour
// per template and tile, tileColour() gives it.

#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "testing/HelperProcess.h"

namespace desktop::testing {

class TileTestServer {
 public:
  // `options` as the script takes them ("--error", "sat/1/0/0:500", ...).
  explicit TileTestServer(const QStringList& options = {}) {
    m_process.setProgram(QStringLiteral("/usr/bin/python3"));
    m_process.setArguments(QStringList{QStringLiteral(QUARN_TILE_TEST_SERVER), "--log", logPath()} +
                           options);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000)) return;
    while (m_port == 0 && m_process.waitForReadyRead(5000)) {
      const QByteArray line = m_process.readLine().trimmed();
      if (line.startsWith("PORT ")) m_port = line.mid(5).toUShort();
    }
  }
  ~TileTestServer() {
    m_process.kill();
    m_process.waitForFinished(5000);
  }
  TileTestServer(const TileTestServer&) = delete;
  TileTestServer& operator=(const TileTestServer&) = delete;

  // 0 when the server did not start.
  quint16 port() const { return m_port; }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
  // The request paths (with their queries) received so far, in order.
  QStringList requests() const {
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  QString logPath() const { return m_folder.filePath(QStringLiteral("requests.log")); }

  // The colour of tile z/x/y of the template named `name`.
  static QColor tileColour(const QString& name, int z, int x, int y) {
    const QByteArray digest = QCryptographicHash::hash(
        QStringLiteral("%1/%2/%3/%4").arg(name).arg(z).arg(x).arg(y).toLatin1(),
        QCryptographicHash::Md5);
    return QColor(quint8(digest[0]), quint8(digest[1]), quint8(digest[2]));
  }

 private:
  QTemporaryDir m_folder;
  desktop::testing::HelperProcess m_process;
  quint16 m_port = 0;
};

}  // namespace desktop::testing
