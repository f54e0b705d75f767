#pragma once

// Lets a component expose layer items that the open project's item store
// does not hold: the project asks its registered providers, in order, for
// ids it does not know.

#include <QUuid>

class AbstractLayerItem;

class ProjectLayerProviderInterface {
 public:
  virtual ~ProjectLayerProviderInterface() = default;
  // Null when the provider has no layer of that id.
  virtual AbstractLayerItem* layerItem(const QUuid& id) const = 0;
};
