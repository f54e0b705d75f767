#pragma once

// The widget module "com.velmora.Widgets" 1.0: the native widgets that the
// OstWidgets QML components extend (number field, validator, text history,
// map lines and highlights, speech bubble) and the map polygon item with its
// property types.

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace quick::widgets {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace quick::widgets
