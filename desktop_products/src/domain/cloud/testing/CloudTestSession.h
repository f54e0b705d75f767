#pragma once

// The cloud client set up against a CloudTestServer: the test edition
// installed when none is (the settings store is that of the installed
// edition), the staging switch on with every base pointing at the server,
// and an authentication service with the installed edition's client id that
// trusts the server's authority alone. The settings are put back when the
// session ends.

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

#include "application/desktop_common/settings/SettingsBase.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/cloud/CloudSettings.h"
#include "domain/cloud/services/AuthenticationService.h"
#include "domain/cloud/testing/CloudTestServer.h"

namespace cloud::testing {

// Stores `value` under "Development" / `key` (removes it when null) in the
// store of the edition called `editionName`.
inline void setDevelopmentValue(const QString& editionName, const QString& key,
                                const QVariant& value) {
  ::common::helpers::CommonSettings settings(editionName);
  const QString section = ::common::helpers::CommonSettings::toString(
      ::common::helpers::CommonSettings::Section::DEVELOPMENT);
  if (value.isNull()) {
    settings.removeKey(section, key);
  } else {
    settings.write(section, key, value, {});
  }
}

// Points the staging bases of the edition called `editionName` at `base`
// ("" for no base at all).
inline void useBase(const QString& editionName, const QString& base) {
  setDevelopmentValue(editionName, QStringLiteral("StagingServers"), true);
  setDevelopmentValue(editionName, QStringLiteral("WebBase"), base);
  setDevelopmentValue(editionName, QStringLiteral("SatelliteBase"), base);
}

class CloudTestSession {
 public:
  explicit CloudTestSession(CloudTestServer& server, const QString& certificateFolder = QString())
      : m_server(server), m_identity(installedIdentity()), m_development(m_identity.name) {
    useBase(m_identity.name, server.webBase());
    m_authentication = std::make_unique<services::AuthenticationService>(
        m_identity.clientId, m_development,
        certificateFolder.isEmpty() ? server.authorityFolder() : certificateFolder);
  }
  ~CloudTestSession() {
    m_authentication.reset();
    for (const char* key : {"StagingServers", "WebBase", "SatelliteBase", "LivenessTimeoutMs"}) {
      setDevelopmentValue(m_identity.name, QString::fromLatin1(key), QVariant());
    }
    common::CloudSettings(m_identity.name).clearOAuth2Token();
  }
  CloudTestSession(const CloudTestSession&) = delete;
  CloudTestSession& operator=(const CloudTestSession&) = delete;

  services::AuthenticationService& authentication() { return *m_authentication; }
  // The installed edition's, for the clients a test makes beside the session.
  const edition::Identity& identity() const { return m_identity; }

  // Signs in through the password grant, as a user the server knows; the
  // status of the login.
  std::optional<cloud::AuthenticationStatus> signIn(
      const QString& username = QStringLiteral("pilot@example.com"),
      const QString& password = QStringLiteral("correct horse")) {
    m_server.addUser(username, password);
    QSignalSpy finished(m_authentication.get(),
                        &services::AuthenticationService::authenticationFinished);
    m_authentication->logIn(username, password);
    if (!finished.wait(20000)) return std::nullopt;
    return finished.at(0).at(0).value<cloud::AuthenticationStatus>();
  }

 private:
  static edition::Identity installedIdentity() {
    if (Product::instance() == nullptr) application::testing::installTestEdition();
    return Product::instance()->identity();
  }

  CloudTestServer& m_server;
  const edition::Identity m_identity;
  ::common::helpers::CommonSettings m_development;  // the platform store's, which useBase fills
  std::unique_ptr<services::AuthenticationService> m_authentication;
};

}  // namespace cloud::testing
