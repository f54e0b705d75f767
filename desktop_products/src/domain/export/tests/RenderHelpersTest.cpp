/*
 * Pins down the rounding and the edge cases of the small drawing helpers: font and SVG sizes under
 * a pixel ratio, pixel positions, tinted colours, and the choice of a highest coordinate or point.
 * The cases sit on halves, ties and empty input, where a changed rounding or comparison shows
 * first.
 */
#include "domain/export/RenderHelpers.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <limits>

#include "UiToolkit/theme/Fonts.h"
#include "domain/export/decorators/DecoratorHelpers.h"

namespace {

TEST(RenderHelpers, FontSizeIsTruncatedAndFamilyAndWeightAreTheStyles) {
  struct Case {
    int size;
    float ratio;
    int points;
  };
  // 10 * 1.29 = 12.9 gives 12, not 13. A ratio of 0 would give 0 points, which QFont does not
  // accept, so the size stops at 1.
  const Case cases[] = {
      {10, 1.0f, 10}, {10, 2.0f, 20}, {10, 1.5f, 15}, {10, 1.29f, 12}, {10, 0.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    const QFont font = renderHelpers::font(c.size, c.ratio);
    EXPECT_EQ(font.pointSize(), c.points);
    EXPECT_EQ(font.family(), style::render::font::familyName());
    EXPECT_EQ(font.weight(), style::render::font::weight());
    EXPECT_FALSE(font.italic());
  }
  // After five calls the list is still as long as the style's own, so repeated calls do not pile
  // up substitutes.
  EXPECT_EQ(QFont::substitutes(style::render::font::familyName()).size(),
            style::render::font::substitutionFamiliesNames().size());
}

TEST(RenderHelpers, SvgSizesFollowTheRatioAndTheImagesOwnRatio) {
  MapRenderer::Settings settings;
  struct Case {
    float ratio;
    int side;
  };
  // 75 * 1.5 = 112.5 is rounded up to 113, unlike the font size, which is cut.
  for (const Case& c : {Case{1.0f, 75}, Case{2.0f, 150}, Case{1.5f, 113}}) {
    settings.pixelRatio = c.ratio;
    EXPECT_EQ(renderHelpers::toSvgSize(settings, 75), QSize(c.side, c.side)) << c.ratio;
  }
  QImage image(150, 151, QImage::Format_ARGB32);
  EXPECT_EQ(renderHelpers::fromSvgSize(image), QSize(150, 151));
  image.setDevicePixelRatio(2.0);
  // The way back divides by the image's own ratio: 151 / 2 = 75.5 becomes 76.
  EXPECT_EQ(renderHelpers::fromSvgSize(image), QSize(75, 76));
}

TEST(RenderHelpers, PixelsRoundHalvesAwayFromZero) {
  struct Case {
    float x, y;
    QPoint expected;
  };
  const Case cases[] = {{0.5f, -0.5f, {1, -1}},
                        {1.49f, 2.5f, {1, 3}},
                        {-1.5f, -2.49f, {-2, -2}},
                        {0.0f, 0.0f, {0, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(renderHelpers::toPixel(c.x, c.y), c.expected) << c.x << ", " << c.y;
    EXPECT_EQ(renderHelpers::toPixel(QPointF(c.x, c.y)), c.expected);
  }
}

TEST(RenderHelpers, ColourWithAlphaKeepsTheColour) {
  const QColor tinted = renderHelpers::colorWithAlpha(QColor(10, 20, 30), 0.35f);
  EXPECT_EQ(tinted.rgb(), QColor(10, 20, 30).rgb());
  // Allows one step of an 8-bit alpha channel.
  EXPECT_NEAR(tinted.alphaF(), 0.35, 1.0 / 255);
}

TEST(DecoratorHelpers, HighestCoordinateIsTheEasternmost) {
  const QGeoCoordinate a(47.0, 8.0), b(46.0, 8.5), c(48.0, 8.5), d(47.5, 7.0);
  // b and c share the longitude 8.5; the first one wins, although c lies further north.
  EXPECT_EQ(decoratorHelpers::findHighestCoordinate({a, b, c, d}), b);
  // An invalid coordinate is passed over even when it comes first.
  EXPECT_EQ(decoratorHelpers::findHighestCoordinate({QGeoCoordinate(), a, d}), a);
  EXPECT_FALSE(decoratorHelpers::findHighestCoordinate({}).isValid());
}

TEST(DecoratorHelpers, HighestPointHasTheSmallestY) {
  // y grows downwards on the image. Of the two points at y = 3 the first is kept.
  EXPECT_EQ(decoratorHelpers::findHighestPoint({{5, 9}, {1, 3}, {7, 3}, {2, 8}}), QPointF(1, 3));
  EXPECT_EQ(decoratorHelpers::findHighestPoint({}),
            QPointF(0.0, std::numeric_limits<double>::max()));
}

}  // namespace
