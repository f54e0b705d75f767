/*
 * Groups annotations by palette colour and adds up their areas. The constructor takes guarded
 * pointers to the items; enterColorState then sorts them into groups, which the colour selection
 * and hasColor read, so both find nothing until it has run. The area totals walk the item list
 * itself and need no groups.
 */
#include "domain/core/models/AnnotationColorFilter.h"

#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"

AnnotationColorFilter::AnnotationColorFilter(const QVector<AnnotationItem*>& annotations) {
  m_annotations.reserve(annotations.size());
  for (AnnotationItem* annotation : annotations) m_annotations.append(annotation);
}

void AnnotationColorFilter::enterColorState() {
  m_byColorName.clear();
  for (const ColorItem* item : style::annotation::Annotation::annotationColors) {
    QVector<QPointer<AnnotationItem>> group;
    for (const QPointer<AnnotationItem>& annotation : m_annotations) {
      // Grouping compares whole QColor values, alpha included, while the key is name(), which is
      // "#rrggbb" without alpha.
      if (annotation && annotation->color() == item->color()) group.append(annotation);
    }
    m_byColorName.insert(item->color().name(), group);
  }
}

QVector<AnnotationItem*> AnnotationColorFilter::filterAnnotationByColorSelection(
    const QVector<QColor>& colors) const {
  QVector<AnnotationItem*> result;
  for (const QColor& color : colors) {
    for (const QPointer<AnnotationItem>& annotation : m_byColorName.value(color.name())) {
      if (annotation) result.append(annotation.data());
    }
  }
  return result;
}

bool AnnotationColorFilter::hasColor(const QColor& color) const {
  for (const QPointer<AnnotationItem>& annotation : m_byColorName.value(color.name())) {
    // A group can consist of deleted items alone, so a non-empty group is not enough.
    if (annotation) return true;
  }
  return false;
}

double AnnotationColorFilter::totalAreaByColor(const QColor& color, bool round) const {
  double total = 0.0;
  for (const QPointer<AnnotationItem>& annotation : m_annotations) {
    if (!annotation || annotation->color() != color || !annotation->geometry()) continue;
    const application::GeometryType type = annotation->geometryType();
    if (type != application::GeometryType::POLYGON &&
        type != application::GeometryType::MULTIPOLYGON) {
      continue;
    }
    total += MeasurementSystemHelper::areaToUnitRoundedArea(annotation->geometry()->sizeInMetric(),
                                                            round);
  }
  return total;
}

double AnnotationColorFilter::totalAreaBySelectedColors(const QVector<QColor>& colors,
                                                        bool round) const {
  double total = 0.0;
  for (const QColor& color : colors) {
    // Passing false keeps the inner sum unrounded, so each colour is rounded once: if rounding
    // went to whole units, areas of 1.4 and 1.4 would give 3 here, but 2 from totalAreaByColor
    // with round set.
    total += MeasurementSystemHelper::areaToUnitRoundedArea(totalAreaByColor(color, false), round);
  }
  return total;
}
