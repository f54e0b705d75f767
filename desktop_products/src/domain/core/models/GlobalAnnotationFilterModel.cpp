/*
 * Narrows an annotation model to the rows the current filter type accepts and resolves the
 * selected proxy row to its annotation. Filtering and selection both go through
 * sourceAnnotation(), so a source of another class shows no rows and selects nothing.
 */
#include "domain/core/models/GlobalAnnotationFilterModel.h"

#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GlobalAnnotationModel.h"

GlobalAnnotationFilterModel::GlobalAnnotationFilterModel(GlobalAnnotationModel* source,
                                                         annotations::FilterType filterType,
                                                         QObject* parent)
    : AbstractListFilterModel(parent), m_filterType(filterType) {
  setSourceModel(source);
}

void GlobalAnnotationFilterModel::setSelectedIndex(int index) {
  if (index == m_selectedIndex) return;
  // Stored unchecked, so any row number, -1 included, may sit here until selectedItem() tests it.
  m_selectedIndex = index;
  emit selectedIndexChanged();
}

AnnotationItem* GlobalAnnotationFilterModel::selectedItem() const {
  // Checked on each read, since a filter or source change can leave the stored row past the end.
  if (sourceModel() == nullptr || !isProxyIndexValid(m_selectedIndex)) return nullptr;
  return sourceAnnotation(mapToSourceIndex(m_selectedIndex));
}

void GlobalAnnotationFilterModel::setFilterType(annotations::FilterType filterType) {
  m_filterType = filterType;
  invalidateFilter();
}

AnnotationItem* GlobalAnnotationFilterModel::sourceAnnotation(int sourceRow) const {
  const auto* model = qobject_cast<const GlobalAnnotationModel*>(sourceModel());
  return model != nullptr ? model->getAnnotation(sourceRow) : nullptr;
}

bool GlobalAnnotationFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
  const AnnotationItem* item = sourceAnnotation(sourceRow);
  // Rows that resolve to no annotation are hidden even under ALL.
  if (item == nullptr) return false;
  switch (m_filterType) {
    case annotations::FilterType::ALL:
      return true;
    case annotations::FilterType::LINES:
      return item->geometryType() == application::GeometryType::LINE;
  }
  return false;
}
