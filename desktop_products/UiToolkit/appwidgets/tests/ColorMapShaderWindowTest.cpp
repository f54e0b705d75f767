// The map layer's colour shader on screen (xvfb): a 256-step grey ramp
// coloured in each colour mode against the index library's 8-bit ramps,
// out-of-range pixels of a TRANSPARENT colour map and pixels less than 0.99
// opaque drawing nothing, and a ramp without a colour map in its own
// colours. The screenshot is kept in the build's "screenshots" folder.

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QtQml>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "Tillmark/agIndex/colorMap.h"
#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "UiToolkit/appwidgets/tests/LegendFixtures.h"
#include "UiToolkit/appwidgets/tests/TestImages.h"
#include "domain/core/entities/image/ColorLookup.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using quick::app_widgets::testing::TestImages;

constexpr int kRampHeight = 24;
constexpr int kOpaqueRows = 16;       // alpha 255
constexpr int kFaintRow = 17;         // alpha 250: below 0.99
constexpr int kAlmostOpaqueRow = 21;  // alpha 253: above 0.99
const QColor kBackground("#202020");

// Grey level i in column i.
QImage greyRamp() {
  QImage ramp(256, kRampHeight, QImage::Format_ARGB32);
  for (int y = 0; y < kRampHeight; ++y) {
    const int alpha = y < kOpaqueRows ? 255 : y < 20 ? 250 : 253;
    for (int x = 0; x < 256; ++x) ramp.setPixelColor(x, y, QColor(x, x, x, alpha));
  }
  return ramp;
}

// The index library's table colour at a lookup position.
QColor libraryColour(ColorMode mode, float position) {
  quarn::image::Histogram<float> positions;
  positions.min = 0.0;
  positions.max = 1.0;
  positions.buckets = {position};
  const auto colours =
      mode == ColorMode::GRAYSCALE
          ? quarn::agIndex::mapToGrayScale(positions)
          : quarn::agIndex::mapToColors(positions, static_cast<quarn::agIndex::ColorMap>(mode));
  return QColor(colours[0][0], colours[0][1], colours[0][2]);
}

bool outsideRangeMatters(const ColorMapData& colorMap) {
  return colorMap.outOfBoundsMode() == ColorMapOutOfBoundsMode::TRANSPARENT;
}

int largestDifference(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

TEST(ColorMapShader, colouringMatchesTheIndexLibrarysRamps) {
  quick::app_widgets::QmlRegistrator().registerTypes();
  // The type the shader declares its colour map by, as the core registrator names it.
  qmlRegisterUncreatableType<ColorMapData>("com.velmora.Backend", 1, 0, "ColorMapData", QString());
  struct Shown {
    const char* name;
    std::unique_ptr<ColorMapData> colorMap;
  };
  std::vector<Shown> shown;
  for (const auto& [name, mode] :
       std::vector<std::pair<const char*, ColorMode>>{{"GRAYSCALE", ColorMode::GRAYSCALE},
                                                      {"RED_GREEN", ColorMode::RED_GREEN},
                                                      {"GLOW", ColorMode::GLOW},
                                                      {"TURBO", ColorMode::TURBO},
                                                      {"RAINBOW", ColorMode::RAINBOW}}) {
    shown.push_back({name, legend::testing::colorMap(mode, ColorMapOutOfBoundsMode::SOLID, 0.0,
                                                     255.0, 0.0, 255.0)});
  }
  shown.push_back({"GLOW over 64 to 191, TRANSPARENT",
                   legend::testing::colorMap(ColorMode::GLOW, ColorMapOutOfBoundsMode::TRANSPARENT,
                                             64.0, 191.0, 0.0, 255.0)});
  shown.push_back({"no colour map", nullptr});

  // One grey level per raster bin, the raster spanning 0 to 255.
  const auto rasterHistogram =
      legend::testing::histogram(0.0, 255.0, std::vector<unsigned long>(256, 1));
  std::map<QString, QImage> images{{"ramp", greyRamp()}};
  std::vector<QImage> lookups;
  QVariantList colourMaps;
  for (std::size_t k = 0; k < shown.size(); ++k) {
    const ColorMapData* colorMap = shown[k].colorMap.get();
    lookups.push_back(colorMap == nullptr ? QImage()
                                          : helpers::histogram::generateColorConversionShaderImage(
                                                helpers::histogram::recomputeHistogram(
                                                    rasterHistogram, *colorMap)));
    images.emplace("lookup" + QString::number(k), lookups.back());
    colourMaps.append(QVariant::fromValue(static_cast<QObject*>(shown[k].colorMap.get())));
  }

  QQmlApplicationEngine engine;
  engine.addImageProvider("test", new TestImages(images));
  engine.rootContext()->setContextProperty("shownColourMaps", colourMaps);
  engine.loadData(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import "qrc:/appwidgets"
      Window {
        width: 276; height: 10 + shownColourMaps.length * 34; visible: true; color: "#202020"
        Image { id: ramp; source: "image://test/ramp"; smooth: false; visible: false }
        Column {
          x: 10; y: 10; spacing: 10
          Repeater {
            model: shownColourMaps
            ColorMapShader {
              width: 256; height: 24
              source: ramp
              colorMap: modelData
              lookupSource: modelData ? "image://test/lookup" + index : ""
            }
          }
        }
      })");
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  ASSERT_TRUE(window != nullptr && QTest::qWaitForWindowExposed(window));
  QTest::qWait(100);  // the images load
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("colour-shader-ramps", shot).isEmpty());

  for (std::size_t k = 0; k < shown.size(); ++k) {
    SCOPED_TRACE(shown[k].name);
    const int top = 10 + int(k) * 34;
    const ColorMapData* colorMap = shown[k].colorMap.get();
    int worst = 0;
    for (int level = 0; level < 256; ++level) {
      SCOPED_TRACE(level);
      const int x = 10 + level;
      const QColor drawn = shot.pixelColor(x, top + 8);
      if (colorMap == nullptr) {
        EXPECT_EQ(drawn, QColor(level, level, level));
        continue;
      }
      EXPECT_EQ(shot.pixelColor(x, top + kFaintRow), kBackground);
      const bool outside = outsideRangeMatters(*colorMap) && (level < 64 || level > 191);
      if (outside) {
        EXPECT_EQ(drawn, kBackground);
        EXPECT_EQ(shot.pixelColor(x, top + kAlmostOpaqueRow), kBackground);
        continue;
      }
      // The position the shader reads: row `level` of the lookup image.
      const float position = float(qRed(lookups[k].pixel(0, level))) / 255.0f;
      const QColor expected = libraryColour(colorMap->mode(), position);
      worst = std::max(worst, largestDifference(drawn, expected));
      EXPECT_LE(largestDifference(drawn, expected), 2)
          << expected.name().toStdString() << " " << drawn.name().toStdString();
      // Premultiplied, the grey levels at the ends of the user range may fall
      // out of it.
      const bool atRangeEnd = outsideRangeMatters(*colorMap) && (level == 64 || level == 191);
      if (largestDifference(expected, kBackground) > 16 && !atRangeEnd) {
        EXPECT_NE(shot.pixelColor(x, top + kAlmostOpaqueRow), kBackground);
      }
    }
    RecordProperty(shown[k].name, worst);
  }
}

}  // namespace
