/*
 * Narrows an annotation model to the rows whose geometry has an accepted visual type, looking each
 * item up by source row.
 */
#include "domain/core/models/AnnotationVisualTypeFilterModel.h"

#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/GeometryItem.h"

AnnotationVisualTypeFilterModel::AnnotationVisualTypeFilterModel(AnnotationModel* source,
                                                                 QObject* parent)
    : AbstractListFilterModel(parent), m_source(source) {
  setSourceModel(source);
}

void AnnotationVisualTypeFilterModel::addAcceptedGeometryType(geometry::VisualGeometryType type) {
  m_acceptedTypes.insert(int(type));
}

bool AnnotationVisualTypeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  // A null source, a missing item or an item without a geometry rejects the row, so visualType()
  // is never called on null.
  const AnnotationItem* item = m_source != nullptr ? m_source->getAnnotation(sourceRow) : nullptr;
  if (item == nullptr || item->geometry() == nullptr) return false;
  return m_acceptedTypes.contains(int(item->geometry()->visualType()));
}
