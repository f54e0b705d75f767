#pragma once

#include <QString>
#include <QUuid>

#include "domain/core/models/AbstractLayerItem.h"

namespace annotationtest {

// A bare layer that owns the annotation controllers of a test and gives them
// the Data folder the test sets on it. Declared before the controllers, so
// that it outlives them.
class OwnerLayer : public AbstractLayerItem {
 public:
  OwnerLayer()
      : AbstractLayerItem("Layer", QUuid::createUuid(), application::LayerType::IMAGE,
                          application::LayerCreationType::UNKNOWN, QString(),
                          data::storage::MetaData(), nullptr) {}
};

}  // namespace annotationtest
