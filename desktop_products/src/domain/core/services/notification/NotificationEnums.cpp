/*
 * Finds a code's enumerator name through Qt's meta-object, empty if unknown.
 */
#include "domain/core/services/notification/NotificationEnums.h"

#include <QMetaEnum>

namespace notification {

QString codeName(Code code) {
  return QString::fromLatin1(QMetaEnum::fromType<Code>().valueToKey(static_cast<int>(code)));
}

}  // namespace notification
