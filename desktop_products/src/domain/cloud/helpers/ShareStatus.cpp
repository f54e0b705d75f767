/*
 * Translates between the share service's status texts and the desktop's share statuses in both
 * directions, and tells which statuses let a share go on. The switch and the lookup table use the
 * same protocol constants but are separate lists, so a new status needs an entry in both.
 */
#include "domain/cloud/helpers/ShareStatus.h"

#include <QByteArray>

namespace cloud::helpers::status {

QString getCloudStatus(cloud::ShareToCloudStatus status) {
  switch (status) {
    case ShareToCloudStatus::SUCCESS:
      return QString::fromLatin1(protocolCodes::SUCCESS);
    case ShareToCloudStatus::FAILED:
      return QString::fromLatin1(protocolCodes::FAILED);
    case ShareToCloudStatus::IN_PROGRESS:
      return QString::fromLatin1(protocolCodes::IN_PROGRESS);
    case ShareToCloudStatus::CANCELED:
      return QString::fromLatin1(protocolCodes::CANCELED);
    case ShareToCloudStatus::ALLOWANCE_EXCEEDED:
      return QString::fromLatin1(protocolCodes::ALLOWANCE_EXCEEDED);
  }
  return {};
}

cloud::ShareToCloudStatus getDesktopStatus(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // SUCCESS has no row because the fallback gives it: "Processed" matches nothing here and ends
  // there, while "Failed" stops at the first row.
  const std::pair<const char*, ShareToCloudStatus> kTexts[] = {
      {protocolCodes::FAILED, ShareToCloudStatus::FAILED},
      {protocolCodes::IN_PROGRESS, ShareToCloudStatus::IN_PROGRESS},
      {protocolCodes::CANCELED, ShareToCloudStatus::CANCELED},
      {protocolCodes::ALLOWANCE_EXCEEDED, ShareToCloudStatus::ALLOWANCE_EXCEEDED}};
  for (const auto& [code, status] : kTexts) {
    if (utf8 == code) return status;
  }
  return ShareToCloudStatus::SUCCESS;
}

bool isStatusOk(cloud::ShareToCloudStatus status) {
  return status == ShareToCloudStatus::SUCCESS || status == ShareToCloudStatus::IN_PROGRESS;
}

}  // namespace cloud::helpers::status
