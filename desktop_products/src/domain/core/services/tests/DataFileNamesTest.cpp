/*
 * Pins down the names the data files get and the checks made on them: prefixes and extensions by
 * layer type, fresh names, side files, legacy projects, the overwrite warning and the refusal of
 * names that are more than a name. The pure naming functions are tested without a fixture; those
 * that look at the disk use DataFileNamesTest, which adds touch() to the core folders. Most tests
 * walk a table of cases with a trace naming the failing row.
 */
#include "domain/core/services/DataFileNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "Common/utils/testing/LogCapture.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/tests/CoreTestSupport.h"
#include "testing/QtPrinters.h"

namespace fileService {
namespace {

using application::LayerType;
using quarn::log::LogLevel;

const QUuid kId("0f8fad5b-d9cb-469f-a165-70867728950e");
// Written out without braces, as the names carry it; QUuid's default text form would add them.
const QString kIdText = "0f8fad5b-d9cb-469f-a165-70867728950e";

class DataFileNamesTest : public application::testing::CoreFoldersTest {
 protected:
  // Creates missing parent folders and an empty file, truncating one that is there. It returns the
  // path so that a case table can create its file in the row that uses it.
  QString touch(const QString& path) const {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
};

TEST(DataFileNames, namesFollowTheirPatterns) {
  struct Case {
    QString name, expected;
  };
  // IMAGE and TARGETED_OPERATION ignore the extension asked for: "geojson" still gives .tif. A
  // BORDER is .zip by default but honours "kml", while a ZONATION asked for "kml" stays .zip.
  // Types without a pattern give a null string, and a null id leaves its place empty.
  const Case cases[] = {
      {buildFileName(LayerType::IMAGE, kId, ""), "img_" + kIdText + ".tif"},
      {buildFileName(LayerType::TARGETED_OPERATION, kId, "geojson"), "img_" + kIdText + ".tif"},
      {buildFileName(LayerType::ZONATION, kId, "kml"), "zon_" + kIdText + ".zip"},
      {buildFileName(LayerType::BORDER, kId, ""), "bdr_" + kIdText + ".zip"},
      {buildFileName(LayerType::BORDER, kId, "kml"), "bdr_" + kIdText + ".kml"},
      {buildFileName(LayerType::INVALID, kId, "zip"), QString()},
      {buildFileName(static_cast<LayerType>(7), kId, "zip"), QString()},
      {buildFileName(LayerType::IMAGE, QUuid(), ""), "img_.tif"},
      {buildAnnotationAttachmentFileName(kId, "png"), "ann_att_" + kIdText + ".png"},
      {buildAnnotationAttachmentFileName(kId, ""), "ann_att_" + kIdText + ".unknown"},
      {buildZonationRenderingFileName("zon_x.zip"), "zon_x.zip.tif"},
      {zonationFilePrefix(), "zon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    EXPECT_EQ(c.name, c.expected);
    // QString treats null and empty as equal, so the comparison above would accept "" where a null
    // string is expected.
    EXPECT_EQ(c.name.isNull(), c.expected.isNull());
  }
}

TEST(DataFileNames, freshNamesDifferEveryCall) {
  const QRegularExpression annotation(
      "^ann_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-"
      "[0-9a-f]{12}\\.geojson$");
  const QString first = buildAnnotationFileName();
  EXPECT_TRUE(annotation.match(first).hasMatch()) << first.toStdString();
  EXPECT_NE(first, buildAnnotationFileName());
  const QString logo = buildUserCustomtLogoFileName("");
  // Without an extension the dot still ends the name.
  EXPECT_TRUE(logo.startsWith("logo_") && logo.endsWith(".")) << logo.toStdString();
  EXPECT_TRUE(buildUserCustomtLogoFileName("PNG").endsWith(".PNG"));
  EXPECT_NE(buildUserCustomtLogoFileName("png"), buildUserCustomtLogoFileName("png"));
}

TEST(DataFileNames, relatedNamesOfRastersAndZonationFiles) {
  // Suffixes are appended to the whole name, so img_a.tif leads to img_a.tif.ovr. The file itself
  // is not in the list.
  const QStringList sides = {".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"};
  auto withSides = [&](const QString& name) {
    QStringList names;
    for (const QString& side : sides) names << name + side;
    return names;
  };
  EXPECT_EQ(relatedFileNames("img_a.tif"), withSides("img_a.tif"));
  // The zonation prefix is matched by case: "Zon_" gets the five side files only.
  EXPECT_EQ(relatedFileNames("Zon_a.zip"), withSides("Zon_a.zip"));
  const QStringList zonation = relatedFileNames("zon_a.zip");
  EXPECT_EQ(zonation,
            withSides("zon_a.zip") + QStringList{"zon_a.zip.tif"} + withSides("zon_a.zip.tif"));
  // Five side files of the zip, its rendering zon_a.zip.tif, and five side files of that
  // rendering: 5 + 1 + 5.
  EXPECT_EQ(zonation.size(), 11);
}

TEST_F(DataFileNamesTest, legacyProjectsAreFilesWithTheExactSuffix) {
  struct Case {
    QString path;
    bool expected;
  };
  QDir().mkpath(root() + "/folder.qln");
  // Suffix and kind must both fit: the folder has the right ending but is no file, and .QLN
  // differs by case.
  const Case cases[] = {{touch(root() + "/a.qln"), true},
                        {touch(root() + "/b.QLN"), false},
                        {touch(root() + "/c.qlnx"), false},
                        {root() + "/folder.qln", false},
                        {root() + "/missing.qln", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(isLegacyProject(c.path, ".qln"), c.expected);
  }
}

TEST_F(DataFileNamesTest, overwriteCheckWarnsOnlyForExistingFilesOfTheFolderGiven) {
  const QString data = folders().dataFolder();
  const QString other = root() + "/other/Data/";
  ASSERT_TRUE(QDir().mkpath(other));
  // An empty folder must not stand for the working folder the file lies in.
  const QString working = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root()));
  struct Case {
    QString path, dataFolder;
    bool expected;
  };
  // Rows build on earlier ones, since touch() runs while the table is filled in order: the third
  // row reuses old.json from the second with another folder, and the last reuses elsewhere.json
  // from the fourth.
  const Case cases[] = {{data + "new.json", data, true},
                        {touch(data + "old.json"), data, false},
                        {data + "old.json", other, true},
                        {touch(root() + "/elsewhere.json"), data, true},
                        {root() + "/elsewhere.json", "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString() + " in " + c.dataFolder.toStdString());
    quarn::testing::LogCapture log(LogLevel::DEBUG);
    EXPECT_EQ(warnWhenOverwritingExistingDataFile(c.path, c.dataFolder), c.expected);
    // The return value and the log must agree: false comes with exactly one warning, true with
    // none.
    EXPECT_EQ(log.count(LogLevel::WARNING,
                        "Overwriting file " + c.path.toStdString() + " in data folder."),
              c.expected ? 0U : 1U);
  }
  // The working folder belongs to the whole process, so later tests would otherwise run inside
  // this test's folder.
  QDir::setCurrent(working);
}

TEST_F(DataFileNamesTest, onlyBareNamesBecomeDataFolderPaths) {
  const QString data = folders().dataFolder();
  EXPECT_EQ(dataFilePath(data, "img_a.tif"), data + "img_a.tif");
  // The last name holds a null character in the middle. It is joined from parts because a plain
  // literal would end at that character.
  const QString refused[] = {"",          ".",           "..",   "../sentinel",
                             "sub/x.tif", "/etc/passwd", "a\\b", QString("a") + QChar(0) + "b"};
  for (const QString& name : refused) {
    SCOPED_TRACE(name.toStdString());
    quarn::testing::LogCapture log;
    EXPECT_FALSE(isBareFileName(name));
    EXPECT_TRUE(dataFilePath(data, name).isNull());
    // Both functions were called, yet one error is expected between them.
    EXPECT_EQ(log.count(LogLevel::ERROR, "Refusing data file name"), 1U);
  }
}

}  // namespace
}  // namespace fileService
