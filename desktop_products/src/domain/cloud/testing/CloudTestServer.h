#pragma once

// The TLS test server (cloud_test_server.py) from a test: started in a
// temporary folder of its own, answering by plan, its requests read back.
// Its authority is the server's own certificate, alone in authorityFolder()
// for the cloud client's certificate loader.

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVector>

namespace cloud::testing {

class CloudTestServer {
 public:
  struct Options {
    QString subjectAltName = QStringLiteral("IP:127.0.0.1");  // another host: "DNS:other.example"
    bool expired = false;                                     // a certificate that ended yesterday
  };

  // Starts the server; started() tells whether it answers.
  CloudTestServer() : CloudTestServer(Options()) {}
  explicit CloudTestServer(const Options& options) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = {QStringLiteral(QUARN_CLOUD_TEST_SERVER), m_folder.path(),
                             QStringLiteral("--san"), options.subjectAltName};
    if (options.expired) arguments << QStringLiteral("--expired");
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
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
  // An https base on a loopback port that nothing listens on (empty when no
  // port could be had).
  static QString refusedBase() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) return {};
    return QStringLiteral("https://127.0.0.1:%1").arg(probe.serverPort());
  }
  QString webBase() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
  // The test authority: the server's own certificate.
  const QList<QSslCertificate>& authorities() const { return m_authorities; }
  // A folder holding the authority alone, as "ca.pem".
  QString authorityFolder() const { return m_folder.filePath(QStringLiteral("authority")); }
  QString certificatePath() const { return m_folder.filePath(QStringLiteral("cert.pem")); }

  // The next answers for `path`: "200", "500", "drop", "never",
  // "delay:<ms>:<status>", body(...), "garbage:<bytes>", "redirect:<url>".
  bool plan(const QString& path, const QStringList& answers) {
    return command("plan " + path + ' ' + answers.join(' '));
  }
  bool setDefault(const QString& path, const QString& answer) {
    return command("default " + path + ' ' + answer);
  }
  // The answer that sends `body` with `status`.
  static QString body(const QByteArray& body, int status = 200) {
    return QStringLiteral("body:%1:%2").arg(QString::fromLatin1(body.toBase64())).arg(status);
  }
  // A user whom the password grant accepts.
  bool addUser(const QString& username, const QString& password) {
    const QJsonObject user{{"username", username}, {"password", password}};
    return command("user " + QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact)));
  }
  // "expires_in" of the tokens issued from now on.
  bool setExpiresIn(int seconds) { return command("expires " + QString::number(seconds)); }
  // The body of the current user's record from now on (one line; need not
  // be JSON).
  bool setAccount(const QByteArray& body) {
    return command("account " + QString::fromUtf8(body).simplified());
  }
  // The "version" of the latest release from now on.
  bool setLatestVersion(const QString& version) { return command("latest " + version); }

  // Each request so far: "method", "path", "headers", "body", "form" (the
  // fields of a form body as [name, value] pairs, in order) and "answer".
  QVector<QJsonObject> requests() const {
    QVector<QJsonObject> result;
    QFile file(m_folder.filePath("requests.jsonl"));
    if (!file.open(QIODevice::ReadOnly)) return result;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (!line.isEmpty()) result.append(QJsonDocument::fromJson(line).object());
    }
    return result;
  }
  // Those to `path` only.
  QVector<QJsonObject> requests(const QString& path) const {
    QVector<QJsonObject> result;
    for (const QJsonObject& request : requests()) {
      if (request["path"].toString() == path) result.append(request);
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
