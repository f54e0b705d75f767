#pragma once

// The local cloud service (service/local_cloud_service.py) from a test: a
// service of its own in a temporary folder, so that the build folder's
// service, its accounts and its ports stay untouched. In a build made for
// the service it runs on the build's authority (copied with its key), which
// the client trusts compiled in; in any other build on an authority it makes
// itself (authorityPath()), which a test must mount among the trusted ones.
// A program that another one starts may use that one's running service
// through its folder (folder()) instead of starting one of its own.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

#include "domain/cloud/testing/CloudTestSession.h"
#include "testing/HelperProcess.h"

namespace cloud::testing {

class LocalCloudService {
 public:
  static inline const QString kAccount = QStringLiteral("user@quarn.localhost");

  // Whether this build trusts the local service's authority.
  static bool builtFor() { return !QStringLiteral(QUARN_LOCAL_CLOUD_AUTHORITY).isEmpty(); }

  LocalCloudService()
      : m_ownFolder(std::make_unique<QTemporaryDir>()), m_folder(m_ownFolder->path()) {
    if (builtFor()) {
      const QString authority = QStringLiteral(QUARN_LOCAL_CLOUD_AUTHORITY);
      const QString key = QFileInfo(authority).absolutePath() + QStringLiteral("/ca-key.pem");
      if (!QDir().mkpath(m_folder.filePath("authority")) ||
          !QFile::copy(authority, authorityPath()) ||
          !QFile::copy(key, m_folder.filePath("authority/ca-key.pem"))) {
        return;
      }
    }
    // Set-up chooses two free ports and serving binds them: on a busy machine
    // another program may take one in between, and new ones are chosen then.
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
      if (attempt > 0) QFile::remove(m_folder.filePath(QStringLiteral("ports")));
      if (QProcess::execute(
              QStringLiteral("/usr/bin/python3"),
              {QStringLiteral(QUARN_LOCAL_CLOUD_SERVICE), "setup", m_folder.path()}) != 0) {
        return;
      }
      if (serve()) {
        readAddresses();
        return;
      }
    }
  }
  // The service that another process runs in `runningFolder`; nothing is
  // started, and nothing is stopped when this ends.
  explicit LocalCloudService(const QString& runningFolder) : m_folder(runningFolder) {
    readAddresses();
  }
  ~LocalCloudService() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(20000)) m_process.kill();
    m_process.waitForFinished(5000);
  }
  LocalCloudService(const LocalCloudService&) = delete;
  LocalCloudService& operator=(const LocalCloudService&) = delete;

  bool started() const { return m_port > 0 && m_s3Port > 0 && !m_password.isEmpty(); }
  QString base() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_port); }
  QString s3Endpoint() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_s3Port); }
  const QString& password() const { return m_password; }
  // The folder the service keeps its accounts, ports and files in.
  QString folder() const { return m_folder.path(); }
  QString authorityPath() const { return m_folder.filePath(QStringLiteral("authority/ca.pem")); }
  // The "uuid" of the account's record, the user id the client gets.
  QString accountUuid(const QString& email = kAccount) const {
    for (const QJsonValue& entry : QJsonDocument::fromJson(read("accounts.json")).array()) {
      if (entry["email"].toString() == email) return entry["record"]["uuid"].toString();
    }
    return {};
  }
  // A file of the service's folder ("service.log", ...).
  QByteArray read(const QString& name) const {
    QFile file(m_folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The bytes the S3 peer stored under `key` of `bucket`.
  QByteArray object(const QString& bucket, const QString& key) const {
    return read(QStringLiteral("s3/data/%1/%2").arg(bucket, key) + kObjectSuffix);
  }
  // The objects the S3 peer stores, as "<bucket>/<key>".
  QStringList objects() const {
    QStringList keys;
    const QDir data(m_folder.filePath(QStringLiteral("s3/data")));
    QDirIterator files(data.path(), {'*' + kObjectSuffix}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      keys << data.relativeFilePath(files.next()).chopped(kObjectSuffix.size());
    }
    return keys;
  }

  // Sends the cloud client's requests and uploads to this service and its
  // peer, through the staging settings of the edition called `editionName`,
  // until clearUse().
  void use(const QString& editionName) const {
    useBase(editionName, base());
    setDevelopmentValue(editionName, QStringLiteral("ShareBase"), base());
    setDevelopmentValue(editionName, QStringLiteral("S3Endpoint"), s3Endpoint());
  }
  static void clearUse(const QString& editionName) {
    for (const char* key :
         {"StagingServers", "WebBase", "SatelliteBase", "ShareBase", "S3Endpoint"}) {
      setDevelopmentValue(editionName, QString::fromLatin1(key), QVariant());
    }
  }

 private:
  static constexpr int kStartAttempts = 3;

  // Whether the service came up on the folder's ports.
  bool serve() {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QUARN_LOCAL_CLOUD_SERVICE), "serve", m_folder.path(),
                     QStringLiteral(QUARN_S3RVER_MODULES)});
    while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
    }
    if (m_process.readLine().trimmed() == "READY") return true;
    if (!m_process.waitForFinished(20000)) m_process.kill();
    m_process.waitForFinished(5000);
    return false;
  }

  // What the peer adds to an object's key for the file of its bytes.
  static inline const QString kObjectSuffix = QStringLiteral("._S3rver_object");

  void readAddresses() {
    const QList<QByteArray> ports = read(QStringLiteral("ports")).simplified().split(' ');
    m_port = ports.value(0).toInt();
    m_s3Port = ports.value(1).toInt();
    m_password = QString::fromUtf8(read("passwords/" + kAccount).trimmed());
  }

  // Null for a service another process runs.
  std::unique_ptr<QTemporaryDir> m_ownFolder;
  QDir m_folder;
  desktop::testing::HelperProcess m_process;
  int m_port = 0;
  int m_s3Port = 0;
  QString m_password;
};

}  // namespace cloud::testing
