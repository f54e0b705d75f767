/*
 * Calls the QmlMisc helpers directly, without a QML engine: name checks and their messages, the
 * e-mail pattern, floating-point comparison, size texts, file URLs and map geometry. Most tests
 * run a table of cases through one loop, where SCOPED_TRACE adds the current input to a failure's
 * output. Message texts are compared word for word, so rewording one in QmlMisc means changing it
 * here too.
 */
#include "application/desktop_common/qml/QmlMisc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointF>

#include <limits>

#include "Velmora/sys/testing/TemporaryFolder.h"
#include "testing/QtPrinters.h"

namespace {

using Option = QmlMisc::InvalidCharsOption;

TEST(QmlMisc, namesAcceptedAndRefusedByEachOption) {
  struct Case {
    QString name;
    bool validForAll, validForSeparators;
  };
  const Case cases[] = {
      {"Field 1", true, true},
      {"", true, true},
      {QString::fromUtf8("Größe 面積"), true, true},
      {"field.v2", false, true},  // a full stop is refused only with all characters
      {"...", false, true},
      {"a/b", false, false},
      {"a\\b", false, false},
      // The folder itself and its parent, and control characters, whatever the option.
      {".", false, false},
      {"..", false, false},
      {"line\nfeed", false, false},
      {"tab\t", false, false},
      {QString("nul") + QChar(0), false, false},
      {QString("del") + QChar(0x7f), false, false},
      {QString("next line") + QChar(0x85), false, false},
  };
  // The call without an option has to agree with ALL_INVALID_CHARS, so another default argument
  // would fail in the rows where the two columns differ, such as "field.v2".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(QmlMisc::validFileOrFolderName(c.name), c.validForAll);
    EXPECT_EQ(QmlMisc::validFileOrFolderName(c.name, Option::ALL_INVALID_CHARS), c.validForAll);
    EXPECT_EQ(QmlMisc::validFileOrFolderName(c.name, Option::SEPARATOR_ONLY), c.validForSeparators);
  }
  // Each character stands between letters, as in "a.b", because a bare "." is refused under both
  // options and would hide the difference between them.
  for (const QChar c : QStringLiteral("/.\\<>:\"|?*")) {
    SCOPED_TRACE(QString(c).toStdString());
    const QString name = QStringLiteral("a%1b").arg(c);
    EXPECT_FALSE(QmlMisc::validFileOrFolderName(name, Option::ALL_INVALID_CHARS));
    EXPECT_EQ(QmlMisc::validFileOrFolderName(name, Option::SEPARATOR_ONLY),
              c != '/' && c != '\\' ? true : false);
  }
}

TEST(QmlMisc, aRefusedNameSaysWhy) {
  struct Case {
    QString name;
    QString problem;  // empty: the name is taken
  };
  // A name of blanks alone counts as missing, while blanks around a word are accepted. A tab is no
  // separator, so its row gets the general text instead of the character list. 255 characters
  // still pass; the refusal states the actual length, 300.
  const Case cases[] = {
      {"Harbour 2", ""},
      {"  Harbour  ", ""},
      {"", "Enter a name"},
      {"   ", "Enter a name"},
      {"/", "Invalid characters, /\\ not permitted"},
      {"a\\b", "Invalid characters, /\\ not permitted"},
      {".", "\".\" and \"..\" cannot be names"},
      {"..", "\".\" and \"..\" cannot be names"},
      {"tab\there", "Invalid name"},
      {QString(255, 'x'), ""},
      {QString(300, 'x'), "The name has 300 characters; at most 255 are allowed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(QmlMisc::nameProblem(c.name, Option::SEPARATOR_ONLY), c.problem);
  }
  EXPECT_EQ(QmlMisc::nameProblem("field.v2", Option::ALL_INVALID_CHARS),
            QmlMisc::textFieldInvalidChars(Option::ALL_INVALID_CHARS));
}

TEST(QmlMisc, refusedNamesGiveTheirTexts) {
  // Without an option the text lists the ten characters tried one by one in
  // namesAcceptedAndRefusedByEachOption; list and check have to change together.
  EXPECT_EQ(QmlMisc::textFieldInvalidChars(), "Invalid characters, /.\\<>:\"|?* not permitted");
  EXPECT_EQ(QmlMisc::textFieldInvalidChars(Option::SEPARATOR_ONLY),
            "Invalid characters, /\\ not permitted");
  EXPECT_EQ(QmlMisc::textFieldDuplicateName(), "Name already exists, please rename");
  EXPECT_EQ(QmlMisc::textFieldInvalidName(), "Invalid name");
  EXPECT_EQ(QmlMisc::maximumAnnotationTitleChars(), 46);
}

TEST(QmlMisc, emailAddressesAcceptedAndRefused) {
  const QRegExp pattern = QmlMisc::validEmailRegEx();
  // Pins the length of the expression, so an edit that makes it longer or shorter fails even if
  // the addresses below still give the same answers.
  EXPECT_EQ(pattern.pattern().size(), 149);
  EXPECT_EQ(pattern.caseSensitivity(), Qt::CaseSensitive);
  const char* const accepted[] = {
      "user@example.com", "first.last@sub.example.org", "\"john doe\"@example.com",
      "a@[192.168.0.1]",  "x-y_z+tag@ex-ample.co",      "UPPER@EXAMPLE.COM",
  };
  for (const char* address : accepted) {
    SCOPED_TRACE(address);
    EXPECT_TRUE(pattern.exactMatch(address));
  }
  const char* const refused[] = {
      "plain",
      "@example.com",
      "user@",
      "user@example",
      "user@example.c",
      "user name@example.com",
      "user..dots@example.com",
      ".user@example.com",
      "user@.example.com",
      "user@exa_mple.com",
      "user@example.com.",
      "user@[1.2.3]",
      "user@example.c0m",
      "a@b@example.com",
  };
  for (const char* address : refused) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(pattern.exactMatch(address));
  }
}

TEST(QmlMisc, almostEqualsIsExactComparisonWithoutNaN) {
  const double dmin = std::numeric_limits<double>::min();
  const double dnan = std::numeric_limits<double>::quiet_NaN();
  const double dinf = std::numeric_limits<double>::infinity();
  struct DoubleCase {
    double a, b;
    bool equal;
  };
  // The expected answers are those of a difference of at most dmin, the smallest positive normal
  // double. dmin / 4 and -dmin / 4 are dmin / 2 apart and so equal; 0.1 + 0.2 misses 0.3 by about
  // 5.6e-17, which is far more. Infinity minus infinity is NaN, which fits infinity not equalling
  // itself.
  for (const DoubleCase& c :
       {DoubleCase{0.1 + 0.2, 0.3, false}, DoubleCase{1.5, 1.5, true}, DoubleCase{0, dmin, true},
        DoubleCase{0, 2 * dmin, false}, DoubleCase{dmin / 4, -dmin / 4, true},
        DoubleCase{dnan, dnan, false}, DoubleCase{dinf, dinf, false}, DoubleCase{0, dnan, false}}) {
    SCOPED_TRACE(c.a);
    SCOPED_TRACE(c.b);
    EXPECT_EQ(QmlMisc::almostEquals(c.a, c.b), c.equal);
  }
  const float fmin = std::numeric_limits<float>::min();
  const float fnan = std::numeric_limits<float>::quiet_NaN();
  // As floats, 0.1f + 0.2f and 0.3f round to the same value, so the literal lies about 9e-8 higher
  // to make a real difference.
  EXPECT_FALSE(QmlMisc::almostEquals(0.1f + 0.2f, 0.3000001f));
  EXPECT_TRUE(QmlMisc::almostEquals(0.0f, fmin));
  EXPECT_FALSE(QmlMisc::almostEquals(0.0f, 2 * fmin));
  EXPECT_FALSE(QmlMisc::almostEquals(fnan, fnan));
  EXPECT_FALSE(QmlMisc::almostEquals(std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::infinity()));
}

TEST(QmlMisc, dataSizesHaveOneDecimalUnlessAsked) {
  // Fixes the decimal separator to a point whatever the machine's language. The default is
  // process-wide and stays set for later tests.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(QmlMisc::formattedDataSize(1536), "1.5 KiB");
  EXPECT_EQ(QmlMisc::formattedDataSize(1536, 0), "2 KiB");
  EXPECT_EQ(QmlMisc::formattedDataSize(100), "100 bytes");
}

TEST(QmlMisc, foldersAndLocalPaths) {
  const velmora::sys::testing::TemporaryFolder folder;
  const QString root = QString::fromStdString(folder.path());
  const QString file = root + "/image.tif";
  // Opening for writing creates the file, and the temporary QFile closes it at once. It has to
  // exist: the missing file below gives an empty result.
  QFile(file).open(QIODevice::WriteOnly);
  EXPECT_EQ(QmlMisc::folderContainingFile(QUrl::fromLocalFile(file)),
            QUrl::fromLocalFile(root).toString());
  EXPECT_EQ(QmlMisc::folderContainingFile(QUrl::fromLocalFile(root)), "");  // a folder is no file
  EXPECT_EQ(QmlMisc::folderContainingFile(QUrl::fromLocalFile(root + "/missing.tif")), "");
  EXPECT_EQ(QmlMisc::folderContainingFile(QUrl("https://example.com/image.tif")), "");

  EXPECT_EQ(QmlMisc::toLocalPathSeparators(QUrl::fromLocalFile("/data/a b/c.tif")),
            "/data/a b/c.tif");
  EXPECT_EQ(QmlMisc::toLocalPathSeparators(QUrl("https://example.com/c.tif")), "");
}

QGeoPolygon polygon(const QList<QGeoCoordinate>& outer, const QList<QGeoCoordinate>& hole = {}) {
  QGeoPolygon result(outer);
  // An empty list means no hole at all, not a hole without points.
  if (!hole.isEmpty()) result.addHole(hole);
  return result;
}

TEST(QmlMisc, mapPixelGeometry) {
  // The results are offsets from the second argument. At zoom 0, 360 degrees span 256 pixels, so
  // -180 degrees lies at -128 and is not wrapped round to +128.
  const QVariantList points = QmlMisc::geoCoordinateToMapPixelPoints(
      0, QGeoCoordinate(0, 0),
      {QVariant::fromValue(QGeoCoordinate(0, 90)), QVariant::fromValue(QGeoCoordinate(0, -180))});
  ASSERT_EQ(points.size(), 2);
  EXPECT_NEAR(points[0].toPointF().x(), 64.0, 1e-9);  // a quarter of the 256-pixel world east
  EXPECT_NEAR(points[0].toPointF().y(), 0.0, 1e-9);
  EXPECT_NEAR(points[1].toPointF().x(), -128.0, 1e-9);
  // A default-constructed coordinate is invalid; without a valid reference there are no offsets,
  // even though a point was given.
  EXPECT_TRUE(QmlMisc::geoCoordinateToMapPixelPoints(0, QGeoCoordinate(),
                                                     {QVariant::fromValue(QGeoCoordinate(1, 1))})
                  .isEmpty());

  const QGeoCoordinate north(10, 5), south(-10, 6), middle(0, 7), holeNorth(20, 5);
  // The northernmost and southernmost points lie in different polygons, so a search that stops at
  // the first one fails. holeNorth, at latitude 20, would beat north at 10 if holes counted.
  const QVector<QGeoPolygon> polygons = {polygon({middle, south}),
                                         polygon({north, middle}, {holeNorth})};
  // Holes are not looked at.
  EXPECT_EQ(QmlMisc::getHighestPixelPointFromGeoPolygons(polygons), north);
  EXPECT_EQ(QmlMisc::geoCoordinateWithLowestPixelPosition(polygons), south);
  EXPECT_FALSE(QmlMisc::getHighestPixelPointFromGeoPolygons({}).isValid());
  EXPECT_FALSE(QmlMisc::geoCoordinateWithLowestPixelPosition({}).isValid());

  EXPECT_EQ(QmlMisc::geoCoordinateWithHighestPixelPosition({south, north, middle}), north);
  EXPECT_EQ(QmlMisc::indexOfGeoCoordinateWithHighestPixelPosition({south, north, north}),
            1);  // the earlier wins
  EXPECT_EQ(QmlMisc::indexOfGeoCoordinateWithHighestPixelPosition({}), -1);
  EXPECT_FALSE(QmlMisc::geoCoordinateWithHighestPixelPosition({}).isValid());
  EXPECT_EQ(QmlMisc::indexOfGeoPolygonPathWithHighestPixelPosition(
                polygon({middle, south, north}, {holeNorth})),
            2);

  // North-west, north-east, south-east, south-west: clockwise as drawn.
  const QList<QGeoCoordinate> square = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  EXPECT_TRUE(QmlMisc::isClockwiseWindingOrder(square));
  // Coordinates are latitude first, so {1, 0} is the north-west corner; the same corners read
  // backwards run anticlockwise.
  EXPECT_FALSE(QmlMisc::isClockwiseWindingOrder({square[3], square[2], square[1], square[0]}));
}

TEST(QmlMisc, withoutScreensOrWindowsTheMeasuresAreEmpty) {
  // QSize(-1, -1) is what a default-constructed QSize holds, and isValid() is false for it.
  EXPECT_EQ(QmlMisc::availableCurrentScreenSize(0, 0), QSize(-1, -1));
  EXPECT_EQ(QmlMisc::verticalFrameMargins(nullptr), 0);
}

}  // namespace
