#pragma once

// A list in display-name order (sortedDisplayNames::LessThanOperator) over a
// model that gives its name role, keeping the selection of the model below:
// an AbstractListModel's selected row, or the own selected row of an
// AbstractLayerItemFilterModel. QML reads and writes it as
// selectedProxyIndex. Rows re-sort as names change or rows are added; equal
// names keep the source's order. Main thread.

#include "domain/core/models/AbstractListFilterModel.h"

class AbstractLayerItemFilterModel;
class SortableDisplayNamesInterface;

class SortedDisplayNamesModel : public AbstractListFilterModel {
  Q_OBJECT

 public:
  // `source` is not owned and must outlive the proxy.
  SortedDisplayNamesModel(SortableDisplayNamesInterface* source, QObject* parent);

  // Case-insensitive, ascending by the source's name role.
  void defineSorting();

  // Accepts an AbstractListModel or an AbstractLayerItemFilterModel; any
  // other model, and null, leave the current source in place.
  void setSourceModel(QAbstractItemModel* model) override;
  void setSourceModel(AbstractLayerItemFilterModel* model);

  Q_INVOKABLE int selectedSourceIndex() const override;
  void setSelectedProxyIndex(int proxyIndex) override;

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  SortableDisplayNamesInterface* m_source;
};
