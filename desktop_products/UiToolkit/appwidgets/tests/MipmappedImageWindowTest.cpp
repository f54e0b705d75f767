// The mipmapped image on screen (xvfb): sampled by the colour shader under a
// shrinking transform with a perspective part, as the processing previews
// are, it draws what an Image with `mipmap: true` and `smooth: false` draws,
// from an image provider's source and from a file, and nothing once its
// source cannot be read. The images are checkerboards of single pixels,
// which a texture drawn without its mip levels would show as such.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QtQml>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

#include "UiToolkit/appwidgets/QmlRegistrator.h"
#include "UiToolkit/appwidgets/tests/TestImages.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "testing/WindowTesting.h"

namespace {

using desktop::testing::findItem;
using quick::app_widgets::testing::TestImages;

const QColor kBackground("#ff00ff");
// Where the Image and the mipmapped image are drawn, side by side.
const QRect kImageArea(0, 0, 100, 60);
constexpr int kMipmappedOffset = 100;

// Single pixels of `on` and `off`, `on` shading from block to block of 16.
QImage checkerboard(const QColor& on, const QColor& off) {
  QImage image(128, 64, QImage::Format_RGBA8888);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double shade = 0.4 + 0.6 * ((x / 16 + y / 16) % 4) / 3.0;
      image.setPixelColor(
          x, y,
          (x + y) % 2 == 0
              ? QColor::fromRgbF(on.redF() * shade, on.greenF() * shade, on.blueF() * shade)
              : off);
    }
  }
  return image;
}

int largestDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

bool isBackground(QRgb pixel) { return largestDifference(pixel, kBackground.rgb()) <= 2; }

struct Comparison {
  int drawn = 0;      // pixels the Image drew
  int worst = 0;      // the largest difference of the mipmapped image's from them
  int mipmapped = 0;  // pixels the mipmapped image drew
};

Comparison compare(const QImage& shot) {
  Comparison result;
  for (int y = kImageArea.top(); y <= kImageArea.bottom(); ++y) {
    for (int x = kImageArea.left(); x <= kImageArea.right(); ++x) {
      const QRgb image = shot.pixel(x, y);
      const QRgb mipmapped = shot.pixel(x + kMipmappedOffset, y);
      if (!isBackground(image)) ++result.drawn;
      if (!isBackground(mipmapped)) ++result.mipmapped;
      result.worst = std::max(result.worst, largestDifference(image, mipmapped));
    }
  }
  return result;
}

TEST(MipmappedImage, drawsAsAMipmappedImageDoes) {
  quick::app_widgets::QmlRegistrator().registerTypes();
  // The type the shader declares its colour map by, as the core registrator names it.
  qmlRegisterUncreatableType<ColorMapData>("com.velmora.Backend", 1, 0, "ColorMapData", QString());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath("second.png");
  ASSERT_TRUE(checkerboard(QColor(40, 220, 250), Qt::white).save(file));

  QQmlApplicationEngine engine;
  engine.addImageProvider("test", new TestImages({{"first", checkerboard(Qt::red, Qt::black)}}));
  QQuickWindow* window = desktop::testing::showQml(engine, R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import com.velmora.AppWidgets 1.0
      import "qrc:/appwidgets"
      Window {
        id: root
        property url shown: "image://test/first"
        readonly property matrix4x4 shrinking:
            Qt.matrix4x4(0.4, 0, 0, 0, 0, 0.4, 0, 0, 0, 0, 1, 0, 0.003, 0, 0, 1)
        width: 200; height: 60; visible: true; color: "#ff00ff"
        Item {
          x: 5; y: 5
          transform: Matrix4x4 { matrix: root.shrinking }
          Image {
            id: image
            visible: false
            source: root.shown
            cache: false
            mipmap: true
            smooth: false
          }
          ColorMapShader { anchors.fill: image; source: image }
        }
        Item {
          x: 105; y: 5
          transform: Matrix4x4 { matrix: root.shrinking }
          MipmappedImage {
            id: mipmapped
            objectName: "mipmapped"
            visible: false
            source: root.shown
          }
          ColorMapShader { anchors.fill: mipmapped; source: mipmapped }
        }
      })");
  ASSERT_NE(window, nullptr);
  QQuickItem* mipmapped = findItem(window->contentItem(), "mipmapped");
  ASSERT_NE(mipmapped, nullptr);
  EXPECT_EQ(mipmapped->size(), QSizeF(128, 64));

  for (const QUrl& source : {QUrl("image://test/first"), QUrl::fromLocalFile(file)}) {
    SCOPED_TRACE(source.toString().toStdString());
    window->setProperty("shown", source);
    const QImage shot = desktop::testing::grab(*window);
    const Comparison drawn = compare(shot);
    EXPECT_GT(drawn.drawn, 600);
    EXPECT_EQ(drawn.mipmapped, drawn.drawn);
    EXPECT_LE(drawn.worst, 3);
    if (source.isLocalFile()) desktop::testing::saveScreenshot("mipmapped-image", shot);
  }

  mipmapped->setProperty("source", QUrl("image://test/none"));
  EXPECT_EQ(mipmapped->width(), 0.0);
  EXPECT_EQ(compare(desktop::testing::grab(*window)).mipmapped, 0);
}

}  // namespace
