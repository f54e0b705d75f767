/*
 * Turns event types and properties into their declared names through Qt's meta-enum tables; a
 * number without a key gives an empty text.
 */
#include "domain/mixpanel/services/MixpanelEnums.h"

#include <QMetaEnum>

namespace application::mixpanel {

QString toString(MixpanelEventType type) {
  return QString::fromLatin1(
      QMetaEnum::fromType<MixpanelEventType>().valueToKey(static_cast<int>(type)));
}

QString toString(MixpanelProperty property) {
  return QString::fromLatin1(
      QMetaEnum::fromType<MixpanelProperty>().valueToKey(static_cast<int>(property)));
}

}  // namespace application::mixpanel
