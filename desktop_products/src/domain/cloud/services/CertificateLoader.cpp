/*
 * Builds a TLS configuration whose trusted authorities are the PEM files of one folder, and keeps
 * the result per folder for the whole process. The cached way in is shared, which calls load for a
 * folder it has not seen yet; load itself reads the folder each time. A file that fails to open,
 * read or parse is logged and skipped, and the rest still count.
 */
#include "domain/cloud/services/CertificateLoader.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QSslCertificate>

#include <map>
#include <mutex>

#include "Common/utils/Log.h"

// The compiled-in authorities are in a static library: their resource must
// be pulled in by name.
static void initCertificateResource() { Q_INIT_RESOURCE(cloud_certs); }

namespace cloud::services {
namespace {

using quarn::log::LogLevel;

}  // namespace

CertificateLoader::CertificateLoader(QString folder) : m_folder(std::move(folder)) {}

QSslConfiguration CertificateLoader::load() const {
  // Must come before the folder is looked at, since the compiled-in path exists only once its
  // resource is registered.
  if (m_folder == QLatin1String(kCompiledInFolder)) initCertificateResource();
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> certificates;
  const QDir folder(m_folder);
  if (!folder.exists()) {
    QUARN_LOG(LogLevel::ERROR) << "Unable to load certificates, directory not found.";
  } else {
    const QStringList files = folder.entryList(QDir::Files, QDir::Unsorted);
    if (files.isEmpty()) {
      QUARN_LOG(LogLevel::ERROR) << "Unable to load certificates, directory empty.";
    }
    for (const QString& name : files) {
      QFile file(folder.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) {
        QUARN_LOG(LogLevel::ERROR) << "Unable to open certificate file " << name.toStdString();
        continue;
      }
      const QByteArray pem = file.readAll();
      if (pem.isEmpty()) {
        QUARN_LOG(LogLevel::ERROR) << "Unable to read certificate file " << name.toStdString();
        continue;
      }
      // Takes the first certificate found in the file, so each authority needs a file of its own.
      const QSslCertificate certificate(pem, QSsl::Pem);
      if (certificate.isNull()) {
        QUARN_LOG(LogLevel::ERROR) << "Unable to parse certificate file " << name.toStdString();
        continue;
      }
      QUARN_LOG(LogLevel::DEBUG) << "Loaded certificate " << name.toStdString();
      certificates.append(certificate);
    }
  }
  // Also when empty: never the system's authorities.
  configuration.setCaCertificates(certificates);
  return configuration;
}

QSslConfiguration CertificateLoader::shared(const QString& folder) {
  static std::mutex mutex;
  static std::map<QString, QSslConfiguration> loaded;
  // Held through loading, so that two threads asking for a new folder do not both read it. Empty
  // results are kept as well: files added later are not seen until the process restarts.
  std::lock_guard<std::mutex> lock(mutex);
  auto found = loaded.find(folder);
  if (found == loaded.end()) found = loaded.emplace(folder, CertificateLoader(folder).load()).first;
  return found->second;
}

}  // namespace cloud::services
