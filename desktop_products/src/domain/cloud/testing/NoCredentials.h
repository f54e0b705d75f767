#pragma once

// An authentication provider that offers nothing (no authority of its own,
// never a token) over development settings of its own on the platform
// store: for tests whose cloud clients reach no service, or only the test
// peers that store names.

#include "application/desktop_common/settings/SettingsBase.h"
#include "domain/cloud/AuthenticationProviderInterface.h"

namespace cloud::testing {

class NoCredentials : public interfaces::AuthenticationProviderInterface {
 public:
  // Over the development settings of the edition called `editionName`.
  explicit NoCredentials(const QString& editionName) : m_development(editionName) {}
  ::common::helpers::CommonSettings& developmentSettings() override { return m_development; }

 private:
  ::common::helpers::CommonSettings m_development;
};

}  // namespace cloud::testing
