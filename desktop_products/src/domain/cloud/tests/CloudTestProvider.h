#pragma once

// An authentication provider for the channel's tests: the TLS trust of one
// certificate folder and a token given at once, refused at once, or held
// until the test answers.

#include <QPointer>
#include <QSslConfiguration>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/cloud/AuthenticationProviderInterface.h"
#include "domain/cloud/services/CertificateLoader.h"
#include "domain/core/edition/EditionIdentity.h"

namespace cloud::testing {

class CloudTestProvider : public interfaces::AuthenticationProviderInterface {
 public:
  enum class Mode { GIVE, REFUSE, HOLD };

  explicit CloudTestProvider(const QString& certificateFolder)
      : m_ssl(services::CertificateLoader(certificateFolder).load()) {}

  QSslConfiguration generateSslConfiguration() override { return m_ssl; }
  ::common::helpers::CommonSettings& developmentSettings() override { return m_development; }
  void requestAccessToken(QObject* context,
                          std::function<void(cloud::GenericStatus, QString)> callback) override {
    ++tokenRequests;
    if (mode == Mode::GIVE) {
      callback(GenericStatus::SUCCESS, token);
    } else if (mode == Mode::REFUSE) {
      callback(GenericStatus::AUTHENTICATION_ERROR, {});
    } else {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_held.push_back({context, std::move(callback)});
    }
  }
  // Gives the token to the callbacks held so far whose context lives (on
  // the contexts' thread).
  void release() {
    std::vector<Held> held;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      held.swap(m_held);
    }
    for (Held& waiter : held) {
      if (waiter.context) waiter.callback(GenericStatus::SUCCESS, token);
    }
  }

  std::atomic<Mode> mode{Mode::GIVE};
  QString token = QStringLiteral("test-access-token");
  std::atomic<int> tokenRequests{0};

 private:
  struct Held {
    QPointer<QObject> context;
    std::function<void(cloud::GenericStatus, QString)> callback;
  };
  const QSslConfiguration m_ssl;
  ::common::helpers::CommonSettings m_development{edition::noIdentity().name};
  std::mutex m_mutex;
  std::vector<Held> m_held;
};

}  // namespace cloud::testing
