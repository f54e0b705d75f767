#pragma once

// The annotations of a model whose shape has one of the accepted visual
// types (none until types are added). Main thread.

#include <QSet>

#include "application/desktop_common/VisualGeometryType.h"
#include "domain/core/models/AbstractListFilterModel.h"

class AnnotationModel;

class AnnotationVisualTypeFilterModel : public AbstractListFilterModel {
  Q_OBJECT

 public:
  // `source` is not owned.
  AnnotationVisualTypeFilterModel(AnnotationModel* source, QObject* parent);

  // Does not re-run the filter: add the types right after construction.
  void addAcceptedGeometryType(geometry::VisualGeometryType type);

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

 private:
  AnnotationModel* m_source;
  QSet<int> m_acceptedTypes;  // VisualGeometryType values
};
