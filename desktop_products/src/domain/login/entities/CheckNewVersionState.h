#pragma once

// Starts the request for the edition's latest release and moves on at once;
// the answer, whenever it comes, offers a newer release through the edition
// object. The check never fails the sign-in: its errors are only logged.
// The configuration's section "testing" may replace the current version
// ("currentVersionString") and the latest one ("newVersionString").

#include "domain/cloud/GenericStatus.h"
#include "domain/cloud/entities/LatestVersionInfo.h"
#include "domain/login/entities/StateBase.h"

namespace cloud::interfaces {
class CloudAPIProviderInterface;
}
namespace edition {
class Source;
}
namespace quarn::config {
class Config;
}

class CheckNewVersionState : public StateBase {
  Q_OBJECT

 public:
  // `cloudApiProvider`, `config` and `edition` (told of a newer release) are
  // not owned and must outlive the state.
  CheckNewVersionState(cloud::interfaces::CloudAPIProviderInterface* cloudApiProvider,
                       const quarn::config::Config& config, edition::Source& edition,
                       QState* parent);

 signals:
  void finishedStartedCheck();

 protected:
  void onEntry(QEvent* event) override;

 private slots:
  void handleLatestVersionInfo(cloud::GenericStatus status,
                               cloud::entities::LatestVersionInfo info);

 private:
  cloud::interfaces::CloudAPIProviderInterface* m_cloudApiProvider;
  const quarn::config::Config& m_config;
  edition::Source& m_edition;
};
