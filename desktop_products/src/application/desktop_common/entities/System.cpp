#include "application/desktop_common/entities/System.h"

#include <QMetaEnum>

namespace platform {

System currentSystem() {
#if defined(Q_OS_WIN)
  return System::WINDOWS;
#elif defined(Q_OS_MACOS)
  return System::OSX;
#else
  return System::LINUX;
#endif
}

QString fileSelector(System system) {
  const char* key = QMetaEnum::fromType<System>().valueToKey(static_cast<int>(system));
  return QString::fromLatin1(key).toLower();
}

}  // namespace platform
