/*
 * Runs the licence model against small fixture folders compiled in as resources, and once against
 * the real component folder. The fixture tests pin the order, the trimming, the decoding and the
 * exact log line for each kind of broken component. The last test only checks that real data
 * arrived, so that it does not depend on the full component list.
 */
#include "domain/core/models/licenses/ThirdPartyLicenseModel.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "Common/utils/testing/LogCapture.h"

using quarn::log::LogLevel;

namespace {

// Reads through index() and data() as a view would, so the position in the result equals the model
// row.
QStringList column(const ThirdPartyLicenseModel& model, int role) {
  QStringList values;
  for (int row = 0; row < model.rowCount(); ++row) values << model.data(model.index(row), role).toString();
  return values;
}

}  // namespace

TEST(ThirdPartyLicenseModel, listsWholeComponentsInFileNameOrderAndSkipsBrokenOnes) {
  quarn::testing::LogCapture log;
  ThirdPartyLicenseModel model(nullptr, ":/license_fixtures/");
  model.initialize();

  // Gamma has no website text and is still listed: an empty value does not make a component
  // broken.
  EXPECT_EQ(column(model, ThirdPartyLicenseModel::Name), QStringList({"Alpha", "Beta", "Gamma"}));
  // Trimmed, also when the values stand on their own indented lines.
  EXPECT_EQ(column(model, ThirdPartyLicenseModel::WebsiteUrl),
            QStringList({"https://alpha.test/", "https://beta.test/", ""}));
  // The expected string spells the accented letter as two UTF-8 bytes, while the fixture holds it
  // as one byte. Decoding the file as UTF-8 would not give this text.
  EXPECT_EQ(model.data(model.index(0), ThirdPartyLicenseModel::License).toString(),
            QString::fromUtf8("Alpha licence \xc3\xa9\n"));  // read as Latin-1

  EXPECT_EQ(log.count(LogLevel::ERROR, "Incorrect xml licese file format:/license_fixtures/broken.xml"), 1u);
  // The double slash arises because the folder already ends in one and the model joins with
  // another.
  EXPECT_EQ(log.count(LogLevel::ERROR, "Cannot read license content file: :/license_fixtures//orphan.txt"), 1u);
  EXPECT_EQ(log.count(LogLevel::ERROR, "Cannot read license xml file: :/license_fixtures/malformed.xml"), 1u);
}

TEST(ThirdPartyLicenseModel, answersOnlyItsRolesAndRows) {
  ThirdPartyLicenseModel model(nullptr, ":/license_fixtures/");
  model.initialize();
  // Roles 256 and 260 lie directly below and above the three the model answers.
  EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
  EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 4).isValid());
  // index() gives an invalid index for the row just past the end, which data() must answer with an
  // empty value.
  EXPECT_FALSE(model.data(model.index(model.rowCount()), ThirdPartyLicenseModel::Name).isValid());
}

// The acknowledgements page binds these names; the numbers follow the user
// roles.
TEST(ThirdPartyLicenseModel, namesItsRolesAsTheAcknowledgementsPageBindsThem) {
  // No initialize() here: the role names do not depend on loaded entries.
  const ThirdPartyLicenseModel model(nullptr, ":/license_fixtures/");
  EXPECT_EQ(model.roleNames(),
            (QHash<int, QByteArray>{{257, "name"}, {258, "websiteUrl"}, {259, "license"}}));
}

TEST(ThirdPartyLicenseModel, emptyFolderGivesAnEmptyList) {
  ThirdPartyLicenseModel model(nullptr, ":/no_such_folder/");
  model.initialize();
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(ThirdPartyLicenseModel, generatedComponentsCarryTheirTexts) {
  ThirdPartyLicenseModel model(nullptr);
  model.initialize();
  const QStringList names = column(model, ThirdPartyLicenseModel::Name);
  // Stops the test here if the name is absent, since indexOf() would then give -1 and the checks
  // below would fail for a misleading reason.
  ASSERT_TRUE(names.contains("GDAL")) << names.join(", ").toStdString();
  const int gdal = names.indexOf("GDAL");
  EXPECT_TRUE(model.data(model.index(gdal), ThirdPartyLicenseModel::WebsiteUrl)
                  .toString()
                  .startsWith("http"));
  EXPECT_TRUE(model.data(model.index(gdal), ThirdPartyLicenseModel::License)
                  .toString()
                  .contains("Copyright"));
}
