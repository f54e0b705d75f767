#pragma once

// The share service's status texts, and the share statuses they stand for.

#include <QString>

#include "domain/cloud/GenericStatus.h"

namespace cloud {

namespace protocolCodes {
constexpr const char* SUCCESS = "Processed";
constexpr const char* FAILED = "Failed";
constexpr const char* IN_PROGRESS = "In progress";
constexpr const char* CANCELED = "Canceled";
constexpr const char* ALLOWANCE_EXCEEDED = "400: Cloud allowance usage exceeded";
}  // namespace protocolCodes

namespace helpers::status {

// The service's text of `status`.
QString getCloudStatus(cloud::ShareToCloudStatus status);
// The status whose text equals `text` exactly (case-sensitive); SUCCESS for
// any other text, the empty one included.
cloud::ShareToCloudStatus getDesktopStatus(const QString& text);
// SUCCESS and IN_PROGRESS: the shareable goes on.
bool isStatusOk(cloud::ShareToCloudStatus status);

}  // namespace helpers::status
}  // namespace cloud
