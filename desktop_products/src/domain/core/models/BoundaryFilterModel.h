#pragma once

// The boundaries of a BoundaryModel whose geometry has one of the accepted
// visual types and whose data file is available, with a selected row of its
// own. No type is accepted after construction, so the proxy starts empty.
// The selection follows the boundary model's only once
// enableUpdateSetSelectedOrNothing() was called. Main thread.

#include <QSet>

#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/models/AbstractLayerItemFilterModel.h"
#include "domain/core/models/SortableDisplayNamesInterface.h"

class BoundaryItem;
class BoundaryModel;

class BoundaryFilterModel : public AbstractLayerItemFilterModel,
                            public SortableDisplayNamesInterface {
  Q_OBJECT

 public:
  // `model` is not owned and must outlive the proxy.
  BoundaryFilterModel(BoundaryModel* model, QObject* parent);

  void addAcceptedGeometryType(geometry::VisualGeometryType type);

  // The boundary model's selected boundary, else the first row, else none.
  void setSelectedOrFirstItem();
  // The boundary model's selected boundary when the proxy shows it, else
  // none.
  void setSelectedOrNothing();
  void enableUpdateSetSelectedOrNothing();

  BoundaryItem* selectedBoundary() const;

  int displayNameSortRole() const override;
  QAbstractItemModel* abstractItemModel() override { return this; }

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  BoundaryModel* m_boundaryModel;
  QSet<int> m_acceptedTypes;  // geometry::VisualGeometryType values
};
