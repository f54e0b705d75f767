#pragma once

// The S3 peer that the CTest fixture S3Peer runs (s3_test_peer.py), as a
// test sees it: its port and authority, the files it stores, its log, and
// the settings that send uploads to it. A cutting proxy (cutting_proxy.py)
// may stand between.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

#include "application/desktop_common/settings/SettingsBase.h"

namespace s3::testing {

class S3TestPeer {
 public:
  static constexpr const char* kBucket = "quarn-test";
  static constexpr const char* kAccessKeyId = "S3RVER";
  static constexpr const char* kSecretAccessKey = "S3RVER";

  // Given by the fixture's tests' environment.
  static QString folder() { return QString::fromLocal8Bit(qgetenv("QUARN_S3_PEER_DIR")); }
  static int port() {
    if (folder().isEmpty()) return 0;
    QFile file(folder() + QStringLiteral("/port"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
  }
  static QByteArray authorityPem() {
    QFile file(folder() + QStringLiteral("/cert.pem"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QString endpoint(int port = S3TestPeer::port()) {
    return QStringLiteral("https://127.0.0.1:%1").arg(port);
  }
  // Where the peer keeps an object's bytes.
  static QString objectPath(const QString& key, const QString& bucket = kBucket) {
    return folder() + QStringLiteral("/data/") + bucket + QLatin1Char('/') + key +
           QStringLiteral("._S3rver_object");
  }
  static QByteArray metadata(const QString& key, const QString& bucket = kBucket) {
    QFile file(folder() + QStringLiteral("/data/") + bucket + QLatin1Char('/') + key +
               QStringLiteral("._S3rver_metadata.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QByteArray log() {
    QFile file(folder() + QStringLiteral("/s3rver.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Log lines of requests on `key` that hold every one of `patterns` (the
  // peer clips the start of its lines, the bucket's name at most).
  static int countLogLines(const QString& key, const QList<QByteArray>& patterns) {
    const QByteArray path = "/" + key.toUtf8();
    int count = 0;
    for (const QByteArray& line : log().split('\n')) {
      bool matches = line.contains(path + '?') || line.contains(path + ' ');
      for (const QByteArray& pattern : patterns) matches = matches && line.contains(pattern);
      if (matches) ++count;
    }
    return count;
  }

  // Sends the uploads of the edition called `editionName` to `endpoint`,
  // path style, until destroyed.
  class UseEndpoint {
   public:
    explicit UseEndpoint(QString editionName, const QString& endpoint = S3TestPeer::endpoint())
        : m_editionName(std::move(editionName)) {
      write(QStringLiteral("StagingServers"), true);
      write(QStringLiteral("S3Endpoint"), endpoint);
    }
    ~UseEndpoint() {
      write(QStringLiteral("StagingServers"), QVariant());
      write(QStringLiteral("S3Endpoint"), QVariant());
    }
    UseEndpoint(const UseEndpoint&) = delete;
    UseEndpoint& operator=(const UseEndpoint&) = delete;

   private:
    void write(const QString& key, const QVariant& value) const {
      ::common::helpers::CommonSettings settings(m_editionName);
      const QString section = ::common::helpers::CommonSettings::toString(
          ::common::helpers::CommonSettings::Section::DEVELOPMENT);
      if (value.isNull()) {
        settings.removeKey(section, key);
      } else {
        settings.write(section, key, value, {});
      }
    }

    const QString m_editionName;
  };
};

// cutting_proxy.py in front of the peer.
class CuttingProxy {
 public:
  enum class Mode { ONCE, ALWAYS, NEVER };

  CuttingProxy(qint64 cutByte, Mode mode) {
    static const char* kModes[] = {"once", "always", "never"};
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(QUARN_CUTTING_PROXY), QString::number(S3TestPeer::port()),
         QString::number(cutByte), QString::fromLatin1(kModes[static_cast<int>(mode)])});
    const QByteArray line = readLine();
    if (line.startsWith("PORT ")) m_port = line.mid(5).trimmed().toInt();
  }
  ~CuttingProxy() {
    m_process.write("quit\n");
    if (!m_process.waitForFinished(5000)) m_process.kill();
    m_process.waitForFinished(5000);
  }
  CuttingProxy(const CuttingProxy&) = delete;
  CuttingProxy& operator=(const CuttingProxy&) = delete;

  int port() const { return m_port; }
  // Bytes forwarded towards the peer so far, and connections cut.
  std::pair<qint64, int> count() {
    m_process.write("count\n");
    const QList<QByteArray> fields = readLine().trimmed().split(' ');
    if (fields.size() != 3) return {-1, -1};
    return {fields[1].toLongLong(), fields[2].toInt()};
  }

 private:
  QByteArray readLine() {
    while (!m_process.canReadLine()) {
      if (!m_process.waitForReadyRead(10000)) return {};
    }
    return m_process.readLine();
  }

  QProcess m_process;
  int m_port = 0;
};

}  // namespace s3::testing
