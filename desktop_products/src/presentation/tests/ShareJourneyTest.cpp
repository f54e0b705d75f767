// One edition's share journey through its real window, in process, on the
// journey programs' set-up (JourneyApplication.h): a local cloud service of
// its own, whose S3 peer keeps the uploads, and the Brighton survey in the
// signed-in user's record store.
//
// The user signs in, opens the survey, shares its orthomosaic to the cloud
// from the share page, is offered the share's link and sees the share with
// that link in the share history, working only the controls shown. Then the
// elevation is shared: the survey holds its elevation model and two index
// layers newer than it, which the layer list shows first, and the page names
// and uploads the elevation model all the same. The files the application hands to the upload are kept as they
// go (hard links, since it removes them once shared), and the objects the
// peer stored must be those files, byte for byte.
//
// Built twice: QUARN_AGRICULTURE_EDITION chooses the edition.

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QQuickItem>
#include <QRegularExpression>

#include <unistd.h>

#include <map>
#include <utility>

#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListModel.h"
#include "presentation/tests/JourneyApplication.h"
#include "testing/QtPrinters.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::cloudService;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::noticeTitle;

constexpr bool kAgriculture = QUARN_AGRICULTURE_EDITION;
constexpr int kShareMs = 120000;

// The layer files a share makes in the storage folder's temporary folders,
// each hard-linked into a folder of the journey's the moment it is seen:
// the link keeps what the upload read after the share removes its folder.
class SharedFiles {
 public:
  SharedFiles()
      : m_kept(presentation::testing::storageFolder() + QStringLiteral("/shared-files")) {}

  // Links the files seen for the first time; false when one cannot be linked.
  bool keepNew() {
    QDirIterator files(presentation::testing::storageFolder() + QStringLiteral("/Temp"),
                       {QStringLiteral("*.tif")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      if (!path.contains(QStringLiteral("/share/"))) continue;
      const QString name = QFileInfo(path).fileName();
      if (m_files.count(name) > 0) continue;
      if (!QDir().mkpath(m_kept)) return false;
      const QString kept = m_kept + '/' + name;
      if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0) {
        return false;
      }
      m_files[name] = kept;
    }
    return true;
  }

  // Name -> the kept file.
  const std::map<QString, QString>& files() const { return m_files; }

 private:
  QString m_kept;
  std::map<QString, QString> m_files;
};

SharedFiles& sharedFiles() {
  static SharedFiles instance;
  return instance;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The open survey's elevation model; null when it has none.
const AbstractLayerItem* elevationModel() {
  Project* project = facade()->currentProject();
  const LayersListModel* layers = project != nullptr ? project->layersModel() : nullptr;
  for (int row = 0; layers != nullptr && row < layers->numLayers(); ++row) {
    const auto* layer = qobject_cast<const ImageLayerItem*>(layers->getLayer(row));
    if (layer != nullptr && layer->imageLayerType() == application::ImageLayerType::DSM) {
      return layer;
    }
  }
  return nullptr;
}

// An index raster of its own in the Data folder (the NDVI of a capture).
QString indexRaster(const QString& data, const QString& name) {
  const QString made = QString::fromStdString(core::testing::ndviLayer(data.toStdString()));
  const QString path = data + '/' + name + QStringLiteral(".tif");
  return !made.isEmpty() && QFile::rename(made, path) ? path : QString();
}

// By the time the user presses upload the page reads a size, not
// "Calculating…": the chosen layers are estimated within moments. No
// estimate is below a mebibyte.
void expectAnUploadSize(Journey& j) {
  const QRegularExpression size(
      QStringLiteral("^Upload size \\(approx\\.\\): ~[0-9][0-9.,]* (MiB|GiB)$"));
  EXPECT_TRUE(waitUntil([&] { return size.match(j.shownText("uploadSize")).hasMatch(); }, 30000))
      << j.shownText("uploadSize").toStdString();
}

// Uploads what the share page has chosen and waits until the share's link
// is offered, keeping the files the upload reads.
void uploadAndWaitForTheLink(Journey& j) {
  ASSERT_TRUE(j.clickNamed("uploadButton"));
  bool linked = true;
  ASSERT_TRUE(waitUntil(
      [&] {
        linked = sharedFiles().keepNew() && linked;
        return j.showing(QStringLiteral("Brenmark project link")) != nullptr ||
               !noticeTitle().isEmpty();
      },
      kShareMs))
      << "the share did not end";
  EXPECT_TRUE(linked) << "a shared file could not be kept";
  ASSERT_EQ(noticeTitle(), QString()) << "the share failed";
}

class ShareJourney : public presentation::testing::JourneyTest {};

TEST_F(ShareJourney, b1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(ShareJourney, b2_opensTheSurvey) { presentation::testing::openSurvey(journey()); }

TEST_F(ShareJourney, b3_sharesTheOrthomosaicAndSeesItInTheHistory) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickText(QStringLiteral("Export")));
  ASSERT_TRUE(j.clickNamed("exportMenuShare"));
  ASSERT_TRUE(j.waitForNamed("shareToCloudPage"));
  // Shown once the page has found the service reachable.
  ASSERT_TRUE(j.waitForNamed("onlineText")) << "the page says it is offline";
  j.step("share-page");
  ASSERT_TRUE(j.clickNamed("visualBox"));
  ASSERT_TRUE(j.clickNamed("scaleButton0"));  // 25 %
  QQuickItem* upload = j.named("uploadButton");
  ASSERT_NE(upload, nullptr);
  ASSERT_TRUE(waitUntil([upload] { return upload->isEnabled(); }, 10000));
  const QString name = j.named("projectNameField")->property("text").toString().trimmed();
  ASSERT_FALSE(name.isEmpty());
  // Offered as a user would name it: the project, then today written out.
  const QDate today = QDate::currentDate();
  EXPECT_TRUE(name.startsWith(presentation::testing::kSurveyName + ' ')) << name.toStdString();
  EXPECT_TRUE(name.contains(QLocale().monthName(today.month()))) << name.toStdString();
  EXPECT_TRUE(name.endsWith(QString::number(today.year()))) << name.toStdString();
  expectAnUploadSize(j);
  j.step("share-chosen");

  ASSERT_NO_FATAL_FAILURE(uploadAndWaitForTheLink(j));
  // The popup offers the share's private link, on the service that keeps it.
  const QString link = j.shownText("linkField");
  EXPECT_TRUE(link.startsWith(QStringLiteral("https://127.0.0.1:"))) << link.toStdString();
  j.step("shared");

  ASSERT_TRUE(j.clickText(QStringLiteral("Close")));
  ASSERT_TRUE(waitUntil([&] {
    QQuickItem* shared = j.named("projectNameLabel");
    return shared != nullptr && shared->property("text").toString() == name;
  })) << "the history does not list \""
      << name.toStdString() << "\"";
  EXPECT_EQ(j.shownText("historyLinkField"), link);
  // The upload's full bar stays a moment, then leaves.
  EXPECT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }, 10000));
  j.step("history");
}

TEST_F(ShareJourney, b4_thePeerKeepsWhatWasSharedByteForByte) {
  const std::map<QString, QString>& shared = sharedFiles().files();
  ASSERT_EQ(shared.size(), 1u) << "the orthomosaic alone was chosen";
  const QByteArray sent = contents(shared.begin()->second);
  ASSERT_FALSE(sent.isEmpty());
  const QStringList objects = cloudService()->objects();
  ASSERT_EQ(objects.size(), 1) << objects.join(", ").toStdString();
  const QString bucket = objects[0].section('/', 0, 0);
  const QString key = objects[0].section('/', 1);
  EXPECT_TRUE(key.endsWith(QStringLiteral("/ortho.tif"))) << key.toStdString();
  EXPECT_TRUE(cloudService()->object(bucket, key) == sent) << "the stored object differs";
}

TEST_F(ShareJourney, b5_sharesTheElevationModelAsTheElevation) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickText(QStringLiteral("\u2039")));  // the history's back, to the share page
  ASSERT_TRUE(j.waitForNamed("shareToCloudPage"));
  ASSERT_TRUE(j.waitForNamed("onlineText")) << "the page says it is offline";
  // The box names the layer it stands for: the elevation model.
  EXPECT_EQ(j.shownText("elevationLayerName"), presentation::testing::kElevationName);
  ASSERT_TRUE(j.clickNamed("elevationBox"));
  ASSERT_TRUE(j.clickNamed("scaleButton0"));  // 25 %
  QQuickItem* upload = j.named("uploadButton");
  ASSERT_NE(upload, nullptr);
  ASSERT_TRUE(waitUntil([upload] { return upload->isEnabled(); }, 10000));
  expectAnUploadSize(j);
  j.step("elevation-chosen");

  ASSERT_NO_FATAL_FAILURE(uploadAndWaitForTheLink(j));
  j.step("elevation-shared");
  ASSERT_TRUE(j.clickText(QStringLiteral("Close")));
  EXPECT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }, 10000));
}

// The file the upload read is the elevation model's (named by its layer's
// id), and the peer keeps it as the elevation.
TEST_F(ShareJourney, b6_thePeerKeepsTheElevationModelAsTheElevation) {
  const AbstractLayerItem* dsm = elevationModel();
  ASSERT_NE(dsm, nullptr);
  const QString dsmFile = dsm->id().toString(QUuid::WithoutBraces) + QStringLiteral(".data.tif");
  const std::map<QString, QString>& shared = sharedFiles().files();
  ASSERT_EQ(shared.size(), 2u) << "the orthomosaic, then the elevation";
  QStringList names;
  for (const auto& file : shared) names << file.first;
  ASSERT_EQ(shared.count(dsmFile), 1u)
      << "the elevation model was not shared: " << names.join(", ").toStdString();
  const QByteArray sent = contents(shared.at(dsmFile));
  ASSERT_FALSE(sent.isEmpty());
  const QStringList objects = cloudService()->objects();
  ASSERT_EQ(objects.size(), 2) << objects.join(", ").toStdString();
  QStringList elevations;
  for (const QString& object : objects) {
    if (object.endsWith(QStringLiteral("/dsm.tif"))) elevations << object;
  }
  ASSERT_EQ(elevations.size(), 1) << objects.join(", ").toStdString();
  const QString bucket = elevations[0].section('/', 0, 0);
  const QString key = elevations[0].section('/', 1);
  EXPECT_TRUE(cloudService()->object(bucket, key) == sent) << "the stored object differs";
}

TEST_F(ShareJourney, b7_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  // The index layers are newer than the elevation model: the layer list
  // shows them first.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  for (const auto& [name, hours] : {std::pair{"NDVI", 1}, std::pair{"GRVI", 2}}) {
    const QString index = QString::fromLatin1(name);
    presentation::testing::addSurveyLayer(
        {index, application::ImageLayerType::INDEX,
         [index](const QString& data) { return indexRaster(data, index); }, {},
         now.addSecs(3600 * hours)});
  }
  return presentation::testing::runJourneyProgram(argc, argv, "share", kAgriculture);
}
