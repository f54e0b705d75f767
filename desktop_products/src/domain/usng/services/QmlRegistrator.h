#pragma once

// The US National Grid types for QML: the grid lines ("UsngQuickItem"), the
// cell labels ("UsngReferenceCodes") and the backend they draw
// ("UsngRenderBackend", which QML holds and passes on but cannot create) in
// "com.velmora.Backend" 1.0, and the text operations as the singleton
// "UsngUtils" of "com.velmora.Usng" 1.0; and makes the map overlay that
// draws the grid loadable as "qrc:/usng/UsngMapOverlay.qml".

#include "application/desktop_common/QmlRegistratorInterface.h"

namespace usng {

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};

}  // namespace usng
