/*
 * Fixes the order of passes that AnnotationsLayerDecorator::draw steps through.
 */
#include "domain/export/decorators/GeoWidget.h"

const std::array<GeoWidget::DrawLevel, 5> GeoWidget::DrawLevels = {
    DrawLevel::BACKGROUND, DrawLevel::POLYGONS, DrawLevel::LINES, DrawLevel::PINS,
    DrawLevel::LABELS};

GeoWidget::~GeoWidget() = default;
