#pragma once

// What a list model gives to be listed by display name through a
// SortedDisplayNamesModel: the role that holds the name, and the model itself.
// Implemented as a second base beside the Qt model base.

class QAbstractItemModel;

class SortableDisplayNamesInterface {
 public:
  virtual ~SortableDisplayNamesInterface() = default;

  virtual int displayNameSortRole() const = 0;
  virtual QAbstractItemModel* abstractItemModel() = 0;
};
