#pragma once

// The notice that ends a successful export (exportNotices::showExportedTo),
// as the export tests meet it among the notices they collected: told apart
// from the others and answered as a user does.

#include <algorithm>
#include <iterator>
#include <vector>

#include "domain/core/services/notificationservice/NotificationData.h"

namespace exportnoticetest {

inline bool endsAnExport(const NotificationData& notice) {
  return notice.type == notification::Type::MESSAGE &&
         notice.title == QLatin1String("Export finished");
}

// The notices (of a std::vector or QVector) but those that end an export,
// in their order.
template <typename Notices>
std::vector<NotificationData> otherNotices(const Notices& notices) {
  std::vector<NotificationData> others;
  std::copy_if(notices.begin(), notices.end(), std::back_inserter(others),
               [](const NotificationData& notice) { return !endsAnExport(notice); });
  return others;
}

// Answers each notice that ends an export with "Open folder"; how many there
// were. An answer may show a notice more: the list is read from a copy.
template <typename Notices>
int openTheExportedFolders(const Notices& shown) {
  const std::vector<NotificationData> notices(shown.begin(), shown.end());
  int answered = 0;
  for (const NotificationData& notice : notices) {
    if (!endsAnExport(notice)) continue;
    const auto open = notice.callbacks.find(notification::YES);
    if (open != notice.callbacks.end()) open->second();
    ++answered;
  }
  return answered;
}

}  // namespace exportnoticetest
