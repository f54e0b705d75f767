#pragma once

// The TLS test server (cloud_test_server.py) from a test: started in a
// temporary folder of its own, answering by plan, its requests read back.

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace cloud::testing {

class CloudTestServer {
 public:
  // Starts the server; started() tells whether it answers.
  CloudTestServer() {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QUARN_CLOUD_TEST_SERVER), m_folder.path()});
    if (!m_process.waitForStarted(10000)) return;
    const QByteArray line = readLine();
    if (!line.startsWith("PORT ")) return;
    m_port = line.mid(5).trimmed().toInt();
    m_authorities = QSslCertificate::fromPath(m_folder.filePath("cert.pem"));
  }
  ~CloudTestServer() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.write("quit\n");
    if (!m_process.waitForFinished(5000)) m_process.kill();
    m_process.waitForFinished(5000);
  }
  CloudTestServer(const CloudTestServer&) = delete;
  CloudTestServer& operator=(const CloudTestServer&) = delete;

  bool started() const { return m_port > 0 && !m_authorities.isEmpty(); }
  QString webBase() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
  // The test authority: the server's own certificate.
  const QList<QSslCertificate>& authorities() const { return m_authorities; }

  // The next answers for `path`: "200", "500", "drop", "delay:<ms>:<status>".
  bool plan(const QString& path, const QStringList& answers) {
    return command("plan " + path + ' ' + answers.join(' '));
  }
  bool setDefault(const QString& path, const QString& answer) {
    return command("default " + path + ' ' + answer);
  }

  // Each request so far: "method", "path", "headers", "body" and "answer".
  QVector<QJsonObject> requests() const {
    QVector<QJsonObject> result;
    QFile file(m_folder.filePath("requests.jsonl"));
    if (!file.open(QIODevice::ReadOnly)) return result;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (!line.isEmpty()) result.append(QJsonDocument::fromJson(line).object());
    }
    return result;
  }

 private:
  QByteArray readLine() {
    while (!m_process.canReadLine()) {
      if (!m_process.waitForReadyRead(20000)) return {};
    }
    return m_process.readLine();
  }
  bool command(const QString& text) {
    m_process.write(text.toUtf8() + '\n');
    return readLine().trimmed() == "OK";
  }

  QTemporaryDir m_folder;
  QProcess m_process;
  int m_port = 0;
  QList<QSslCertificate> m_authorities;
};

}  // namespace cloud::testing
