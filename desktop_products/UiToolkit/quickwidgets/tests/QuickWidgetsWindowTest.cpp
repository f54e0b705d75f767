// The painted widgets on screen, registered as the application registers
// them: frames from grabWindow against QPainter references and against the
// pixels where the shapes must and must not be.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "UiToolkit/quickwidgets/OstMapLine.h"
#include "UiToolkit/quickwidgets/OstNumberField.h"
#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "testing/QtPrinters.h"
#include "testing/WindowTesting.h"

namespace {

// The application's surface format, set before any window exists.
const bool kCoreProfile = desktop::testing::useApplicationSurfaceFormat();

// Half of this, 320 by 240, is where show puts the "centre" item. Tests that want plain window
// coordinates shift their content back by -320 and -240.
const QSize kWindow(640, 480);
// Shared by the QML windows and the QPainter references, so a pixel of this colour counts as not
// drawn on in both.
const QColor kBackground(232, 232, 232);

// Compares each channel on its own and ignores alpha; the tolerance is inclusive. With the default
// of 3, a channel of 229 still matches 232 and 228 does not.
bool near(QRgb a, const QColor& b, int tolerance = 3) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

class QuickWidgetsWindowTest : public ::testing::Test {
 protected:
  // The number field test expects "." as the decimal separator and "," between groups, so the
  // locale is fixed before any field is created.
  static void SetUpTestSuite() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    quick::widgets::QmlRegistrator().registerTypes();
  }

  // A window holding `content`; an Item at the window's centre named
  // "centre" plays the map centre that map lines are placed on.
  bool show(const QString& content) {
    // The size is filled in first, then the colour and the content in one step, so that a percent
    // sign followed by a digit inside the content is left alone.
    engine.loadData(QStringLiteral(R"(
        import QtQuick 2.15
        import QtQuick.Window 2.15
        import com.velmora.Widgets 1.0
        import "qrc:/OstWidgets" as Ost
        Window {
          width: %1; height: %2; visible: true; color: "%3"
          Item {
            objectName: "centre"
            x: %1 / 2; y: %2 / 2
            %4
          }
        })")
                        .arg(kWindow.width())
                        .arg(kWindow.height())
                        .arg(kBackground.name(), content)
                        .toUtf8());
    if (engine.rootObjects().isEmpty()) return false;
    // A test may call show several times. The engine keeps the earlier windows, and the newest
    // root object is the last one. The engine owns it, so the pointer must not be deleted here.
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
    return window != nullptr && QTest::qWaitForWindowExposed(window);
  }

  // The wait runs the event loop, which lets property changes settle and a frame be drawn before
  // the grab. Tests read the image at window coordinates, which match only at one image pixel per
  // window unit.
  QImage frame(const QString& name) {
    QTest::qWait(100);
    QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    desktop::testing::saveScreenshot(name, image);
    return image;
  }

  // Searches the current window only, so the same object name in an earlier window does no harm.
  // An item of another type gives nullptr.
  template <typename T>
  T* item(const QString& name) {
    return qobject_cast<T*>(desktop::testing::findItem(window->contentItem(), name));
  }

  // Same size, format and background as a frame, so the two can be compared pixel by pixel. The
  // painter works in window coordinates; callers add the centre to map line points themselves.
  QImage reference(const std::function<void(QPainter&)>& draw) {
    QImage image(kWindow, QImage::Format_RGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    draw(painter);
    return image;
  }

  // Pixels of `shown` that differ from `expected`; -1 when one of them lies
  // farther than a pixel from the reference's drawing (more than a pixel
  // flipped at the edge of the same line).
  static int differingPixels(const QImage& shown, const QImage& expected, int tolerance) {
    // Both images must have the same size, since the loops follow the first and read the second at
    // the same place.
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (near(shown.pixel(x, y), QColor(expected.pixel(x, y)), tolerance)) continue;
        ++count;
        // Looks at the pixel and its eight neighbours in the reference. The pixel itself is
        // included, so a gap where the reference has the line counts as a flip, while paint two
        // pixels away from it gives -1. Neighbours outside the image are skipped before they are
        // read.
        bool besideTheLine = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            besideTheLine |= expected.rect().contains(p) && !near(expected.pixel(p), kBackground);
          }
        }
        if (!besideTheLine) return -1;
      }
    }
    return count;
  }

  // Counts what differs from the background by more than the default tolerance, so the faintest
  // antialiased edge pixels are left out.
  static int coloured(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += near(image.pixel(x, y), kBackground) ? 0 : 1;
    }
    return count;
  }

  // Made anew for each test; the windows loaded through it go when it is destroyed.
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
};

// 10,000-pixel segments crossing the view are cut to it, yet show the pixels
// of the whole segment drawn by QPainter.
TEST_F(QuickWidgetsWindowTest, longSegmentsShowTheUnclippedPixels) {
  struct Case {
    const char* name;
    QPointF from, to;  // from the centre
    bool antialiasing;
    // Per colour channel, as in near. Zero asks for exact colours; the antialiased line is allowed
    // slightly different blends at its edges.
    int tolerance;
  };
  const Case cases[] = {
      {"map_line_steep", {-1800, -4800}, {1700, 4700}, false, 0},
      {"map_line_shallow", {-5000, -900}, {5000, 1300}, false, 0},
      {"map_line_antialiased", {-4900, 1500}, {4800, -1400}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's numbers are filled in here, before show adds its own. The item sits at the
    // window's centre, so the path counts from there: (1700, 4700) is window pixel (2020, 4940).
    ASSERT_TRUE(show(QStringLiteral(R"(
        OstMapLine {
          objectName: "line"
          width: %1; height: %2
          lineColor: "#1f4e9c"; lineWidth: 3; capStyle: Qt.FlatCap
          antialiasing: %3
          path: [Qt.point(%4, %5), Qt.point(%6, %7)]
        })")
                         .arg(kWindow.width())
                         .arg(kWindow.height())
                         .arg(c.antialiasing ? "true" : "false")
                         .arg(c.from.x())
                         .arg(c.from.y())
                         .arg(c.to.x())
                         .arg(c.to.y())));
    auto* line = item<OstMapLine>("line");
    ASSERT_NE(line, nullptr);
    // Makes sure the case is a long one: the steep line spans 3500 by 9500, which is about 10,124.
    ASSERT_GT(QLineF(c.from, c.to).length(), 9999.0);
    const QLineF drawn = line->drawingPath(true).first();
    // A 640 by 480 view has a diagonal of exactly 800, and no straight line inside it can be
    // longer.
    EXPECT_LT(drawn.length(), 800.0);  // cut to the view's diagonal
    const QImage shown = frame(c.name);
    const QPointF centre(kWindow.width() / 2.0, kWindow.height() / 2.0);
    // Draws the whole segment with the item's own pen, so that only the cutting can make a
    // difference between the two pictures.
    const QImage expected = reference([&](QPainter& painter) {
      painter.setRenderHint(QPainter::Antialiasing, c.antialiasing);
      painter.setPen(line->pen());
      painter.drawLine(QLineF(c.from + centre, c.to + centre));
    });
    const int linePixels = coloured(expected);
    // Guards against a reference that is nearly empty, with which the comparison would say little.
    // The steep line covers about 3 pixels in each of 480 rows, some 1,500 in all.
    EXPECT_GT(linePixels, 1000);
    // the cut segment's ends round a little differently: a few edge pixels
    // flip where the line steps
    const int differing = differingPixels(shown, expected, c.tolerance);
    // A stray pixel away from the line comes back as -1 and fails here, whatever the count would
    // have been.
    EXPECT_GE(differing, 0);
    // One per cent of the line's pixels may flip, so about 15 for a line of 1,500.
    EXPECT_LE(differing, linePixels / 100);
  }
}

// Bubbles placed at known corners; pixels checked well inside and outside
// their shapes (edges are antialiased).
TEST_F(QuickWidgetsWindowTest, speechBubbleShapes) {
  // The outer item undoes the centring of show, so the x and y of each bubble are window pixels
  // and its probes can be written as corner plus offset.
  ASSERT_TRUE(show(QStringLiteral(R"(
      Item {
        x: -320; y: -240
        OstSpeechBubble {
          x: 20; y: 20; width: contentWidth; height: contentHeight
          color: "#d03030"; triangleOffset: 60
        }
        OstSpeechBubble {
          x: 200; y: 20; width: contentWidth; height: contentHeight
          color: "#3050d0"; borderColor: "black"; borderWidth: 3; radius: 12
          trianglePosition: OstSpeechBubble.LEFT; triangleOffset: 30
        }
        OstSpeechBubble {
          x: 400; y: 20; width: contentWidth; height: contentHeight
          color: "#30a030"; radius: 20; trianglePosition: OstSpeechBubble.NONE
        }
        OstSpeechBubble {
          x: 20; y: 160; width: contentWidth; height: contentHeight
          color: "#d0a030"; bubbleWidth: 200; bubbleHeight: 80
          triangleWidth: 40; triangleHeight: 20; triangleOffset: 100
        }
      })")));
  const QImage shown = frame("speech_bubbles");
  struct Probe {
    const char* what;
    QPoint at;  // window pixel
    QColor colour;
  };
  const QColor red(0xd0, 0x30, 0x30), blue(0x30, 0x50, 0xd0), green(0x30, 0xa0, 0x30),
      orange(0xd0, 0xa0, 0x30);
  // The body is 120 by 60 unless set, so y offset 63 is inside the pointer, 3 below the body. The
  // pointer on the left moves the body by 6, which puts x offset 8 in the 3 pixel border. With
  // radius 20, offset (2, 2) is about 25 from the arc's centre and so outside. The large pointer,
  // 40 wide and 20 high, is only about 10 wide at 15 below the body, so 15 to the side misses it.
  const Probe probes[] = {
      {"plain body", {20 + 60, 20 + 30}, red},
      {"square corner", {20 + 1, 20 + 1}, red},
      {"square right corner", {20 + 118, 20 + 58}, red},
      {"pointer under the body", {20 + 60, 20 + 63}, red},
      {"beside the pointer", {20 + 45, 20 + 64}, kBackground},
      {"below the pointer's tip", {20 + 60, 20 + 68}, kBackground},
      {"right of the plain body", {20 + 122, 20 + 30}, kBackground},
      {"bordered body", {200 + 60, 20 + 30}, blue},
      {"left border, 8 px in", {200 + 8, 20 + 48}, Qt::black},
      {"right border, 1 px in", {200 + 126 - 2, 20 + 20}, Qt::black},
      {"top border, 2 px in", {200 + 60, 20 + 2}, Qt::black},
      {"rounded top-left corner", {200 + 9, 20 + 3}, kBackground},
      {"left pointer", {200 + 5, 20 + 30}, blue},
      {"above the left pointer", {200 + 2, 20 + 14}, kBackground},
      {"no pointer below", {400 + 60, 20 + 64}, kBackground},
      {"rounded body", {400 + 60, 20 + 30}, green},
      {"rounded corner", {400 + 2, 20 + 2}, kBackground},
      {"large pointer", {20 + 100, 160 + 80 + 15}, orange},
      {"large pointer's side", {20 + 100 - 15, 160 + 80 + 15}, kBackground},
  };
  for (const Probe& p : probes) {
    // Does not stop at the first mismatch, so one run lists each wrong probe with the colour found
    // there.
    EXPECT_TRUE(near(shown.pixel(p.at), p.colour, 12))
        << p.what << ": " << QColor(shown.pixel(p.at)).name().toStdString();
  }
}

// The component's content area sits on the bubble's body, beside the pointer.
TEST_F(QuickWidgetsWindowTest, speechBubbleComponentCentresItsContent) {
  // The white rectangle fills its parent, so its place in the frame shows which area the component
  // gives to its children.
  ASSERT_TRUE(show(QStringLiteral(R"(
      Item {
        x: -320; y: -240
        Ost.OstSpeechBubble {
          x: 20; y: 20; bubbleWidth: 160; bubbleHeight: 50; color: "#3050d0"
          Rectangle { anchors.fill: parent; anchors.margins: 10; color: "white" }
        }
        Ost.OstSpeechBubble {
          x: 300; y: 20; bubbleWidth: 160; bubbleHeight: 50; color: "#3050d0"
          trianglePosition: OstSpeechBubble.LEFT
          Rectangle { anchors.fill: parent; anchors.margins: 10; color: "white" }
        }
      })")));
  const QImage shown = frame("speech_bubble_component");
  const QColor blue(0x30, 0x50, 0xd0);
  struct Probe {
    const char* what;
    QPoint at;
    QColor colour;
  };
  // A body of 160 by 50 with margins of 10 leaves white from 10 to 150 across and 10 to 40 down;
  // 11, 148 and 38 lie just inside. The body of the left bubble starts 6 further right. No
  // triangleOffset is given, so the pointers are expected at the middle of their side, at 80 and
  // at 25.
  const Probe probes[] = {
      {"content, top left", {20 + 11, 20 + 11}, Qt::white},
      {"content, bottom right", {20 + 148, 20 + 38}, Qt::white},
      {"margin above the content", {20 + 80, 20 + 5}, blue},
      {"margin below the content", {20 + 80, 20 + 45}, blue},
      {"pointer centred under the body", {20 + 80, 20 + 53}, blue},
      {"beside the pointer", {20 + 65, 20 + 54}, kBackground},
      {"left: content beside the pointer", {300 + 6 + 11, 20 + 11}, Qt::white},
      {"left: content's right end", {300 + 6 + 148, 20 + 38}, Qt::white},
      {"left: margin right of the content", {300 + 6 + 155, 20 + 25}, blue},
      {"left: pointer centred on the side", {300 + 3, 20 + 25}, blue},
      {"left: above the pointer", {300 + 2, 20 + 10}, kBackground},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(near(shown.pixel(p.at), p.colour, 12))
        << p.what << ": " << QColor(shown.pixel(p.at)).name().toStdString();
  }
}

// Typing, stepping with the keys and an unusable text, as a user does.
TEST_F(QuickWidgetsWindowTest, numberFieldComponentTakesTypedAndSteppedValues) {
  ASSERT_TRUE(show(QStringLiteral(R"(
      Ost.OstNumberField {
        objectName: "number"
        x: -300; y: -220; width: 220; height: 44
        maxDecimals: 2; from: 0; to: 100; stepSize: 0.5; value: 3; units: "m"
      })")));
  auto* number = item<OstNumberField>("number");
  ASSERT_NE(number, nullptr);
  // The component is the number item; typing goes to the text field inside it, which it hands out
  // as a property.
  auto* field = number->property("textField").value<QQuickItem*>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->property("text").toString(), "3");
  EXPECT_EQ(number->minValue(), 0.0);
  EXPECT_EQ(number->maxValue(), 100.0);
  // Key clicks are sent to the window, which passes them to the item with active focus.
  field->forceActiveFocus();
  // Clears the field and types one character at a time, so the value follows each intermediate
  // text. That is why "500" leaves 50 behind: "5" and "50" were accepted on the way.
  const auto retype = [&](const char* text) {
    QMetaObject::invokeMethod(field, "selectAll");
    QTest::keyClick(window, Qt::Key_Backspace);
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window, *c);
  };
  struct Step {
    const char* typed;  // null: press the key
    Qt::Key key;
    const char* shown;
    double value;
    bool error;
  };
  // The steps build on each other and must keep their order. Up adds 0.5 to the 12.34 typed before
  // it, and the Up after "500" starts from that text, giving 500.5, which is cut to the maximum of
  // 100. For "1,000.5" the value stays at the 1 typed before the comma.
  const Step steps[] = {
      {"12.345", Qt::Key_unknown, "12.34", 12.34, false},  // the third decimal is cut
      {nullptr, Qt::Key_Up, "12.84", 12.84, false},
      {nullptr, Qt::Key_Down, "12.34", 12.34, false},
      {"500", Qt::Key_unknown, "500", 50, true},  // "50" was the last usable text
      {nullptr, Qt::Key_Up, "100.0", 100, false},  // stepped from the text, clamped
      {"1,000.5", Qt::Key_unknown, "1,000.5", 1, true},  // group separators are refused
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed ? step.typed : "key");
    if (step.typed) {
      retype(step.typed);
    } else {
      QTest::keyClick(window, step.key);
    }
    QTest::qWait(20);
    // Text and value are checked apart because they differ on an error: the text stays as typed
    // while the value keeps the last usable number.
    EXPECT_EQ(field->property("text").toString(), step.shown);
    // Allows for rounding in the last bits, as 12.34 and 0.5 steps from it have no exact binary
    // form.
    EXPECT_DOUBLE_EQ(number->value(), step.value);
    EXPECT_EQ(number->property("hasError").toBool(), step.error);
    if (step.error) frame("number_field_error");
  }
  QTest::keyClick(window, Qt::Key_Return);
  frame("number_field");
}

// The map line components in a QtLocation map: the line lies where the
// caller's conversion puts its coordinates, follows a pan, and the dashed
// line draws dashes and stays open.
TEST_F(QuickWidgetsWindowTest, mapPolylineComponentsFollowTheMap) {
  // Does not use show, because the map has to fill the window and the root needs the map alias and
  // the place function that the test calls.
  engine.loadData(QStringLiteral(R"(
      import QtQuick 2.15
      import QtQuick.Window 2.15
      import QtLocation 5.15
      import QtPositioning 5.15
      import "qrc:/OstWidgets" as Ost
      Window {
        width: %1; height: %2; visible: true; color: "%3"
        property alias map: map
        // once the map has its size
        function place() {
          solid.geoPath = [map.toCoordinate(Qt.point(100, 100), false),
                           map.toCoordinate(Qt.point(540, 380), false)]
          dashed.geoPath = [map.toCoordinate(Qt.point(60, 300), false),
                            map.toCoordinate(Qt.point(260, 300), false),
                            map.toCoordinate(Qt.point(60, 440), false)]
        }
        Map {
          id: map
          anchors.fill: parent
          plugin: Plugin { name: "itemsoverlay" }
          color: "%3"
          center: QtPositioning.coordinate(47.45, 8.68)
          zoomLevel: 14
          copyrightsVisible: false
          Ost.OstMapPolyline {
            map: map; lineColor: "#c02020"; lineWidth: 4
            toPixel: function(c) { return map.fromCoordinate(c, false) }
            id: solid
          }
          Ost.OstDashedMapPolyline {
            map: map; lineColor: "#2040c0"; lineWidth: 2
            toPixel: function(c) { return map.fromCoordinate(c, false) }
            id: dashed
          }
        }
      })")
                      .arg(kWindow.width())
                      .arg(kWindow.height())
                      .arg(kBackground.name())
                      .toUtf8());
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  window = qobject_cast<QQuickWindow*>(engine.rootObjects().last());
  ASSERT_TRUE(window != nullptr && QTest::qWaitForWindowExposed(window));
  // Called only once the window is exposed, since turning pixels into coordinates depends on the
  // map's size. The lines turn the coordinates back through toPixel, so they must land on the
  // pixels written in place.
  QMetaObject::invokeMethod(window, "place");
  const QColor red(0xc0, 0x20, 0x20);
  const QColor blue(0x20, 0x40, 0xc0);
  const QImage shown = frame("map_polylines");
  // The red line runs from (100, 100) to (540, 380): (320, 240) is its middle and (210, 170) a
  // quarter of the way. (320, 200) is 40 above it, far outside a width of 4.
  EXPECT_TRUE(near(shown.pixel(320, 240), red, 12));
  EXPECT_TRUE(near(shown.pixel(210, 170), red, 12));
  EXPECT_TRUE(near(shown.pixel(320, 200), kBackground));
  // dashes along the bottom edge, and no edge back to the start
  int dashPixels = 0;
  int gapPixels = 0;
  // Walks along the first leg, from (60, 300) to (260, 300), leaving out 10 pixels at each end. A
  // solid line would fail the gap count and a missing one the dash count. The wide tolerance takes
  // in blended pixels.
  for (int x = 70; x < 250; ++x) {
    const QRgb pixel = shown.pixel(x, 300);
    dashPixels += near(pixel, blue, 40) ? 1 : 0;
    gapPixels += near(pixel, kBackground, 40) ? 1 : 0;
  }
  EXPECT_GT(dashPixels, 40);
  EXPECT_GT(gapPixels, 40);
  int closing = 0;
  // A closing edge would run along x = 60 between y = 440 and y = 300. The rows next to both ends
  // are left out, because the line's own legs reach x = 60 there.
  for (int y = 305; y < 435; ++y) closing += near(shown.pixel(60, y), blue, 60) ? 1 : 0;
  EXPECT_LT(closing, 5);

  auto* map = window->property("map").value<QQuickItem*>();
  ASSERT_NE(map, nullptr);
  // Panning the view 50 to the right moves its content 50 to the left, so the middle of the red
  // line goes from x = 320 to 270.
  QMetaObject::invokeMethod(map, "pan", Q_ARG(int, 50), Q_ARG(int, 0));
  const QImage panned = frame("map_polylines_panned");
  EXPECT_TRUE(near(panned.pixel(270, 240), red, 12));
  EXPECT_TRUE(near(panned.pixel(320, 240), kBackground));
}

// What the user picks in a dialog, as its own file view hands it over.
void choose(QObject* dialog, const QString& path) {
  // Drops what an earlier choice left selected, so that the path is the only one accepted.
  QMetaObject::invokeMethod(dialog, "clearSelection");
  bool added = false;
  QMetaObject::invokeMethod(dialog, "addSelection", Q_RETURN_ARG(bool, added),
                            Q_ARG(QUrl, QUrl::fromLocalFile(path)));
  // Leaves only this function, before the dialog is accepted; the calling test goes on with its
  // own checks.
  ASSERT_TRUE(added) << path.toStdString();
  QMetaObject::invokeMethod(dialog, "accept");
}

TEST_F(QuickWidgetsWindowTest, fileDialogsOpenWhereTheLastOfTheirKindChose) {
  QTemporaryDir first, second;
  ASSERT_TRUE(first.isValid() && second.isValid());
  // Gives the chosen file a folder of its own, so that remembering it can be told from remembering
  // the folder picked earlier.
  ASSERT_TRUE(QDir(second.path()).mkdir("reports"));
  const QString report = second.filePath("reports/survey.pdf");
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The QtObject stands in for the settings. The two export dialogs name no folderSetting and are
  // expected to use lastExportPath, while the import dialog names its own property.
  ASSERT_TRUE(show(R"(
      QtObject {
        id: folders
        objectName: "folders"
        property url lastExportPath
        property url lastFileImportPath
      }
      Ost.OstFolderMemoryFileDialog { objectName: "exportFolder"; settings: folders; selectFolder: true }
      Ost.OstFolderMemoryFileDialog { objectName: "exportFile"; settings: folders; selectExisting: false }
      Ost.OstFolderMemoryFileDialog {
        objectName: "importFiles"; settings: folders; folderSetting: "lastFileImportPath"
        selectMultiple: true
      })"));
  QObject* root = engine.rootObjects().last();
  QObject* folders = root->findChild<QObject*>("folders");
  QObject* exportFolder = root->findChild<QObject*>("exportFolder");
  QObject* exportFile = root->findChild<QObject*>("exportFile");
  QObject* importFiles = root->findChild<QObject*>("importFiles");
  ASSERT_TRUE(folders && exportFolder && exportFile && importFiles);
  const auto url = [](const QString& path) { return QUrl::fromLocalFile(path); };
  // Both kinds start from the same folder, so a later difference can come only from a choice.
  folders->setProperty("lastExportPath", url(first.path()));
  folders->setProperty("lastFileImportPath", url(first.path()));

  // A chosen folder is where the next export dialog opens.
  QMetaObject::invokeMethod(exportFolder, "open");
  EXPECT_EQ(exportFolder->property("folder").toUrl(), url(first.path()));
  choose(exportFolder, second.path());
  EXPECT_EQ(folders->property("lastExportPath").toUrl(), url(second.path()));
  QMetaObject::invokeMethod(exportFile, "open");
  EXPECT_EQ(exportFile->property("folder").toUrl(), url(second.path()));

  // A chosen file leaves its folder; the import folder is a kind of its own.
  choose(exportFile, report);
  EXPECT_EQ(folders->property("lastExportPath").toUrl(), url(second.filePath("reports")));
  EXPECT_EQ(folders->property("lastFileImportPath").toUrl(), url(first.path()));
  QMetaObject::invokeMethod(importFiles, "open");
  EXPECT_EQ(importFiles->property("folder").toUrl(), url(first.path()));
  choose(importFiles, report);
  EXPECT_EQ(folders->property("lastFileImportPath").toUrl(), url(second.filePath("reports")));

  // Opened again after browsing elsewhere, it starts from the remembered folder.
  exportFolder->setProperty("folder", url(first.path()));
  QMetaObject::invokeMethod(exportFolder, "open");
  EXPECT_EQ(exportFolder->property("folder").toUrl(), url(second.filePath("reports")));
  QMetaObject::invokeMethod(exportFolder, "reject");
}

}  // namespace
