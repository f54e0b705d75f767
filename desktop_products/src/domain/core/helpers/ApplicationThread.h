#pragma once

#include <QCoreApplication>
#include <QObject>

namespace core::helpers {

// Moves a process-wide object to the application's thread when another
// thread made it (a singleton is created by whichever thread first uses
// it), so that its queued deliveries run there. Call on the thread that
// made the object; without an application the object stays.
template <typename T>
T* onApplicationThread(T* object) {
  if (const QCoreApplication* application = QCoreApplication::instance()) {
    if (object->thread() != application->thread()) object->moveToThread(application->thread());
  }
  return object;
}

}  // namespace core::helpers
