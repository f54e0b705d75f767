#include "domain/login/entities/CheckNewVersionState.h"

#include <QTimer>

#include "Common/utils/Config.h"
#include "Common/utils/Log.h"
#include "domain/cloud/CloudAPIProviderInterface.h"
#include "domain/cloud/CommonAPI.h"
#include "domain/core/edition/EditionIdentity.h"
#include "domain/core/edition/EditionSource.h"

using quarn::log::LogLevel;

namespace {

const std::string kTestingSection = "testing";

}  // namespace

CheckNewVersionState::CheckNewVersionState(
    cloud::interfaces::CloudAPIProviderInterface* cloudApiProvider,
    const quarn::config::Config& config, edition::Source& edition, QState* parent)
    : StateBase(nullptr, parent),
      m_cloudApiProvider(cloudApiProvider),
      m_config(config),
      m_edition(edition) {}

void CheckNewVersionState::onEntry(QEvent* event) {
  StateBase::onEntry(event);
  QUARN_LOG(LogLevel::DEBUG) << "CheckNewVersionState: Retrieving Latest version info...";
  m_cloudApiProvider->getCommonAPI()->retrieveLatestVersionInfo(
      this, [this](cloud::GenericStatus status, const cloud::entities::LatestVersionInfo& info) {
        handleLatestVersionInfo(status, info);
      });
  // Leaves the state in a later turn of the event loop, after this entry.
  QTimer::singleShot(0, this, &CheckNewVersionState::finishedStartedCheck);
}

void CheckNewVersionState::handleLatestVersionInfo(cloud::GenericStatus status,
                                                   cloud::entities::LatestVersionInfo info) {
  if (status != cloud::GenericStatus::SUCCESS) {
    QUARN_LOG(LogLevel::ERROR) << "CheckNewVersionState: Error retrieving new version string.";
    return;
  }
  if (!info.isComplete()) {
    QUARN_LOG(LogLevel::ERROR) << "CheckNewVersionState: The response is not complete";
    return;
  }
  Version current = edition::buildVersion();
  Version latest = Version::fromVersionString(info.version());
  QUARN_LOG(LogLevel::INFO) << "New version info: " << info.version().toStdString()
                            << ", current app version " << current.toString().toStdString();
  if (m_config.hasKey(kTestingSection, "currentVersionString")) {
    current = Version::fromVersionString(QString::fromStdString(
        m_config.getAsString(kTestingSection, "currentVersionString", std::string())));
  }
  if (m_config.hasKey(kTestingSection, "newVersionString")) {
    latest = Version::fromVersionString(QString::fromStdString(
        m_config.getAsString(kTestingSection, "newVersionString", std::string())));
  }
  if (!current.isNewerThan(Version()) || !latest.isNewerThan(current)) return;
  QUARN_LOG(LogLevel::DEBUG) << "CheckNewVersionState: Detected newer version "
                             << latest.toString().toStdString();
  m_edition.announceNewVersion(latest.toString());
}
