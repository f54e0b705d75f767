#pragma once

// The states of the crash writer (CrashWriter.cpp) and their check.
//
// Step k names the project of slot k % kSlots "k", then names the counter
// project "k". After step m the counter says m and every slot holds the last
// step that reached it; while step m + 1 is half done, its slot already holds
// m + 1.

#include <QHash>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

#include "domain/storage/Project.h"

namespace json_storage::testing {

constexpr int kSlots = 20;

inline const QUuid kCounter("{c0c0c0c0-0000-4000-8000-000000000000}");

inline QUuid slotId(int step) {
  return QUuid(static_cast<uint>(step % kSlots), 1, 0x4000, 0x80, 0, 0, 0, 0, 0, 0, 1);
}

// The slot values after step m, with step m + 1 half done when `half`.
inline QHash<QUuid, int> statesAfter(int m, bool half) {
  QHash<QUuid, int> values;
  for (int step = 1; step <= m + (half ? 1 : 0); ++step) values[slotId(step)] = step;
  return values;
}

// The counter value of `projects`, or -1 with `why` set when they are no state
// the writer had.
inline int writerState(const std::vector<std::shared_ptr<data::storage::Project>>& projects,
                       QString* why) {
  int counter = 0;
  QHash<QUuid, int> values;
  for (const auto& project : projects) {
    if (project->getId() == kCounter) {
      counter = project->getName().toInt();
    } else {
      values[project->getId()] = project->getName().toInt();
    }
  }
  if (values == statesAfter(counter, false) || values == statesAfter(counter, true)) return counter;
  *why = QString("counter %1 with %2 slot projects that do not match it")
             .arg(counter)
             .arg(values.size());
  return -1;
}

}  // namespace json_storage::testing
