#pragma once

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/export/decorators/GeoWidget.h"

class AnnotationItem;

namespace AnnotationDecoratorFactory {

// The chain of one annotation: its geometry, a pin for a point, and its
// label unless the state is VISIBLE_WITHOUT_TEXT (below a pin, else above).
// The item is not owned and must outlive the chain.
std::shared_ptr<GeoWidget> create(const AnnotationItem* item, const GeoWidget::Settings& settings,
                                  application::AnnotationDisplayState displayState);

}  // namespace AnnotationDecoratorFactory
