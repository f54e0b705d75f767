/*
 * Paints the overlays of a rendered map and checks them by reading pixels. The first fixture sets
 * up one viewport and paints a single step on a transparent image, so every pixel with some alpha
 * belongs to that overlay and paintedBounds gives its box. The second adds a field and two
 * annotations and paints all steps over a grey map in drawing order. That combined picture is then
 * painted on a pool thread and on the test's own thread, and both have to be identical.
 */
#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>
#include <QtConcurrent>

#include "UiToolkit/theme/DarkPalette.h"
#include "UiToolkit/theme/Fonts.h"
#include "UiToolkit/theme/Style.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/export/MapRendererOverlays.h"
#include "domain/export/decorators/AnnotationsLayerDecorator.h"
#include "domain/export/tests/OverlayFixtures.h"
#include "testing/WindowTesting.h"

namespace {

using namespace overlaytest;
using application::GeometryType;

class MapOverlays : public ::testing::Test {
 protected:
  MapOverlays() {
    // The projection comes first, because the region and zoom level in the settings are read from
    // it and have to describe the same view.
    m_data.projection = viewport();
    m_settings.imageSize = QSize(kWidth, kHeight);
    m_settings.region = m_data.projection.visibleRegion();
    m_settings.zoomLevel = m_data.projection.zoomLevel();
  }

  // The picture of one overlay step on a transparent image.
  template <typename Step>
  QImage paint(Step step) {
    QImage image = transparentImage(m_settings.imageSize.width(), m_settings.imageSize.height());
    QPainter painter(&image);
    step(painter);
    // The painter has to finish before the image it paints on is returned.
    painter.end();
    return image;
  }

  QImage boundaries() {
    return paint([&](QPainter& p) { mapOverlays::renderBoundaries(p, m_data, m_settings); });
  }

  MapRenderData m_data;
  MapRenderer::Settings m_settings;
};

// How many painted pixels a row has from x0 on, up to the first gap.
int runLength(const QImage& image, int y, int x0) {
  // Gives 0 when the pixel at x0 is itself unpainted.
  int x = x0;
  while (x < image.width() && image.pixelColor(x, y).alpha() > 0) ++x;
  return x - x0;
}

TEST_F(MapOverlays, BoundaryOutlinesAreTwiceTheLineWidthTruncated) {
  std::unique_ptr<GeometryItem> field(pixelGeometry(m_data.projection, GeometryType::POLYGON,
                                                    {{corners(QRectF(100, 100, 200, 100)), {}}}));
  m_settings.boundaries = {field.get()};
  struct Case {
    float lineWidth;
    int pixels;
  };
  // The doubled width is cut off, not rounded: 2.3 gives 4.6 and so 4 pixels, 1.9 gives 3.8 and so
  // 3. Rounding would give 5 and 4.
  for (const Case& c : {Case{1.0f, 2}, Case{2.3f, 4}, Case{1.9f, 3}}) {
    SCOPED_TRACE(c.lineWidth);
    m_settings.lineWidth = c.lineWidth;
    const QImage image = boundaries();
    const int start = paintedBounds(image).left();
    // The outline is centred on the field's edge at x = 100, so 4 pixels begin near 98. An odd
    // width cannot be split evenly, hence the tolerance of 1.
    EXPECT_NEAR(start, 100 - c.pixels / 2, 1);
    // Row 150 crosses the left edge halfway down, away from the corners. The unfilled inside ends
    // the run there, so only one outline is counted.
    EXPECT_EQ(runLength(image, 150, start), c.pixels);
    EXPECT_TRUE(sameRgb(image.pixelColor(start, 150), style::Boundary::defaultColor()));
    // The field itself is not filled.
    EXPECT_EQ(image.pixelColor(200, 150).alpha(), 0);
  }
}

TEST_F(MapOverlays, BoundaryHolesAreFilledAndOnlyTheOuterRingOutlined) {
  std::unique_ptr<GeometryItem> field(
      pixelGeometry(m_data.projection, GeometryType::POLYGON,
                    {{corners(QRectF(50, 50, 300, 200)), {corners(QRectF(150, 100, 100, 100))}}}));
  std::unique_ptr<GeometryItem> second(pixelGeometry(m_data.projection, GeometryType::POLYGON,
                                                     {{corners(QRectF(10, 260, 30, 30)), {}}}));
  // The null entry in the middle has to be skipped without ending the loop: the ring of the second
  // boundary is checked below.
  m_settings.boundaries = {field.get(), nullptr, second.get()};
  const QImage image = boundaries();
  const QColor color = style::Boundary::defaultColor();
  // The hole covers x 150 to 250 and y 100 to 200, so this point is its centre, far from any
  // outline.
  EXPECT_TRUE(sameRgb(image.pixelColor(200, 150), color));
  EXPECT_EQ(image.pixelColor(200, 150).alpha(), 255);
  EXPECT_EQ(image.pixelColor(100, 150).alpha(), 0);        // between the ring and the hole
  EXPECT_EQ(image.pixelColor(20, 150).alpha(), 0);         // outside
  EXPECT_TRUE(sameRgb(image.pixelColor(10, 275), color));  // the second boundary's ring
  EXPECT_EQ(image.pixelColor(25, 275).alpha(), 0);
}

TEST_F(MapOverlays, NoBoundariesDrawNothing) { EXPECT_TRUE(paintedBounds(boundaries()).isNull()); }

// The bar lies along the bottom edge as maps draw it, its ticks as far apart
// as the length it stands for, its label beside it, on one strip.
TEST_F(MapOverlays, ScaleBarLiesAlongTheBottomWithItsLabelBesideIt) {
  // Asks the helper for the same latitude and zoom level that the settings hold, so the expected
  // length follows the viewport and is not a fixed number.
  const QVariantList parameters = MeasurementSystemHelper::computeScaleBarParameters(
      static_cast<float>(m_settings.region.center().latitude()),
      static_cast<float>(m_settings.zoomLevel), 100, 1.0);
  // The second value is an offset to the 100 passed in above; the sum, cut to whole pixels, is the
  // distance between the ticks.
  const int length = static_cast<int>(parameters.value(1).toFloat() + 100.0);
  // The probes below lie 2 pixels inside each end and in the middle, which needs a bar long enough
  // to keep them apart.
  ASSERT_GT(length, 10);
  const QImage image =
      paint([&](QPainter& p) { mapOverlays::renderScaleBar(p, m_data, m_settings); });
  const QRect all = paintedBounds(image);
  ASSERT_FALSE(all.isNull());
  // The strip starts 10 pixels from the left and ends 10 above the bottom;
  // it is wider than high, and wider than the bar.
  EXPECT_EQ(all.left(), 10);
  // QRect::bottom() is the last row inside the box, so kHeight - 11 leaves exactly 10 empty rows
  // below it.
  EXPECT_EQ(all.bottom(), kHeight - 11);
  // The bar starts at x = 16, 6 pixels inside the strip. The same margin on the right would make
  // length + 12, so anything wider is room for the label.
  EXPECT_GT(all.width(), length + 12);
  EXPECT_LT(all.height(), all.width() / 3);
  EXPECT_TRUE(sameRgb(image.pixelColor(12, all.top() + 1), DarkPalette::getNeutralDarkest()));
  // The bar's horizontal stroke in the light colour, from tick to tick.
  const QColor light = DarkPalette::getNeutralLight();
  int strokeRow = -1;
  // Goes down the column halfway along the bar, where no tick stands, and stops at the first light
  // row.
  for (int y = all.top(); y <= all.bottom() && strokeRow < 0; ++y) {
    if (sameRgb(image.pixelColor(16 + length / 2, y), light, 40)) strokeRow = y;
  }
  ASSERT_GE(strokeRow, 0) << "no horizontal stroke";
  EXPECT_TRUE(sameRgb(image.pixelColor(16 + 2, strokeRow), light, 40));
  EXPECT_TRUE(sameRgb(image.pixelColor(16 + length - 2, strokeRow), light, 40));
  // The ticks rise at both ends.
  EXPECT_TRUE(sameRgb(image.pixelColor(16, strokeRow - 4), light, 40));
  EXPECT_TRUE(sameRgb(image.pixelColor(16 + length, strokeRow - 4), light, 40));
  // In the middle nothing rises above the stroke, so the light pixels at both ends really are
  // ticks and not a thicker bar.
  EXPECT_FALSE(sameRgb(image.pixelColor(16 + length / 2, strokeRow - 4), light, 40));
  // The label's text lies to the right of the bar.
  bool text = false;
  // Starts 4 pixels past the right tick so that the tick is not taken for text. The wider
  // tolerance accepts glyph pixels that blend with the strip.
  for (int x = 16 + length + 4; x <= all.right() && !text; ++x) {
    for (int y = all.top(); y <= all.bottom() && !text; ++y) {
      text = sameRgb(image.pixelColor(x, y), light, 60);
    }
  }
  EXPECT_TRUE(text) << "no label beside the bar";
}

TEST_F(MapOverlays, CompassIsFlushTopRightAndScalesWithTheRatio) {
  // The side is 75 pixels times the ratio. The outer edges have to be exact, while the two inner
  // ones may be off by a pixel.
  for (const auto& [ratio, side] : {std::pair{1.0f, 75}, std::pair{2.0f, 150}}) {
    SCOPED_TRACE(ratio);
    m_settings.pixelRatio = ratio;
    const QRect bounds =
        paintedBounds(paint([&](QPainter& p) { mapOverlays::renderCompass(p, m_settings); }));
    EXPECT_NEAR(bounds.left(), kWidth - side, 1);
    EXPECT_EQ(bounds.right(), kWidth - 1);
    EXPECT_EQ(bounds.top(), 0);
    EXPECT_NEAR(bounds.bottom(), side - 1, 1);
  }
  m_settings.showCompass = false;
  EXPECT_TRUE(paintedBounds(paint([&](QPainter& p) {
                mapOverlays::renderCompass(p, m_settings);
              })).isNull());
}

TEST_F(MapOverlays, AttributionSitsInTheBottomRightCornerAndNamesTheBasemap) {
  const auto attribution = [&](application::MapType type) {
    return paintedBounds(
        paint([&](QPainter& p) { mapOverlays::renderCopyright(p, m_settings, type); }));
  };
  // Off for all four types, and yet satellite and street give the wider box: the text follows the
  // type passed in, not this flag.
  m_settings.showBasemap = false;
  const QRect none = attribution(application::MapType::NONE);
  const QRect custom = attribution(application::MapType::CUSTOM);
  const QRect satellite = attribution(application::MapType::SATELLITE);
  const QRect street = attribution(application::MapType::STREET);
  // Two boxes are enough here, because custom and street are compared with these two below.
  for (const QRect& box : {none, satellite}) {
    EXPECT_EQ(box.right(), kWidth - 1);
    EXPECT_EQ(box.bottom(), kHeight - 1);
  }
  EXPECT_EQ(none, custom);
  EXPECT_EQ(satellite, street);
  EXPECT_LT(none.width(), satellite.width() / 2);
  // The longer credits make the box wider but not higher, so they stay on one line.
  EXPECT_EQ(none.height(), satellite.height());

  const QImage image = paint([&](QPainter& p) {
    mapOverlays::renderCopyright(p, m_settings, application::MapType::NONE);
  });
  const QColor corner = image.pixelColor(kWidth - 1, kHeight - 1);
  EXPECT_TRUE(sameRgb(corner, DarkPalette::getSelectionDark()));
  // The image was transparent before, so this is the box's own opacity, about half of 255.
  EXPECT_NEAR(corner.alpha(), 128, 1);
}

TEST(MapOverlayTexts, AttributionCreditsTheBasemapsMakers) {
  using application::MapType;
  const QString credits = QStringLiteral("Velmora | \u00a9Mapbox | \u00a9OpenStreetMap");
  EXPECT_EQ(mapOverlays::attributionText(MapType::SATELLITE), credits);
  EXPECT_EQ(mapOverlays::attributionText(MapType::STREET), credits);
  EXPECT_EQ(mapOverlays::attributionText(MapType::NONE), QStringLiteral("Velmora"));
  EXPECT_EQ(mapOverlays::attributionText(MapType::CUSTOM), QStringLiteral("Velmora"));
}

TEST_F(MapOverlays, NoScaleBarWithoutAViewport) {
  // Only the settings lose their view; m_data still has its projection. The scale bar therefore
  // has to judge by the settings.
  m_settings.region = QGeoRectangle();
  m_settings.zoomLevel = 0.0;
  EXPECT_TRUE(paintedBounds(paint([&](QPainter& p) {
                mapOverlays::renderScaleBar(p, m_data, m_settings);
              })).isNull());
}

TEST_F(MapOverlays, OverlayTextsGrowWithThePixelRatio) {
  const auto height = [&](float ratio) {
    // The ratio stays in m_settings after the call, so each measurement has to set its own.
    m_settings.pixelRatio = ratio;
    return paintedBounds(paint([&](QPainter& p) {
             mapOverlays::renderCopyright(p, m_settings, application::MapType::NONE);
           }))
        .height();
  };
  const int single = height(1.0f);
  const int twice = height(2.0f);
  // Text height doubles; the 2 pixels around it do not.
  EXPECT_NEAR(twice - 2, 2 * (single - 2), 3);
}

// Everything the render draws after the map, in its order, on a grey map.
QImage paintTogether(const MapRenderData& data, const MapRenderer::Settings& settings,
                     const QVector<AnnotationItem*>& annotations) {
  AnnotationsLayerDecorator layer(annotations,
                                  {application::AnnotationDisplayState::VISIBLE, settings.imageSize,
                                   settings.pixelRatio, settings.lineWidth});
  QImage image = transparentImage();
  // An opaque ground lets half-transparent overlays blend as on a map, and a pixel that still has
  // this colour shows that nothing was drawn there.
  image.fill(QColor(90, 110, 90));
  QPainter painter(&image);
  // Boundaries come first and so lie under the annotations; the scale bar, compass and attribution
  // cover both.
  mapOverlays::renderBoundaries(painter, data, settings);
  // The decorator is prepared with the same painter and projection before it draws.
  layer.preprocess(painter, data.projection);
  layer.draw(painter, data.projection);
  mapOverlays::renderScaleBar(painter, data, settings);
  mapOverlays::renderCompass(painter, settings);
  mapOverlays::renderCopyright(painter, settings, application::MapType::SATELLITE);
  painter.end();
  return image;
}

class OverlaysTogether : public MapOverlays {
 protected:
  // The application's fonts, as the picture has them in the application.
  static void SetUpTestSuite() {
    // Done once for the suite, because fonts are registered for the whole process and not for one
    // test.
    style::appendFontsDatabase(application::paths::fontsResourcesFolder());
  }

  // The base constructor has already set the projection when these items are placed with it. The
  // plot, x 80 to 170 and y 110 to 170, lies inside the field and clear of the hole that starts at
  // x = 220.
  OverlaysTogether()
      : m_field(pixelGeometry(
            m_data.projection, GeometryType::POLYGON,
            {{corners(QRectF(40, 60, 300, 180)), {corners(QRectF(220, 150, 60, 50))}}})),
        m_plot(squareAnnotation(m_data.projection, "Plot 1/2", QRectF(80, 110, 90, 60),
                                QColor(255, 200, 0), true)),
        m_well(pointAnnotation(m_data.projection, "Well\nnorth", QPointF(190, 120),
                               QColor(60, 140, 255))) {
    m_settings.lineWidth = 2.3f;
    m_settings.boundaries = {m_field.get()};
  }

  // Hides the fixture's paint template. It is const and only reads the members, which lets a pool
  // thread call it.
  QImage paint() const { return paintTogether(m_data, m_settings, {m_plot.get(), m_well.get()}); }

  // Owned here; the settings and the decorator receive plain pointers, so the items have to
  // outlive every paint.
  std::unique_ptr<GeometryItem> m_field;
  std::unique_ptr<AnnotationItem> m_plot;
  std::unique_ptr<AnnotationItem> m_well;
};

// The picture is kept among the screenshots.
TEST_F(OverlaysTogether, EachOverlayHasItsPlace) {
  const QImage image = paint();
  EXPECT_FALSE(desktop::testing::saveScreenshot("map_overlays", image).isEmpty());
  const QColor grey(90, 110, 90);
  // The compass is 75 pixels wide at ratio 1, so 37 from the top and the right is its centre.
  EXPECT_NE(image.pixelColor(kWidth - 37, 37), grey);          // compass
  EXPECT_NE(image.pixelColor(kWidth - 2, kHeight - 2), grey);  // attribution
  EXPECT_NE(image.pixelColor(48, kHeight - 20), grey);         // scale bar
  // The top middle belongs to no overlay, so the map has to show through unchanged.
  EXPECT_EQ(image.pixelColor(kWidth / 2, 5), grey);
}

// Global because a Qt message handler is a plain function and cannot capture anything. Messages
// may come from several threads at once, hence the mutex.
QMutex warningsMutex;
QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // Debug and info messages are dropped; warnings and anything more serious are kept.
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  QMutexLocker lock(&warningsMutex);
  warnings << message;
}

// Snapshots render on pool threads: nothing may need the GUI thread, and Qt
// would say so in a warning.
TEST_F(OverlaysTogether, PoolThreadPaintsTheSamePictureWithoutWarnings) {
  // The pool thread first: alone, this test has it load the symbols.
  const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
  // result() blocks until the pool thread is done, so the handler stays installed for the whole
  // paint and the captured fixture stays alive.
  const QImage there = QtConcurrent::run([this] { return paint(); }).result();
  qInstallMessageHandler(previous);
  const QImage here = paint();
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
  // An exact comparison: even one pixel of difference between the two threads fails.
  EXPECT_EQ(there, here);
}

}  // namespace
