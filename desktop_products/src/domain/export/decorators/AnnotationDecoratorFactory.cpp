/*
 * Builds the widget stack of one annotation from the inside out: geometry first, then an optional
 * pin, then an optional label. Each step replaces `chain` with a decorator that holds the previous
 * one, so the returned pointer owns the whole stack.
 */
#include "domain/export/decorators/AnnotationDecoratorFactory.h"

#include "domain/core/models/AnnotationItem.h"
#include "domain/export/decorators/AnnotationDecorator.h"
#include "domain/export/decorators/AnnotationGeoWidget.h"
#include "domain/export/decorators/LabelDecorator.h"
#include "domain/export/decorators/PinDecorator.h"

namespace AnnotationDecoratorFactory {

std::shared_ptr<GeoWidget> create(const AnnotationItem* item, const GeoWidget::Settings& settings,
                                  application::AnnotationDisplayState displayState) {
  std::shared_ptr<GeoWidget> chain =
      std::make_shared<AnnotationDecorator>(std::make_shared<AnnotationGeoWidget>(item, settings));
  const bool pinned = item->geometryType() == application::GeometryType::POINT;
  if (pinned) chain = std::make_shared<PinDecorator>(chain, item->color());
  // The label goes on last because LabelDecorator looks for a pin only in the widget it wraps
  // directly, and AnnotationsLayerDecorator recognises a label only as the outermost widget.
  if (displayState != application::AnnotationDisplayState::VISIBLE_WITHOUT_TEXT) {
    chain = std::make_shared<LabelDecorator>(
        chain, item->labelText(), settings.lineWidth,
        pinned ? LabelDecorator::AnchorPosition::BELOW : LabelDecorator::AnchorPosition::ABOVE);
  }
  return chain;
}

}  // namespace AnnotationDecoratorFactory
