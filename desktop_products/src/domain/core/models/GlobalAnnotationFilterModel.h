#pragma once

// A view of a GlobalAnnotationModel, all annotations or lines only, with a
// selected row of its own (a proxy row, independent of the source's
// selection). Main thread.

#include "domain/core/models/AbstractListFilterModel.h"

class AnnotationItem;
class GlobalAnnotationModel;

namespace annotations {

// Any other value accepts no row.
enum class FilterType { ALL = 0, LINES = 1 };

}  // namespace annotations

class GlobalAnnotationFilterModel : public AbstractListFilterModel {
  Q_OBJECT
  Q_PROPERTY(
      int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

 public:
  GlobalAnnotationFilterModel(GlobalAnnotationModel* source, annotations::FilterType filterType,
                              QObject* parent);

  int selectedIndex() const { return m_selectedIndex; }
  void setSelectedIndex(int index);
  // Null without a source or a valid selected row.
  AnnotationItem* selectedItem() const;
  // Re-runs the filter, also for the current type; the selected row stays.
  void setFilterType(annotations::FilterType filterType);

 signals:
  void selectedIndexChanged();

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  AnnotationItem* sourceAnnotation(int sourceRow) const;

  annotations::FilterType m_filterType;
  int m_selectedIndex = -1;
};
