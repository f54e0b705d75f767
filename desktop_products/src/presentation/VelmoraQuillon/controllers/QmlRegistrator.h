#pragma once

// Makes this edition's project-view controllers creatable from QML
// ("com.velmora.Backend" 1.0): share to cloud, layer export, image import,
// processing options, US National Grid and the two sidebars, and their pages
// loadable. Run second at start-up, after the core registrator.

#include "application/desktop_common/QmlRegistratorInterface.h"

class QmlRegistrator : public interfaces::qml::QmlRegistratorInterface {
 public:
  void registerTypes() override;
};
