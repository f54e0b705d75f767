// The style's fonts on a real display (xvfb): loading the application's font
// folder, the family names the QML theme asks for, and Japanese, Chinese and
// Korean labels in a QML window.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "UiToolkit/theme/Fonts.h"
#include "UiToolkit/theme/Style.h"
#include "domain/core/ApplicationPaths.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

using quarn::log::LogLevel;

// Whether the application's fonts hold `family`.
bool applicationFontsHold(const QString& family) {
  // Font ids are handed out from 0 upwards and an id not in use gives an empty list, so the fonts
  // are found by trying ids below 1000.
  for (int id = 0; id < 1000; ++id) {
    if (QFontDatabase::applicationFontFamilies(id).contains(family)) return true;
  }
  return false;
}

// Pixels brighter than mid grey: the ink of light text on a dark ground.
int ink(const QImage& image) {
  // The ground #212121 has grey 33 and is not counted, white has 255 and is; the blended pixels at
  // a glyph's edge count once they pass 128.
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) > 128 ? 1 : 0;
  }
  return count;
}

// Paints the reference images for the label test: ground, text colour and the 32 pixel size match
// the QML scene there, so that ink() of both can be compared. The font comes by value, so setting
// its size leaves the caller's alone.
QImage painted(const QString& text, QFont font, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(QColor("#212121"));
  QPainter painter(&image);
  font.setPixelSize(32);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, text);
  return image;
}

TEST(Fonts, theApplicationFolderLoadsAndTheStyleNamesFindItsFamilies) {
  const QString folder = application::paths::fontsResourcesFolder();
  // appendFontsDatabase() answers true for a missing folder, so a known file is checked first;
  // otherwise a wrong path would show up only later.
  ASSERT_TRUE(QFile::exists(folder + "/Roboto-Light.ttf")) << folder.toStdString();
  // Captures from WARNING up, so the empty log below rules out warnings as well as refused files.
  quarn::testing::LogCapture log(LogLevel::WARNING);
  EXPECT_TRUE(style::appendFontsDatabase(folder));
  EXPECT_TRUE(log.lines().empty());
  struct Case {
    const char* styleName;
    const char* family;
  };
  const Case cases[] = {{"Roboto-Light", "Roboto"},
                        {"Roboto-Regular", "Roboto"},
                        {"Roboto-Bold", "Roboto"},
                        {"Noto Sans JP", "Noto Sans CJK JP"},
                        {"Noto Sans SC", "Noto Sans CJK SC"},
                        {"Noto Sans KR", "Noto Sans CJK KR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.styleName);
    // Asks the application's own fonts, because QFontInfo below would be just as content with a
    // copy installed on the system.
    EXPECT_TRUE(applicationFontsHold(c.family));
    // QFontInfo reports the family actually chosen, not the one requested, so this shows that the
    // substitution is in effect.
    EXPECT_EQ(QFontInfo(QFont(c.styleName)).family(), QString(c.family));
  }
  // The way painting code outside QML builds its font: family name first, then the weight, since
  // "Roboto-Light" resolves to plain "Roboto".
  QFont light(style::render::font::familyName());
  light.setWeight(style::render::font::weight());
  EXPECT_EQ(QFontInfo(light).family(), "Roboto");
}

TEST(Fonts, aRefusedFileIsLoggedAndTheOthersStillLoad) {
  QTemporaryDir folder;
  // Two files that are not fonts, and a font in a subfolder: whatever order
  // the folder lists them in, both are refused and the font is loaded.
  for (const char* name : {"/a-licence.txt", "/b-readme.txt"}) {
    QFile text(folder.path() + name);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a font\n");
  }
  ASSERT_TRUE(QDir(folder.path()).mkpath("sub"));
  // The only real font sits one level down, so finding its family afterwards also proves that
  // subfolders are searched.
  ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Regular.ttf",
                          folder.path() + "/sub/z.ttf"));
  quarn::testing::LogCapture log(LogLevel::ERROR);
  EXPECT_FALSE(style::appendFontsDatabase(folder.path()));
  // Two errors in total and one for each text file: neither is logged twice, and the font file is
  // not logged at all.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Failed to add font from file: "), 2U);
  EXPECT_EQ(log.count(LogLevel::ERROR, "a-licence.txt"), 1U);
  EXPECT_EQ(log.count(LogLevel::ERROR, "b-readme.txt"), 1U);
  EXPECT_TRUE(applicationFontsHold("Roboto Condensed"));
}

TEST(Fonts, anEmptyOrMissingFolderLoadsNothing) {
  QTemporaryDir empty;
  EXPECT_TRUE(style::appendFontsDatabase(empty.path()));
  // The directory iterator has no entries for a path that does not exist, so the loop is skipped
  // and the result stays true.
  EXPECT_TRUE(style::appendFontsDatabase(empty.path() + "/missing"));
}

// The labels show Noto's glyphs, not the empty boxes of a font without them:
// their ink is close to that of the same text painted in Noto, and far from
// the boxes.
TEST(Fonts, cjkLabelsInAQmlWindowShowNotoGlyphs) {
  // Loaded here as well, so that the test does not depend on another one having run first.
  ASSERT_TRUE(style::appendFontsDatabase(application::paths::fontsResourcesFolder()));
  // Must come before loadData(), since the scene imports com.velmora.Style.
  style::registerQmlTypes();
  QQmlApplicationEngine engine;
  engine.loadData(R"(
    import QtQuick 2.15
    import QtQuick.Window 2.15
    import com.velmora.Style 1.0
    Window {
      width: 360; height: 200; visible: true; color: "#212121"
      StyleFonts { id: fonts }
      Column {
        x: 8; y: 8; spacing: 12
        Repeater {
          model: ["日本語の地図", "中文地图", "한국어 지도"]
          Text {
            objectName: "label" + index
            text: modelData
            color: "white"
            font.family: fonts.regularFamilies
            font.pixelSize: 32
            renderType: Text.NativeRendering
          }
        }
      }
    })");
  // A scene that fails to load leaves no root object, so an error in the QML or its imports stops
  // the test here.
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  ASSERT_NE(window, nullptr);
  // The window has to be on the display before its picture is taken.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QImage shot = desktop::testing::grab(*window);
  EXPECT_FALSE(desktop::testing::saveScreenshot("cjk-labels", shot).isEmpty());

  const char* labels[] = {"日本語の地図", "中文地图", "한국어 지도"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    QQuickItem* label =
        desktop::testing::findItem(window->contentItem(), QStringLiteral("label%1").arg(i));
    ASSERT_NE(label, nullptr);
    // The label sits inside the column, so its box is mapped to scene coordinates; the copy below
    // uses these as pixel positions in the screenshot.
    const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    const QImage shown = shot.copy(box.toRect());
    const QString text = QString::fromUtf8(labels[i]);
    // The Japanese family serves as reference for all three labels, as the Noto CJK families each
    // cover Chinese characters, kana and Hangul. Regional shapes may differ a little, which a
    // comparison of ink amounts tolerates.
    const int noto = ink(painted(text, QFont("Noto Sans CJK JP"), shown.size()));
    QFont boxes("Roboto");
    // Without this Qt would fetch the glyphs Roboto lacks from another font, and the sample would
    // show real characters instead of boxes.
    boxes.setStyleStrategy(QFont::NoFontMerging);
    const int empty = ink(painted(text, boxes, shown.size()));
    const int inQml = ink(shown);
    // With 1000 for Noto and 400 for the boxes, a label of 900 passes: it is 100 away from the
    // first and 500 from the second.
    EXPECT_LT(std::abs(inQml - noto), std::abs(inQml - empty))
        << inQml << " " << noto << " " << empty;
    // Being nearer to Noto is not enough when both are far off. With 1000 for Noto and 200 for the
    // boxes, a label of 5000 would pass the check above (4000 against 4800), but not the limits of
    // 500 and 2000 here.
    EXPECT_GT(inQml, noto / 2);
    EXPECT_LT(inQml, noto * 2);
  }
}

// The style's types as the QML theme reads them.
TEST(Fonts, qmlReadsTheStyleTypes) {
  // The types are registered before the engine loads the scene that imports them; no window is
  // needed, as the root is a plain QtObject.
  style::registerQmlTypes();
  QQmlApplicationEngine engine;
  engine.loadData(R"(
    import QtQuick 2.15
    import com.velmora.Style 1.0
    QtObject {
      property var palette: DarkPalette {}
      property var annotation: StyleAnnotation {}
      property var boundary: StyleBoundary {}
      property var fonts: StyleFonts {}
      property color primary: palette.primaryBlue
      property int colours: annotation.colorList.length
      property string blue: annotation.colorObjectsList[1].colorNameTitleCase
      property color blueColour: annotation.colorObjectsList[1].color
      property color boundaryColour: boundary.color
      property string bold: fonts.boldFamilies
    })");
  // One root object means that the import and all four types resolved.
  ASSERT_EQ(engine.rootObjects().size(), 1);
  const QObject* values = engine.rootObjects().first();
  EXPECT_EQ(values->property("primary").value<QColor>(), QColor("#0091EA"));
  // The length is read in QML, so this also shows that the colour list arrives there as an array.
  EXPECT_EQ(values->property("colours").toInt(), 5);
  // Index 1 is BLUE, and with no translator installed its name is the source text.
  EXPECT_EQ(values->property("blue").toString(), "Blue");
  EXPECT_EQ(values->property("blueColour").value<QColor>(), QColor("#40c4ff"));
  EXPECT_EQ(values->property("boundaryColour").value<QColor>(), QColor("#FB40F4"));
  // Compared with the C++ getter, so the test checks the property's wiring; the text itself is
  // checked in StyleTest.cpp.
  EXPECT_EQ(values->property("bold").toString(), style::Fonts::getBoldFamilies());
}

}  // namespace
