/*
 * Checks which colour, fill and visual type belong to a geometry type, and what applying a type
 * changes on an annotation. Each case takes one type through three routes: a settings record with
 * the VisualGeometry built from it, a record switched over from another type, and an annotation
 * handed to the factory. Types without a default colour must leave the existing colour and fill
 * alone.
 */
#include "domain/core/models/VisualGeometry.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

#include "UiToolkit/theme/Style.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/tests/GeometryFixtures.h"

namespace {

using geometry::VisualGeometryType;
using namespace geometrytest;

TEST(VisualGeometry, settingsByType) {
  const QColor tops = style::TargetedOperation::tOpsBoundaryColor();
  const QColor own("#ff5252");
  struct Case {
    VisualGeometryType type;
    QColor settingsColor;
    bool settingsFilled;
    // An annotation of visual type ANNOTATION, unfilled and in its own
    // colour, after the type was applied.
    VisualGeometryType visualType;
    QColor color;
    bool filled;
    // Exact counts: a value that is already right must not be announced again. BOUNDARY_TOPS on an
    // unfilled annotation therefore expects no fill signal.
    int visualTypeSignals, colorSignals, filledSignals;
  };
  // UNSET and ANNOTATION change nothing, BOUNDARY changes the visual type alone, BOUNDARY_TOPS
  // adds the colour, and OBSTACLE adds the fill as well.
  const Case cases[] = {
      {VisualGeometryType::UNSET, QColor(), false, VisualGeometryType::ANNOTATION, own, false, 0, 0,
       0},
      {VisualGeometryType::BOUNDARY, QColor(), false, VisualGeometryType::BOUNDARY, own, false, 1,
       0, 0},
      {VisualGeometryType::ANNOTATION, QColor(), false, VisualGeometryType::ANNOTATION, own, false,
       0, 0, 0},
      {VisualGeometryType::BOUNDARY_TOPS, tops, false, VisualGeometryType::BOUNDARY_TOPS, tops,
       false, 1, 1, 0},
      {VisualGeometryType::OBSTACLE, tops, true, VisualGeometryType::OBSTACLE, tops, true, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const UIGeometrySettings settings(c.type);
    EXPECT_EQ(settings.type, c.type);
    EXPECT_EQ(settings.color, c.settingsColor);
    EXPECT_EQ(settings.filled, c.settingsFilled);
    const VisualGeometry visual(settings, nullptr);
    EXPECT_EQ(visual.property("color").value<QColor>(), c.settingsColor);
    EXPECT_EQ(visual.property("isFilled").toBool(), c.settingsFilled);
    EXPECT_EQ(visual.property("type").value<VisualGeometryType>(), c.type);
    // Switching a record to the type and regenerating gives the same
    // values, except that the kinds without defaults keep what they had.
    UIGeometrySettings switched(VisualGeometryType::OBSTACLE);
    switched.type = c.type;
    switched.generateByType();
    EXPECT_EQ(switched.color, tops);
    // The record starts as OBSTACLE, with the tops colour and filled. A valid settings colour
    // marks a type with defaults, so BOUNDARY_TOPS turns the fill off, while BOUNDARY keeps the
    // true left from OBSTACLE.
    EXPECT_EQ(switched.filled, c.settingsColor.isValid() ? c.settingsFilled : true);

    AnnotationItem annotation(nullptr, edition::noEdition(), nullptr);
    annotation.setGeometry(GeometryItem::create(
        quarnGeometry(quarn::geometry::GeometryType::Polygon, {squarePolygon(kLat, kLng, 0.001)}),
        nullptr));
    // The starting values differ from those of OBSTACLE in type, colour and fill, so that case can
    // show three changes. They are set before the spies exist, which keeps the setup out of the
    // counts.
    annotation.geometry()->setVisualType(VisualGeometryType::ANNOTATION);
    annotation.setColor(own);
    annotation.setFilled(false);
    QSignalSpy visualTypeChanged(annotation.geometry(), &GeometryItem::visualTypeChanged);
    QSignalSpy colorChanged(&annotation, &AnnotationItem::colorChanged);
    QSignalSpy filledChanged(&annotation, &AnnotationItem::filledChanged);

    VisualGeometryFactory::setGeometrySettingsByType(&annotation, c.type);

    EXPECT_EQ(annotation.geometry()->visualType(), c.visualType);
    EXPECT_EQ(annotation.color(), c.color);
    EXPECT_EQ(annotation.filled(), c.filled);
    EXPECT_EQ(visualTypeChanged.count(), c.visualTypeSignals);
    EXPECT_EQ(colorChanged.count(), c.colorSignals);
    EXPECT_EQ(filledChanged.count(), c.filledSignals);
  }
}

}  // namespace
