// One edition's map-view journey through its real window, in process, on the
// journey programs' set-up (JourneyApplication.h): the Brighton survey with
// its orthomosaic and elevation model.
//
// The user compares the orthomosaic with the elevation model side by side
// and split at the divider, opens the elevation model's legend, changes its
// colour map and range and sees the map change (a reversed range is
// refused), reads the layer's statistics and finds them equal to GDAL's,
// reads the orthomosaic's covered area, which must be that of its opaque
// pixels, and, in the emergency-response edition, turns the US National Grid on,
// goes to a point and reads its grid reference, which must be the one
// GeographicLib's GeoConvert gives for that point. Only the controls shown
// are worked; what the application holds is only read to explain a failure.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>

#include <cmath>

#include "domain/core/ApplicationPaths.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::clickOn;
using desktop::testing::findShown;
using desktop::testing::Journey;
using desktop::testing::waitForStill;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::kElevationName;
using presentation::testing::kOrthomosaicName;
using presentation::testing::state;
using presentation::testing::window;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;

// A point inside the survey, away from the grid's cell edges.
constexpr double kGridPointLatitude = 46.84262;
constexpr double kGridPointLongitude = -91.99391;

// The part of `shot` that `item` covers, in the shot's pixels.
QImage partOf(const QImage& shot, QQuickItem* item, QRectF inItem = QRectF()) {
  if (inItem.isNull()) inItem = QRectF(0, 0, item->width(), item->height());
  const qreal ratio = shot.devicePixelRatio();
  const QRectF scene = item->mapRectToScene(inItem);
  return shot.copy(QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect() &
                   shot.rect());
}

// The share of pixels, on a grid, whose colour differs between two pictures
// of the same size by more than a little.
double changedShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return 0;
  int changed = 0;
  int all = 0;
  for (int y = 0; y < a.height(); y += 3) {
    for (int x = 0; x < a.width(); x += 3) {
      const QColor p = a.pixelColor(x, y);
      const QColor q = b.pixelColor(x, y);
      ++all;
      if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
              std::abs(p.blue() - q.blue()) > 24) {
        ++changed;
      }
    }
  }
  return all > 0 ? double(changed) / all : 0;
}

// How many different colours a picture holds, on a grid.
int coloursOf(const QImage& picture) {
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) colours.insert(picture.pixel(x, y));
  }
  return colours.size();
}

// The shown entry `text` of the open pop-up list (a combo box's entries are
// buttons; the box itself shows its text in a field).
QQuickItem* shownEntry(Journey& j, const QString& text) {
  return findShown(j.root(), [&text](QQuickItem* item) {
    return item->inherits("QQuickAbstractButton") && item->property("text").toString() == text;
  });
}

// Opens the combo box `name` and picks its entry `text`.
bool choose(Journey& j, const QString& name, const QString& text) {
  return j.clickNamed(name) && clickOn(waitForStill([&] { return shownEntry(j, text); }));
}

QString textOf(QQuickItem* item) {
  return item ? item->property("text").toString() : QString();
}

// The entry a combo box shows.
QString choiceOf(QQuickItem* box) {
  return box ? box->property("currentText").toString() : QString();
}

// The height a statistics figure shows with its unit ("161.639 m"), in
// metres; NaN for anything else, a bare number too.
double metresIn(const QString& text) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^(-?[0-9.,]+)\\s*(m|ft)$")).match(text.trimmed());
  if (!match.hasMatch()) return std::nan("");
  const double value = QString(match.captured(1)).remove(',').toDouble();
  return match.captured(2) == "ft" ? value * 0.3048 : value;
}

// One line of a program's output for `input`; empty when it did not run.
QString runTool(const QString& program, const QStringList& arguments, const QString& input,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForStarted(5000)) return QString();
  process.write(input.toUtf8());
  process.closeWriteChannel();
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The area a statistics figure shows ("4,320.0000 m²", "1.2 ha"), in square
// metres; NaN for anything else.
double squareMetresIn(const QString& text) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("^([0-9.,]+)\\s*(m²|ha|ac)$")).match(text.trimmed());
  if (!match.hasMatch()) return std::nan("");
  const double value = QString(match.captured(1)).remove(',').toDouble();
  if (match.captured(2) == "ha") return value * 1e4;
  if (match.captured(2) == "ac") return value * 4046.8564224;
  return value;
}

// GDAL's statistics of the stored elevation model's band: STATISTICS_<key>.
double gdalStatistic(const QString& output, const QString& key) {
  const QRegularExpressionMatch match =
      QRegularExpression("STATISTICS_" + key + "=([-0-9.eE+]+)").match(output);
  return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The grid reference of a rich text, without markup and blanks.
QString compactReference(const QString& richText) {
  QTextDocument document;
  document.setHtml(richText);
  return document.toPlainText().remove(QRegularExpression(QStringLiteral("\\s")));
}

void selectLayer(Journey& j, const QString& name) {
  ASSERT_TRUE(j.clickNamed("layersButton"));
  QQuickItem* entry = waitForStill([&j, &name] {
    return findShown(j.named("layerList"), [&name](QQuickItem* item) { return textOf(item) == name; });
  });
  ASSERT_TRUE(clickOn(entry)) << name.toStdString() << " is not listed";
  // The list marks the selected layer.
  ASSERT_TRUE(waitUntil([&] { return entry->property("highlighted").toBool(); }, 5000))
      << name.toStdString() << " was not selected";
  QTest::qWait(300);
  if (j.named("layerList")) j.press(Qt::Key_Escape);
  QTest::qWait(300);  // the pop-up's closing transition
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
}

// Waits until the map area's picture holds still, and returns it.
QImage settledMap(Journey& j) {
  QQuickItem* area = j.named("mapArea");
  if (area == nullptr) return QImage();
  QImage last = partOf(desktop::testing::grab(*j.window()), area);
  for (int i = 0; i < 20; ++i) {
    QTest::qWait(250);
    const QImage now = partOf(desktop::testing::grab(*j.window()), area);
    if (changedShare(now, last) < 0.002) return now;
    last = now;
  }
  return last;
}

class MapViewJourney : public presentation::testing::JourneyTest {};

TEST_F(MapViewJourney, c1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(MapViewJourney, c2_opensTheSurvey) { presentation::testing::openSurvey(journey()); }

TEST_F(MapViewJourney, c3_comparesTheOrthomosaicWithTheElevationModel) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("compareButton"));
  ASSERT_TRUE(j.waitForNamed("comparisonPage"));
  ASSERT_TRUE(choose(j, "leftLayerChoice", kOrthomosaicName));
  ASSERT_TRUE(choose(j, "rightLayerChoice", kElevationName));
  ASSERT_TRUE(waitUntil([&] { return choiceOf(j.named("rightLayerChoice")) == kElevationName; }))
      << "the right map shows " << choiceOf(j.named("rightLayerChoice")).toStdString();
  EXPECT_EQ(choiceOf(j.named("leftLayerChoice")), kOrthomosaicName);
  QQuickItem* area = j.named("mapArea");
  QQuickItem* left = j.named("leftMap");
  QQuickItem* right = j.named("rightMapFrame");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr) << "no right map shown";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  settledMap(j);
  const QImage sideBySide(j.step("side-by-side"));
  EXPECT_NEAR(left->width(), area->width() / 2, 4);
  // Both halves show one place with one camera: the orthomosaic's picture
  // on the left, the elevation model's colours on the right.
  const QImage leftHalf = partOf(sideBySide, left);
  const QImage rightHalf = partOf(sideBySide, right).scaled(leftHalf.size());
  EXPECT_GT(coloursOf(leftHalf), 200) << "the left map draws nothing";
  EXPECT_GT(coloursOf(rightHalf), 30) << "the right map draws nothing";
  EXPECT_GT(changedShare(leftHalf, rightHalf), 0.2) << "both halves show the same";

  // The divider, dragged to a third, parts the maps there.
  QQuickItem* handle = j.named("compareDividerDrag");
  ASSERT_NE(handle, nullptr);
  const QPoint from = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
  const QPoint to(int(area->mapToScene(QPointF(area->width() / 3, 0)).x()), from.y());
  QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
  for (int step = 1; step <= 10; ++step) {
    QTest::mouseMove(window(), from + (to - from) * step / 10, 10);
  }
  QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to);
  EXPECT_TRUE(waitUntil([&] { return std::abs(left->width() - area->width() / 3) < 6; }, 3000))
      << "the left map is " << left->width() << " wide in " << area->width();
  settledMap(j);
  j.step("divider-moved");

  // Split: the elevation model lies over the orthomosaic right of the divider.
  ASSERT_TRUE(j.clickNamed("splitButton"));
  ASSERT_TRUE(waitUntil([&] { return std::abs(left->width() - area->width()) < 1; }, 3000))
      << "the left map does not span the area when split";
  EXPECT_NEAR(right->x(), area->width() / 3, 6);
  settledMap(j);
  const QImage split(j.step("split"));
  const QImage leftOfDivider = partOf(split, area, QRectF(0, 0, area->width() / 3 - 8, area->height()));
  const QImage rightOfDivider = partOf(
      split, area, QRectF(area->width() / 3 + 8, 0, area->width() / 3 - 8, area->height()));
  EXPECT_GT(coloursOf(leftOfDivider), 100);
  EXPECT_GT(changedShare(leftOfDivider, rightOfDivider.scaled(leftOfDivider.size())), 0.2);

  j.press(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([] { return state() == "DEFAULT"; }, 5000)) << state().toStdString();
  EXPECT_TRUE(waitUntil([&] { return j.named("rightMapFrame") == nullptr; }, 3000));
  j.step("compare-left");
}

TEST_F(MapViewJourney, c4_theElevationLegendChangesTheMap) {
  Journey& j = journey();
  selectLayer(j, kElevationName);
  ASSERT_TRUE(j.clickNamed("layerSettingsButton"));
  ASSERT_TRUE(j.waitForNamed("layerVisualSettings", 5000)) << "no legend tab for the elevation";
  ASSERT_TRUE(j.waitForNamed("histogramLegend", 5000));
  EXPECT_GT(j.named("histogramLegend")->height(), 40) << "the legend has no histogram";
  const QImage before = settledMap(j);
  j.step("legend");

  // An elevation model opens in the edition's own colour map.
  const QString own = kAgriculture ? QStringLiteral("Turbo") : QStringLiteral("Grayscale");
  const QString other = kAgriculture ? QStringLiteral("Grayscale") : QStringLiteral("Turbo");
  EXPECT_EQ(choiceOf(j.named("colorModeChoice")), own);
  ASSERT_TRUE(choose(j, "colorModeChoice", other));
  EXPECT_EQ(choiceOf(j.named("colorModeChoice")), other);
  const QImage recoloured = settledMap(j);
  j.step("colour-map");
  EXPECT_GT(changedShare(before, recoloured), 0.05)
      << "the map did not change with the colour map";

  // The middle of the range only: the rest is hidden and the basemap shows.
  ASSERT_TRUE(j.typeInto("rangeMinField", QStringLiteral("160")));
  j.press(Qt::Key_Return);
  ASSERT_TRUE(j.typeInto("rangeMaxField", QStringLiteral("163")));
  j.press(Qt::Key_Return);
  EXPECT_EQ(j.named("rangeError"), nullptr) << textOf(j.named("rangeError")).toStdString();
  const QImage narrowed = settledMap(j);
  j.step("range-160-163");
  EXPECT_GT(changedShare(recoloured, narrowed), 0.02) << "the map did not change with the range";
  EXPECT_EQ(textOf(j.named("rangeMinField")), QStringLiteral("160.00"));

  // A range that is reversed, outside the raster's or not a number is
  // refused with its reason; the stored range and the map stay.
  const struct {
    const char* field;
    const char* typed;
    const char* reason;
  } refused[] = {
      {"rangeMinField", "165", "The minimum must be below the maximum."},
      {"rangeMaxField", "175", "The range must lie between 156.19 and 168.62."},
      {"rangeMinField", "1e2", "Type a number for both ends of the range."},
  };
  for (const auto& bad : refused) {
    SCOPED_TRACE(std::string(bad.field) + " " + bad.typed);
    ASSERT_TRUE(j.typeInto(bad.field, QString::fromLatin1(bad.typed)));
    j.press(Qt::Key_Return);
    ASSERT_TRUE(j.waitForNamed("rangeError", 3000)) << "the range was taken";
    EXPECT_EQ(textOf(j.named("rangeError")), QString::fromUtf8(bad.reason));
    EXPECT_EQ(textOf(j.named("rangeMinField")), QStringLiteral("160.00"));
    EXPECT_EQ(textOf(j.named("rangeMaxField")), QStringLiteral("163.00"));
  }
  j.step("range-refused");
  EXPECT_LT(changedShare(narrowed, settledMap(j)), 0.01);
}

TEST_F(MapViewJourney, c5_theElevationStatisticsAreGdals) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("infoTab"));
  ASSERT_TRUE(j.waitForNamed("layerStatistics", 5000));
  const auto figure = [&j](const char* name) { return textOf(j.named(name)); };
  ASSERT_TRUE(waitUntil(
      [&] {
        return !std::isnan(metresIn(figure("layerStatisticsMean"))) &&
               !std::isnan(metresIn(figure("layerStatisticsDeviation")));
      },
      30000))
      << "mean \"" << figure("layerStatisticsMean").toStdString() << "\"";
  j.step("statistics");

  // GDAL's own figures of the stored raster, without side files beside it.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("GDAL_PAM_ENABLED", "NO");
  const QString gdal =
      runTool(QStringLiteral("gdalinfo"),
              {QStringLiteral("-stats"),
               presentation::testing::applicationFolders().dataFolder() + "/brighton_dsm.tif"},
              QString(), environment);
  ASSERT_FALSE(gdal.isEmpty()) << "gdalinfo did not run";
  EXPECT_NEAR(metresIn(figure("layerStatisticsMean")), gdalStatistic(gdal, "MEAN"), 0.01);
  EXPECT_NEAR(metresIn(figure("layerStatisticsDeviation")), gdalStatistic(gdal, "STDDEV"), 0.01);
  // The pixels shown in colour are those of the range chosen before.
  const double shownMean = metresIn(figure("shownStatisticsMean"));
  if (!std::isnan(shownMean)) {
    EXPECT_GE(shownMean, 160.0);
    EXPECT_LE(shownMean, 163.0);
  }
}

TEST_F(MapViewJourney, c5b_theOrthomosaicsCoveredAreaIsItsOpaquePixels) {
  Journey& j = journey();
  selectLayer(j, kOrthomosaicName);
  ASSERT_TRUE(j.clickNamed("infoTab")) << "no statistics tab for the orthomosaic";
  ASSERT_TRUE(j.waitForNamed("layerStatisticsArea", 5000));
  const auto area = [&j] { return squareMetresIn(textOf(j.named("layerStatisticsArea"))); };
  ASSERT_TRUE(waitUntil([&] { return !std::isnan(area()); }, 30000))
      << "area \"" << textOf(j.named("layerStatisticsArea")).toStdString() << "\"";
  EXPECT_EQ(j.named("layerStatisticsMean"), nullptr) << "an orthomosaic has no mean height";
  j.step("orthomosaic-statistics");

  // The opaque share of the alpha band (0 or 255) times the raster's ground.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("GDAL_PAM_ENABLED", "NO");
  const QString gdal =
      runTool(QStringLiteral("gdalinfo"),
              {QStringLiteral("-stats"),
               presentation::testing::applicationFolders().dataFolder() + "/brighton.tif"},
              QString(), environment);
  ASSERT_FALSE(gdal.isEmpty()) << "gdalinfo did not run";
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("Size is (\\d+), (\\d+)")).match(gdal);
  const QRegularExpressionMatch pixel =
      QRegularExpression(QStringLiteral("Pixel Size = \\(([-0-9.e]+),([-0-9.e]+)\\)")).match(gdal);
  const QStringList bands = gdal.split(QStringLiteral("Band "));
  ASSERT_TRUE(size.hasMatch() && pixel.hasMatch() && bands.size() == 5) << gdal.toStdString();
  const double opaqueShare = gdalStatistic(bands[4], "MEAN") / 255.0;
  const double ground = size.captured(1).toDouble() * size.captured(2).toDouble() *
                        std::abs(pixel.captured(1).toDouble() * pixel.captured(2).toDouble());
  EXPECT_NEAR(area(), opaqueShare * ground, 0.01 * opaqueShare * ground);
}

TEST_F(MapViewJourney, c6_theGridReferenceIsGeoConverts) {
  Journey& j = journey();
  if (kAgriculture) {
    EXPECT_EQ(j.named("usngToolPanel"), nullptr) << "the grid belongs to the other edition";
    return;
  }
  const QString point = QStringLiteral("%1 %2").arg(kGridPointLatitude, 0, 'f', 6)
                            .arg(kGridPointLongitude, 0, 'f', 6);
  // GeoConvert's 1 m reference of the point, and the centre of that cell:
  // a reference read a pixel away from the point is still that cell's.
  const QString expected = runTool(QStringLiteral("GeoConvert"),
                                   {QStringLiteral("-m"), QStringLiteral("-p"), QStringLiteral("0")},
                                   point + "\n");
  ASSERT_FALSE(expected.isEmpty()) << "GeoConvert did not run";
  const QStringList centre =
      runTool(QStringLiteral("GeoConvert"), {QStringLiteral("-p"), QStringLiteral("3")},
              expected + "\n")
          .split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(centre.size(), 2);

  ASSERT_TRUE(j.waitForNamed("usngToolPanel", 5000));
  ASSERT_TRUE(j.clickNamed("usngGridButton"));
  ASSERT_TRUE(j.waitForNamed("usngMapOverlay", 5000)) << "the grid is not drawn";
  ASSERT_TRUE(j.typeInto("usngGotoField", centre[0] + ", " + centre[1]));
  ASSERT_TRUE(waitUntil([&] { return j.named("usngGoButton")->isEnabled(); }, 3000));
  ASSERT_TRUE(j.clickNamed("usngGoButton"));
  QTest::qWait(800);  // the map moves there
  // The mouse rests on the map's centre, where the point now is.
  QQuickItem* map = j.named("leftMap");
  ASSERT_NE(map, nullptr);
  const QPoint middle = map->mapToScene(QPointF(map->width() / 2, map->height() / 2)).toPoint();
  QTest::mouseMove(window(), middle + QPoint(1, 1), 10);
  QTest::mouseMove(window(), middle, 10);
  ASSERT_TRUE(waitUntil([&] { return !textOf(j.named("usngCursorReference")).isEmpty(); }, 5000))
      << "no cursor reference shown";
  settledMap(j);
  j.step("grid");
  const QString shown = compactReference(textOf(j.named("usngCursorReference")));
  EXPECT_EQ(shown, expected);

  // GeoConvert's south-west corner of the shown cell is within its metre.
  const QStringList corner =
      runTool(QStringLiteral("GeoConvert"), {QStringLiteral("-n"), QStringLiteral("-p"), QStringLiteral("6")},
              shown + "\n")
          .split(' ', Qt::SkipEmptyParts);
  ASSERT_EQ(corner.size(), 2);
  const double north = (centre[0].toDouble() - corner[0].toDouble()) * 111200.0;
  const double east = (centre[1].toDouble() - corner[1].toDouble()) * 111200.0 *
                      std::cos(kGridPointLatitude * M_PI / 180);
  EXPECT_GT(north, 0);
  EXPECT_LT(north, 1.2);
  EXPECT_GT(east, 0);
  EXPECT_LT(east, 1.2);

  // The labels come with the grid and go with their switch.
  EXPECT_NE(j.named("usngCellLabels"), nullptr) << "no cell labels";
  ASSERT_TRUE(j.clickNamed("usngLabelsButton"));
  EXPECT_TRUE(waitUntil([&] { return j.named("usngCellLabels") == nullptr; }, 3000));
  j.step("grid-without-labels");
  ASSERT_TRUE(j.clickNamed("usngGridButton"));
  EXPECT_TRUE(waitUntil([&] { return j.named("usngMapOverlay") == nullptr; }, 3000));
}

TEST_F(MapViewJourney, c7_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "mapview", kAgriculture);
}
