/*
 * Builds annotation decorator chains and whole annotation layers, draws them onto a transparent
 * in-memory image, and checks boxes and pixels against hand-computed numbers. Geometry is given in
 * picture pixels and turned into coordinates through the fixture's viewport, so expected positions
 * can be read straight from the test. A chain or layer has to be preprocessed before it is drawn,
 * because that step settles where labels and pins go. One painter serves both steps and has to be
 * ended before the image is inspected.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "UiToolkit/theme/DarkPalette.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/export/decorators/AnnotationDecoratorFactory.h"
#include "domain/export/decorators/AnnotationGeoWidget.h"
#include "domain/export/decorators/AnnotationsLayerDecorator.h"
#include "domain/export/decorators/LabelDecorator.h"
#include "domain/export/decorators/PinDecorator.h"
#include "domain/export/tests/OverlayFixtures.h"

namespace {

using namespace overlaytest;
using application::AnnotationDisplayState;
using application::GeometryType;
using Level = GeoWidget::DrawLevel;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Positions go from pixels to coordinates and back, so they are compared to a millionth of a pixel
// and not for equality.
void expectNear(const QPointF& actual, const QPointF& expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
  EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
}

void expectNear(const QRectF& actual, const QRectF& expected) {
  expectNear(actual.topLeft(), expected.topLeft());
  expectNear(actual.bottomRight(), expected.bottomRight());
}

// Full opacity is required too, so blended edge pixels and translucent fills over or under a label
// do not count as label.
bool isLabelColour(const QColor& c) {
  return c.alpha() == 255 && sameRgb(c, DarkPalette::getNeutralDarker());
}

class AnnotationLayer : public ::testing::Test {
 protected:
  AnnotationLayer() : m_view(viewport()), m_image(transparentImage()), m_painter(&m_image) {}

  // The default line width of 2.3 gives the pen width of 4.6 that is subtracted in the expected
  // label positions below.
  AnnotationsLayerDecorator::Settings layerSettings(
      AnnotationDisplayState state = AnnotationDisplayState::VISIBLE, float lineWidth = 2.3f) {
    return {state, QSize(kWidth, kHeight), 1.0f, lineWidth};
  }

  // Preprocesses and draws one chain, pass by pass, without label placement.
  void drawChain(GeoWidget& chain) {
    chain.preprocess(m_painter, m_view);
    for (const Level level : GeoWidget::DrawLevels) chain.draw(m_painter, m_view, level);
  }

  // Ends the painter, so nothing more can be drawn through m_painter afterwards. Call it after the
  // last draw and before reading pixels.
  QImage finished() {
    m_painter.end();
    return m_image;
  }

  MapViewport m_view;
  // The painter is constructed on this image, so the image has to be declared before it: members
  // are initialised in declaration order and destroyed in reverse, which also lets the painter go
  // first.
  QImage m_image;
  QPainter m_painter;
};

// The casts see just the outermost decorator of a chain. A point with text has both a pin and a
// label, but the label is outermost, so the pin cast is expected to give null in that row; the pin
// shows up as the outermost object once the text is off.
TEST_F(AnnotationLayer, ChainsFollowTheGeometryAndTheDisplayState) {
  struct Case {
    GeometryType type;
    AnnotationDisplayState state;
    bool label;
    bool pin;
  };
  const Case cases[] = {
      {GeometryType::POINT, AnnotationDisplayState::VISIBLE, true, true},
      {GeometryType::POINT, AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, false, true},
      {GeometryType::POLYGON, AnnotationDisplayState::VISIBLE, true, false},
      {GeometryType::LINE, AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Every type gets the same ring, so differences between the chains come from the type and the
    // display state alone.
    const auto item =
        annotation("A", pixelGeometry(m_view, c.type, {{corners(QRectF(10, 10, 5, 5)), {}}}));
    const std::shared_ptr<GeoWidget> chain =
        AnnotationDecoratorFactory::create(item.get(), {1.0f, 2.3f}, c.state);
    auto* label = dynamic_cast<LabelDecorator*>(chain.get());
    EXPECT_EQ(label != nullptr, c.label);
    EXPECT_EQ(dynamic_cast<PinDecorator*>(chain.get()) != nullptr, c.pin && !c.label);
    // Settings and points have to come through the outermost decorator unchanged, however many
    // decorators are wrapped around the annotation.
    EXPECT_EQ(chain->settings().lineWidth, 2.3f);
    EXPECT_EQ(chain->geoPoints(), item->geometry()->geoPoints());
  }
}

TEST_F(AnnotationLayer, PinIs28PixelsWithItsTipOnThePoint) {
  const QPointF point(200, 150);
  const auto item = pointAnnotation(m_view, "Well", point, kBlue);
  auto pin = std::make_shared<PinDecorator>(
      std::make_shared<AnnotationGeoWidget>(item.get(), GeoWidget::Settings{1.0f, 2.3f}), kBlue);
  drawChain(*pin);
  const QRectF box = pin->pinBoundingBox();
  EXPECT_EQ(box.size(), QSizeF(28, 28));
  EXPECT_NEAR(box.left(), 186.0, 1e-6);
  // The tip lies eleven twelfths down the box: 11 x 28 / 12 is 25.67, so the top is at 124.33.
  // Horizontally the box is centred on the point, 200 - 14 = 186.
  EXPECT_NEAR(box.top() + 11.0 * 28 / 12, 150.0, 1e-6);

  const QImage image = finished();
  // The alpha threshold leaves out the faint pixels of smoothed edges, which could otherwise widen
  // the bounds. QRect's right edge is inclusive, so a box from 186 with 28 columns ends at 213.
  const QRect painted = pixelBounds(image, [](const QColor& c) { return c.alpha() > 64; });
  EXPECT_GE(painted.left(), 186);
  EXPECT_LE(painted.right(), 213);
  EXPECT_GE(painted.top(), 124);
  EXPECT_NEAR(painted.bottom(), 149, 1);  // the tip
  // This pixel lies off the tip's column and 15 rows above the point, within the pin's body, where
  // the colour has to be solid.
  EXPECT_TRUE(sameRgb(image.pixelColor(195, 135), kBlue));
  EXPECT_EQ(image.pixelColor(195, 135).alpha(), 255);
}

// Doubling the ratio doubles the side from 28 to 56 while the tip stays put: 11 x 56 / 12 is
// 51.33, so the top moves up to 98.67 and the left edge to 200 - 28 = 172.
TEST_F(AnnotationLayer, PinGrowsWithTheRatioAndKeepsItsTipOnThePoint) {
  const auto item = pointAnnotation(m_view, "Well", QPointF(200, 150));
  PinDecorator pin(
      std::make_shared<AnnotationGeoWidget>(item.get(), GeoWidget::Settings{2.0f, 2.3f}), kRed);
  drawChain(pin);
  EXPECT_EQ(pin.pinBoundingBox().size(), QSizeF(56, 56));
  EXPECT_NEAR(pin.pinBoundingBox().top() + 11.0 * 56 / 12, 150.0, 1e-6);
  const QRect painted = pixelBounds(finished(), [](const QColor& c) { return c.alpha() > 64; });
  EXPECT_NEAR(painted.bottom(), 149, 1);
  EXPECT_GE(painted.left(), 172);
}

TEST_F(AnnotationLayer, PolygonLabelEndsThreePixelsAboveTheOutline) {
  const QRectF square(150, 150, 100, 50);
  const auto item = squareAnnotation(m_view, "North field", square);
  const auto chain =
      AnnotationDecoratorFactory::create(item.get(), {1.0f, 2.3f}, AnnotationDisplayState::VISIBLE);
  auto& label = dynamic_cast<LabelDecorator&>(*chain);
  drawChain(*chain);
  const QRectF rect = label.rect();
  // The box top is the highest vertex less the pen width (2 x 2.3).
  EXPECT_NEAR(rect.bottom(), 150.0 - 4.6 - 3.0, 1e-4);
  // The two top corners, at x 150 and 250, are equally high and the first one wins. Centring on
  // the square would give 200 instead.
  EXPECT_NEAR(rect.center().x(), 150.0, 1e-6);  // over the first highest vertex
  expectNear(label.labelAnchor(), QPointF(150, 150));
  // A polygon has no pin, so there is no area its label has to keep clear of.
  EXPECT_TRUE(label.forbiddenArea().isEmpty());

  const QImage image = finished();
  const int x = qRound(rect.right()) - 8;  // away from the leader line and the corners
  int bottom = -1;
  // Each match overwrites the last, so the scan ends with the lowest label-coloured row of this
  // column. With the box ending at 142.4, rows 141 and 142 are accepted.
  for (int y = 0; y < kHeight; ++y)
    if (isLabelColour(image.pixelColor(x, y))) bottom = y;
  EXPECT_NEAR(bottom, 142.4 - 1, 1);
  EXPECT_EQ(image.pixelColor(x, qRound(rect.top()) - 2).alpha(), 0);
}

TEST_F(AnnotationLayer, PointLabelGoesBelowThePinWhichItMustNotCover) {
  const auto item = pointAnnotation(m_view, "Well", QPointF(200, 100));
  const auto chain =
      AnnotationDecoratorFactory::create(item.get(), {1.0f, 2.3f}, AnnotationDisplayState::VISIBLE);
  auto& label = dynamic_cast<LabelDecorator&>(*chain);
  chain->preprocess(m_painter, m_view);
  // Same arithmetic as for the pin alone: the box runs from 74.33 to 102.33, slightly past the
  // point at 100, and the label has to treat all of it as forbidden.
  const QRectF pinBox = QRectF(186, 100 - 11.0 * 28 / 12, 28, 28);
  expectNear(label.forbiddenArea(), pinBox);
  // Top: the point less the pen width and the pin's height, plus the label's
  // height and 3.
  EXPECT_NEAR(label.rect().top(), 100.0 - 4.6 - 28.0 + label.rect().height() + 3.0, 1e-4);
  // With a label height h the top is at 70.4 + h and the centre at 70.4 + 1.5h, so the label has
  // to be about 20 pixels high or more for its centre to fall below the point.
  EXPECT_GT(label.rect().center().y(), 100.0);

  // The same item again through a whole layer, whose preprocessing also arranges the labels. That
  // step must not bring the label back up over the pin.
  AnnotationsLayerDecorator layer({item.get()}, layerSettings());
  layer.preprocess(m_painter, m_view);
  const auto& placed = dynamic_cast<const LabelDecorator&>(*layer.chains().first());
  expectNear(placed.forbiddenArea(), pinBox);
  EXPECT_GT(placed.rect().center().y(), 100.0);
}

TEST_F(AnnotationLayer, LabelsAreSingleLine) {
  // Measures the label height for a name with a fresh chain. The height depends on the font, so
  // the names with control characters are compared with a plain one and not with a fixed number.
  const auto heightOf = [&](const QString& name) {
    const auto item = squareAnnotation(m_view, name, QRectF(150, 150, 100, 50));
    const auto chain = AnnotationDecoratorFactory::create(item.get(), {1.0f, 1.0f},
                                                          AnnotationDisplayState::VISIBLE);
    chain->preprocess(m_painter, m_view);
    return dynamic_cast<LabelDecorator&>(*chain).rect().height();
  };
  const double oneLine = heightOf("North field");
  // A line feed, a carriage return with line feed, and a tab must each leave the box exactly as
  // high as for plain text.
  EXPECT_EQ(heightOf("North\nfield"), oneLine);
  EXPECT_EQ(heightOf("North\r\nfield/../x"), oneLine);
  EXPECT_EQ(heightOf("Tab\there"), oneLine);
}

TEST_F(AnnotationLayer, OverlappingLabelsAreMovedApartInsideThePicture) {
  // This vector owns the annotations; the list below holds plain pointers to them, so it has to
  // stay alive as long as the layer is used.
  std::vector<std::unique_ptr<AnnotationItem>> items;
  items.push_back(squareAnnotation(m_view, "Plot 1/2", QRectF(150, 150, 20, 20)));
  items.push_back(squareAnnotation(m_view, "Plot 2/2", QRectF(180, 152, 20, 20)));
  items.push_back(pointAnnotation(m_view, "Well", QPointF(165, 140)));
  items.push_back(squareAnnotation(m_view, "At the edge", QRectF(385, 5, 10, 10)));
  QVector<AnnotationItem*> list;
  for (const auto& item : items) list.append(item.get());
  AnnotationsLayerDecorator layer(list, layerSettings());

  QVector<QRectF> before;
  for (const auto& chain : layer.chains()) {
    // Preprocessing each chain by itself gives the label's preferred place, before the layer
    // compares labels with one another or with the picture's edges.
    chain->preprocess(m_painter, m_view);
    before.append(dynamic_cast<LabelDecorator&>(*chain).rect());
  }
  // Preconditions of the test: two labels have to collide and one has to stick out of the picture,
  // or the checks after the layer's pass would prove nothing.
  ASSERT_TRUE(before[0].intersects(before[1]));
  ASSERT_FALSE(QRectF(0, 0, kWidth, kHeight).contains(before[3]));

  layer.preprocess(m_painter, m_view);
  QVector<QRectF> after;
  for (const auto& chain : layer.chains())
    after.append(dynamic_cast<LabelDecorator&>(*chain).rect());
  for (int i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    // Labels may be moved but not shrunk to make them fit.
    EXPECT_EQ(after[i].size(), before[i].size());
    EXPECT_TRUE(QRectF(0, 0, kWidth, kHeight).contains(after[i]))
        << after[i].x() << ", " << after[i].y();
    // Starting at i + 1 compares each pair once and never a label with itself.
    for (int j = i + 1; j < after.size(); ++j) EXPECT_FALSE(after[i].intersects(after[j])) << j;
  }
  // The anchors stay on the geometries.
  expectNear(dynamic_cast<LabelDecorator&>(*layer.chains()[1]).labelAnchor(), QPointF(180, 152));
}

TEST_F(AnnotationLayer, FillsOutlinesAndLinesFollowTheItem) {
  const auto filled = squareAnnotation(m_view, "A", QRectF(20, 20, 60, 60), kRed, true);
  const auto hollow = squareAnnotation(m_view, "B", QRectF(120, 20, 60, 60), kRed, false);
  const auto parts = annotation("C",
                                pixelGeometry(m_view, GeometryType::MULTIPOLYGON,
                                              {{corners(QRectF(220, 20, 40, 40)), {}},
                                               {corners(QRectF(300, 20, 40, 40)), {}}}),
                                kBlue);
  const auto line = annotation(
      "D", pixelGeometry(m_view, GeometryType::LINE, {{{QPointF(20, 200), QPointF(380, 200)}, {}}}),
      kBlue);
  const auto well = pointAnnotation(m_view, "E", QPointF(200, 280), kBlue);
  // At line width 1 and without text, outlines and pins are small and no label can cover the
  // sampled pixels.
  AnnotationsLayerDecorator layer(
      {filled.get(), hollow.get(), parts.get(), line.get(), well.get()},
      layerSettings(AnnotationDisplayState::VISIBLE_WITHOUT_TEXT, 1.0f));
  layer.preprocess(m_painter, m_view);
  layer.draw(m_painter, m_view);
  const QImage image = finished();

  EXPECT_TRUE(sameRgb(image.pixelColor(50, 50), kRed));
  // A fill opacity of 0.35 is 0.35 x 255 = 89.25 in alpha, hence 89 give or take one for rounding.
  EXPECT_NEAR(image.pixelColor(50, 50).alpha(), 89, 1);  // 0.35
  // The centre of the hollow square stays untouched, while the next sample lies on its left edge.
  EXPECT_EQ(image.pixelColor(150, 50).alpha(), 0);
  EXPECT_EQ(image.pixelColor(120, 50).alpha(), 255);  // outlined
  EXPECT_EQ(image.pixelColor(220, 40).alpha(), 255);  // both parts outlined
  EXPECT_EQ(image.pixelColor(300, 40).alpha(), 255);
  EXPECT_EQ(image.pixelColor(320, 40).alpha(), 0);
  // The line: its colour, 2 pixels wide at line width 1.
  int rows = 0;
  // Counts the painted rows in a 20-row window around y = 200, in a column where nothing else is
  // drawn.
  for (int y = 190; y < 210; ++y) rows += image.pixelColor(200, y).alpha() > 0 ? 1 : 0;
  EXPECT_EQ(rows, 2);
  EXPECT_TRUE(sameRgb(image.pixelColor(200, 200), kBlue));
  // The pin: 12 pixels at line width 1, its tip on the point.
  const QRect pin = pixelBounds(image.copy(0, 250, kWidth, 50), [](const QColor& c) {
                      return c.alpha() > 64 && sameRgb(c, kBlue);
                    }).translated(0, 250);
  // Half of 12 to the left of x = 200 is 194, and eleven twelfths of 12 above y = 280 is 269.
  EXPECT_TRUE(QRect(194, 269, 12, 12).contains(pin)) << pin.x() << ", " << pin.y();
  EXPECT_NEAR(pin.bottom(), 279, 1);
  // Without text: no label anywhere.
  EXPECT_TRUE(pixelBounds(image, isLabelColour).isNull());
}

TEST_F(AnnotationLayer, LabelsAreDrawnOverEveryGeometry) {
  // The first annotation's label lies inside the second, filled one.
  const auto first = squareAnnotation(m_view, "First", QRectF(180, 200, 40, 40));
  const auto second = squareAnnotation(m_view, "Second", QRectF(100, 100, 200, 96), kRed, true);
  AnnotationsLayerDecorator layer({first.get(), second.get()}, layerSettings());
  layer.preprocess(m_painter, m_view);
  const QRectF label = dynamic_cast<LabelDecorator&>(*layer.chains().first()).rect();
  // The first label ends at 200 - 4.6 - 3 = 192.4, above its own square but inside the second one,
  // which reaches down to 196. Without this overlap the drawing order could not be seen.
  ASSERT_TRUE(QRectF(100, 100, 200, 96).contains(label));
  layer.draw(m_painter, m_view);
  const QImage image = finished();
  // If the second fill were painted after the first label, its translucent red would tint this
  // pixel and the colour test would fail.
  EXPECT_TRUE(
      isLabelColour(image.pixelColor(qRound(label.right()) - 4, qRound(label.center().y()))));
}

TEST_F(AnnotationLayer, InvisibleAnnotationsDrawNothingAndLeaveTheRegion) {
  // The square sits near the right edge on purpose: with a visible label the region would have to
  // grow, so an unchanged region shows that the display state is respected.
  const auto item = squareAnnotation(m_view, "A", QRectF(380, 100, 10, 10), kRed, true);
  AnnotationsLayerDecorator layer({item.get()}, layerSettings(AnnotationDisplayState::INVISIBLE));
  EXPECT_TRUE(layer.chains().isEmpty());
  QGeoRectangle region = m_view.visibleRegion();
  const QGeoRectangle before = region;
  layer.extendBoundingBox(m_painter, region);
  EXPECT_EQ(region, before);
  layer.preprocess(m_painter, m_view);
  layer.draw(m_painter, m_view);
  EXPECT_TRUE(paintedBounds(finished()).isNull());

  // A layer without any annotations has to leave the region alone as well.
  AnnotationsLayerDecorator empty({}, layerSettings());
  empty.extendBoundingBox(m_painter, region);
  EXPECT_EQ(region, before);
}

TEST_F(AnnotationLayer, AnnotationWithoutGeometryDrawsNothing) {
  const auto item = annotation("Nothing yet", nullptr);
  // The null entry is skipped, whereas the annotation without geometry still gets a chain. That
  // chain must neither extend the region nor place its label nor paint.
  AnnotationsLayerDecorator layer({item.get(), nullptr}, layerSettings());
  ASSERT_EQ(layer.chains().size(), 1);
  QGeoRectangle region = m_view.visibleRegion();
  const QGeoRectangle before = region;
  layer.extendBoundingBox(m_painter, region);
  EXPECT_EQ(region, before);
  layer.preprocess(m_painter, m_view);
  EXPECT_FALSE(dynamic_cast<LabelDecorator&>(*layer.chains().first()).placed());
  layer.draw(m_painter, m_view);
  EXPECT_TRUE(paintedBounds(finished()).isNull());
}

// Horizontal ground scale of a picture showing the region: its extent in metres divided by the
// width in pixels, which must not be zero.
double metersPerPixel(const QGeoRectangle& region, int width) {
  return helpers::coordinates::areaDimensionInMeters(region).first / width;
}

TEST_F(AnnotationLayer, RegionGrowsUntilEdgeLabelsFit) {
  const auto item = squareAnnotation(m_view, "Field at the east edge", QRectF(380, 100, 10, 10));
  AnnotationsLayerDecorator layer({item.get()}, layerSettings());
  QGeoRectangle region = m_view.visibleRegion();
  const QGeoRectangle before = region;
  layer.extendBoundingBox(m_painter, region);
  // Only the east edge has to move; the rest already holds the label.
  EXPECT_GT(region.bottomRight().longitude(), before.bottomRight().longitude());
  EXPECT_EQ(region.topLeft(), before.topLeft());
  EXPECT_EQ(region.bottomRight().latitude(), before.bottomRight().latitude());

  // The east edge now leaves more than half the label's width (60 pixels of
  // margins at least) beside the easternmost vertex, at the final scale.
  const double m = metersPerPixel(region, kWidth);
  const QGeoCoordinate east = item->geometry()->geoPoints().at(1);
  // Both ends share one latitude, so this is the plain east-west distance from the vertex to the
  // region's edge.
  const double room =
      east.distanceTo(QGeoCoordinate(east.latitude(), region.bottomRight().longitude()));
  EXPECT_GT(room / m, 30.0);
  // Converged: one more pass changes the scale by less than a hundredth.
  QGeoRectangle again = region;
  // The chain's own call makes a single pass for the given picture size. It works on a copy, so
  // the scale can be compared with the one the layer settled on.
  layer.chains().first()->extendBoundingBox(m_painter, again, QSize(kWidth, kHeight));
  EXPECT_LT(metersPerPixel(again, kWidth) - m, 0.01);
}

TEST_F(AnnotationLayer, AFineRegionIsWidenedToo) {
  // A few metres over 1000 pixels: under 0.005 m per pixel.
  const QGeoCoordinate corner = m_view.itemPositionToCoordinate(QPointF(200, 150));
  // Four metres to the south-east span about 2.83 m each way, which over 1000 pixels is 0.0028 m
  // per pixel. That whole scale is below the hundredth accepted as converged in the previous test,
  // so a small absolute change does not mean that the label already fits.
  const QGeoRectangle fine(corner, corner.atDistanceAndAzimuth(4.0, 135.0));
  // The point lies on the region's east edge at mid height, so half of its label starts out beyond
  // the edge. It is converted to a pixel position first because the geometry helper takes pixels.
  const auto item = annotation(
      "Plot", pixelGeometry(m_view, GeometryType::POINT,
                            {{{m_view.coordinateToItemPosition(QGeoCoordinate(
                                  fine.center().latitude(), fine.bottomRight().longitude()))},
                              {}}}));
  AnnotationsLayerDecorator::Settings settings = layerSettings();
  settings.imageSize = QSize(1000, 1000);
  AnnotationsLayerDecorator layer({item.get()}, settings);
  QGeoRectangle region = fine;
  ASSERT_LT(metersPerPixel(region, 1000), 0.005);
  layer.extendBoundingBox(m_painter, region);
  EXPECT_GT(region.width(), fine.width());
}

}  // namespace
