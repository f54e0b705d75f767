#pragma once

// The TLS configuration of every request to the cloud services: the
// system's defaults with the trusted authorities replaced by the PEM files
// of one folder (the compiled-in ":/certs"; tests name a folder of their
// own). Nothing in the settings or the environment adds an authority; an
// empty or missing folder leaves none, and then every request fails its TLS
// handshake. An authority past its expiry is skipped.

#include <QSslConfiguration>
#include <QString>

namespace cloud::services {

class CertificateLoader {
 public:
  static constexpr const char* kCompiledInFolder = ":/certs";

  explicit CertificateLoader(QString folder = kCompiledInFolder);

  // Reads the folder on every call, logging what it skips (ERROR lines).
  QSslConfiguration load() const;

  // The configuration of `folder`, loaded once per folder and process.
  // Thread-safe.
  static QSslConfiguration shared(const QString& folder);

 private:
  QString m_folder;
};

}  // namespace cloud::services
