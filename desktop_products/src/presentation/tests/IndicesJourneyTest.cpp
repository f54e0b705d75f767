// The agriculture edition's index journey through its real window, in
// process, on the journey programs' set-up (JourneyApplication.h).
//
// The user signs in, creates a project and imports a five-band
// multispectral orthomosaic (the MicaSense flight capture stacked into one
// GeoTIFF) through the import page's file chooser. On the index page the
// user picks NDVI instead of the index checked first and generates it: the
// new layer is shown with its legend, whose histogram draws bars in the
// index's colours, and the mean of its raster equals
// numpy's NDVI of the same bands. Then the user opens the custom formula
// editor, types a formula with a bracket too many, sees the error at the
// character at fault, corrects it, previews it on the map and generates it:
// its layer's mean equals numpy's too. The journey works only the controls
// it finds shown; the files it checks are those the Data folder gains.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>

#include <cmath>
#include <iostream>
#include <string>

#include "Common/utils/testing/RunProgram.h"
#include "Tillmark/agIndex/testing/IndexTestStack.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/entities/Project.h"
#include "domain/core/helpers/statistics/testing/LayerRasters.h"
#include "domain/core/services/busystate/BusyStateController.h"
#include "presentation/tests/InProcessApplication.h"
#include "presentation/tests/JourneyApplication.h"

namespace {

using desktop::testing::Journey;
using desktop::testing::waitUntil;
using presentation::testing::facade;
using presentation::testing::journey;
using presentation::testing::noticeTitle;
using presentation::testing::state;

// The layer means agree with numpy's to this (float32 pixels, float64 sums).
constexpr double kMeanTolerance = 1e-4;

QString source() { return QString::fromStdString(quarn::agIndex::testing::micaSenseStack()); }

QSet<QString> dataRasters() {
  const QStringList files = QDir(presentation::testing::applicationFolders().dataFolder())
                                .entryList({QStringLiteral("*.tif")}, QDir::Files);
  return QSet<QString>(files.begin(), files.end());
}

// The one raster the Data folder holds now and did not hold `before`.
QString newRaster(const QSet<QString>& before) {
  const QSet<QString> added = dataRasters() - before;
  return added.size() == 1 ? presentation::testing::applicationFolders().dataFolder() + *added.begin()
                           : QString();
}

// The share of the pixels of `inItem` (item coordinates) in the picture of
// the window that are strongly coloured, as the index's colours are and the
// legend's grey background is not.
double colouredShare(const QImage& shot, QQuickItem* item, const QRectF& inItem) {
  const qreal ratio = shot.devicePixelRatio();
  const QRectF scene = item->mapRectToScene(inItem);
  const QImage part =
      shot.copy(QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect() & shot.rect());
  if (part.isNull()) return 0;
  long coloured = 0;
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      const QColor colour = part.pixelColor(x, y);
      if (colour.hsvSaturation() > 120 && colour.value() > 100) ++coloured;
    }
  }
  return static_cast<double>(coloured) / (part.width() * part.height());
}

// The layer's mean beside numpy's mean of `index` over the same pixels.
void expectMeanAsNumpys(const QString& layer, const char* index) {
  ASSERT_FALSE(layer.isEmpty()) << "no single new raster in the Data folder";
  const quarn::testing::ProgramResult peer = quarn::testing::runProgram(
      {"/usr/bin/python3", QUARN_PRESENTATION_PEER_DIR "/index_layer_mean.py",
       source().toStdString(), layer.toStdString(), index},
      true);
  ASSERT_TRUE(peer.succeeded()) << peer.output;
  std::cout << index << " means: " << peer.output;
  const QJsonObject means =
      QJsonDocument::fromJson(QByteArray::fromStdString(peer.output)).object();
  EXPECT_GT(means["count"].toInt(), 1000) << peer.output;
  EXPECT_NEAR(means["layer"].toDouble(), means["numpy"].toDouble(), kMeanTolerance) << peer.output;
}

// The work the last click started has ended and its layer is in.
void waitForTheNewLayer(int layers) {
  ASSERT_TRUE(
      waitUntil([layers] { return facade()->currentProject()->numLayers() == layers; }, 60000))
      << state().toStdString() << ", notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(waitUntil([] { return !facade()->progressBackend()->isVisible(); }));
  ASSERT_TRUE(waitUntil([] { return !facade()->busyStateController()->isBusy(); }));
  EXPECT_EQ(noticeTitle(), QString());
  EXPECT_EQ(state(), "DEFAULT");
}

bool checked(Journey& j, const QString& name) {
  QQuickItem* choice = j.named(name);
  return choice != nullptr && choice->property("checked").toBool();
}

class IndicesJourney : public presentation::testing::JourneyTest {};

TEST_F(IndicesJourney, a1_signsIn) { presentation::testing::signIn(journey()); }

TEST_F(IndicesJourney, a2_importsAMultispectralOrthomosaic) {
  Journey& j = journey();
  ASSERT_FALSE(source().isEmpty());
  ASSERT_NO_FATAL_FAILURE(presentation::testing::createAProject(j));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importOrthomosaicButton"), source()));
  ASSERT_NO_FATAL_FAILURE(waitForTheNewLayer(1));
  j.step("multispectral-imported");
}

TEST_F(IndicesJourney, a3_generatesNdvi) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("indicesButton"));
  ASSERT_TRUE(j.waitForNamed("indexGeneratorPage")) << state().toStdString();
  EXPECT_EQ(state(), "INDEX");
  // Every index of the five bands is offered; only Thermal is named as
  // missing its band.
  for (const char* name :
       {"BNDVI", "GNDVI", "LCI", "MCARI", "NDRE", "NDVI", "SIPI2", "TGI", "VARI"}) {
    EXPECT_TRUE(j.waitForNamed(QStringLiteral("indexChoice_") + name, 5000)) << name;
  }
  QQuickItem* missing = j.named("unavailableIndicesNotice");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->property("text").toString(),
            QStringLiteral("Not offered, the layer lacks the bands they need: Thermal (thermal "
                           "infrared)."));
  j.step("index-page");
  // VARI comes checked; the user wants NDVI alone.
  ASSERT_TRUE(checked(j, "indexChoice_VARI"));
  ASSERT_TRUE(j.clickNamed("indexChoice_VARI"));
  ASSERT_TRUE(j.clickNamed("indexChoice_NDVI"));
  ASSERT_TRUE(waitUntil([&] { return checked(j, "indexChoice_NDVI"); }, 3000));
  EXPECT_FALSE(checked(j, "indexChoice_VARI"));
  j.step("ndvi-checked");

  const QSet<QString> before = dataRasters();
  ASSERT_TRUE(j.clickNamed("generateIndicesButton"));
  ASSERT_NO_FATAL_FAILURE(waitForTheNewLayer(2));
  ASSERT_TRUE(j.waitForNamed("colorMapLegend", 5000)) << "no legend";
  QQuickItem* title = j.named("colorMapLegendTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("NDVI"));
  const QImage shot(j.step("ndvi-layer"));
  // The legend's histogram: bars in the index's colours over its colour bar.
  QQuickItem* histogram = j.named("colorMapLegendHistogram");
  ASSERT_NE(histogram, nullptr);
  EXPECT_GT(histogram->height(), 54) << "the legend has no histogram";
  const double bars = colouredShare(shot, histogram, QRectF(4, 4, histogram->width() - 8, 40));
  EXPECT_GT(bars, 0.05) << "no bars drawn";
  EXPECT_LT(bars, 0.9) << "bars of one height fill the histogram";
  expectMeanAsNumpys(newRaster(before), "ndvi");
}

TEST_F(IndicesJourney, a4_aCustomFormulaIsCorrectedPreviewedAndGenerated) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("indicesButton"));
  ASSERT_TRUE(j.waitForNamed("customIndexButton")) << state().toStdString();
  ASSERT_TRUE(j.clickNamed("customIndexButton"));
  ASSERT_TRUE(j.waitForNamed("indexCalculatorPanel")) << state().toStdString();
  EXPECT_EQ(state(), "INDEX_CALCULATOR");
  QQuickItem* bands = j.named("customIndexBandNames");
  ASSERT_NE(bands, nullptr);
  EXPECT_TRUE(bands->property("text").toString().contains("nir"))
      << bands->property("text").toString().toStdString();

  ASSERT_TRUE(j.typeInto("customIndexNameField", "Green NDVI"));
  // A closing bracket too many: the 30th character.
  ASSERT_TRUE(j.typeInto("customIndexFormulaField", "(nir - green) / (nir + green))"));
  ASSERT_TRUE(j.waitForNamed("customIndexFormulaError", 5000));
  EXPECT_EQ(j.named("customIndexFormulaError")->property("text").toString(),
            QStringLiteral("Incorrect brackets at character 30"));
  EXPECT_NE(j.named("customIndexErrorMarker"), nullptr);
  EXPECT_FALSE(j.named("generateCustomIndexButton")->isEnabled());
  j.step("formula-error");

  ASSERT_TRUE(j.typeInto("customIndexFormulaField", "(nir - green) / (nir + green)"));
  ASSERT_TRUE(waitUntil([&] { return j.named("customIndexFormulaError") == nullptr; }, 5000))
      << j.named("customIndexFormulaError")->property("text").toString().toStdString();
  ASSERT_TRUE(j.clickNamed("previewCustomIndexButton"));
  ASSERT_TRUE(j.waitForNamed("indexPreviewLegend", 30000))
      << "notice \"" << noticeTitle().toStdString() << "\"";
  ASSERT_TRUE(waitUntil([] { return !facade()->busyStateController()->isBusy(); }));
  const QImage previewed(j.step("formula-preview"));
  // The preview's legend, as a layer's: the histogram's bars in its colours.
  QQuickItem* histogram = desktop::testing::findShownNamed(j.named("indexPreviewLegend"),
                                                           "colorMapLegendHistogram");
  ASSERT_NE(histogram, nullptr);
  EXPECT_GT(colouredShare(previewed, histogram, QRectF(4, 4, histogram->width() - 8, 40)), 0.05)
      << "the preview's legend shows no histogram";

  const QSet<QString> before = dataRasters();
  ASSERT_TRUE(j.clickNamed("generateCustomIndexButton"));
  ASSERT_NO_FATAL_FAILURE(waitForTheNewLayer(3));
  ASSERT_TRUE(j.waitForNamed("colorMapLegend", 5000)) << "no legend";
  EXPECT_EQ(j.named("colorMapLegendTitle")->property("text").toString(),
            QStringLiteral("Green NDVI"));
  j.step("custom-layer");
  expectMeanAsNumpys(newRaster(before), "gndvi");
}

// Pastes `text` into the shown field named `field` over what it held, as a
// user pastes a formula written elsewhere.
bool pasteInto(Journey& j, const QString& field, const QString& text) {
  QQuickItem* input = j.named(field);
  if (!desktop::testing::clickOn(input) ||
      !waitUntil([input] { return input->hasActiveFocus(); }, 3000)) {
    return false;
  }
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(j.window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(j.window(), Qt::Key_V, Qt::ControlModifier);
  return true;
}

// The message of the notice shown (its text as the notice window shows it).
QString noticeMessage() { return facade()->notificationWindowBackend()->message(); }

QString formulaError(Journey& j) {
  QQuickItem* error = j.named("customIndexFormulaError");
  return error ? error->property("text").toString() : QString();
}

// Formulas too long or too deep are refused with their reason where they go
// wrong; a division by zero everywhere previews nothing and makes no layer,
// each with its notice; the window answers throughout.
TEST_F(IndicesJourney, a5_badFormulasGetTheirMessages) {
  Journey& j = journey();
  ASSERT_TRUE(j.clickNamed("indicesButton"));
  ASSERT_TRUE(j.waitForNamed("customIndexButton")) << state().toStdString();
  ASSERT_TRUE(j.clickNamed("customIndexButton"));
  ASSERT_TRUE(j.waitForNamed("indexCalculatorPanel")) << state().toStdString();
  // The formula applied before is stored; the user deletes it.
  ASSERT_TRUE(j.waitForNamed("storedFormula_Green NDVI", 5000));
  j.step("stored-formula");
  ASSERT_TRUE(j.clickNamed("deleteStoredFormula_Green NDVI"));
  ASSERT_TRUE(j.waitForNamed("notificationButton0")) << "no question";
  j.step("delete-question");
  ASSERT_TRUE(j.clickText(QStringLiteral("Yes")));
  ASSERT_TRUE(waitUntil([&] { return j.named("storedFormula_Green NDVI") == nullptr; }, 5000));
  ASSERT_TRUE(j.typeInto("customIndexNameField", "Nothing"));

  struct Case {
    const char* what;
    QString formula;
    QString error;
  };
  const Case cases[] = {
      {"5000 characters", QStringLiteral("nir+").repeated(1249) + QStringLiteral("nir*"),
       QStringLiteral("Formula too long at character 4097")},
      {"100 brackets deep",
       QStringLiteral("(").repeated(100) + QStringLiteral("nir") +
           QStringLiteral(")").repeated(100),
       QStringLiteral("Too many nested brackets at character 65")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(pasteInto(j, "customIndexFormulaField", c.formula));
    EXPECT_TRUE(waitUntil([&] { return formulaError(j) == c.error; }, 10000))
        << formulaError(j).toStdString();
    EXPECT_FALSE(j.named("previewCustomIndexButton")->isEnabled());
    EXPECT_FALSE(j.named("generateCustomIndexButton")->isEnabled());
    j.step(QString(c.what).replace(' ', '-'));
  }

  ASSERT_TRUE(pasteInto(j, "customIndexFormulaField", QStringLiteral("nir / 0")));
  ASSERT_TRUE(waitUntil([&] { return j.named("customIndexFormulaError") == nullptr; }, 10000));
  ASSERT_TRUE(j.clickNamed("previewCustomIndexButton"));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 30000)) << "no notice";
  j.step("division-by-zero-preview");
  EXPECT_TRUE(noticeMessage().contains("no value on any pixel")) << noticeMessage().toStdString();
  ASSERT_TRUE(j.clickNamed("notificationButton0"));
  ASSERT_TRUE(waitUntil([] { return noticeTitle().isEmpty(); }, 5000));

  const QSet<QString> before = dataRasters();
  const int layers = facade()->currentProject()->numLayers();
  ASSERT_TRUE(j.clickNamed("generateCustomIndexButton"));
  ASSERT_TRUE(waitUntil([] { return !noticeTitle().isEmpty(); }, 30000)) << "no notice";
  j.step("division-by-zero-generated");
  EXPECT_TRUE(noticeMessage().contains("No layer was made")) << noticeMessage().toStdString();
  ASSERT_TRUE(j.clickNamed("notificationButton0"));
  ASSERT_TRUE(waitUntil([] { return !facade()->busyStateController()->isBusy(); }));
  EXPECT_EQ(facade()->currentProject()->numLayers(), layers);
  EXPECT_EQ(dataRasters(), before);
  EXPECT_EQ(state(), "DEFAULT");
}

// An RGB orthomosaic imported into the project offers only the indices of
// its colour bands, names the others with the bands they need, and a
// formula naming a band it lacks is refused.
TEST_F(IndicesJourney, a6_anRgbLayerOffersOnlyWhatItsBandsAllow) {
  Journey& j = journey();
  static QTemporaryDir folder;
  const QString rgb =
      QString::fromStdString(core::testing::brightonOrthomosaic(folder.path().toStdString()));
  ASSERT_FALSE(rgb.isEmpty());
  const int layers = facade()->currentProject()->numLayers();
  ASSERT_TRUE(j.clickNamed("importButton"));
  ASSERT_NO_FATAL_FAILURE(presentation::testing::chooseInTheFileChooser(
      j, QStringLiteral("importOrthomosaicButton"), rgb));
  ASSERT_NO_FATAL_FAILURE(waitForTheNewLayer(layers + 1));

  ASSERT_TRUE(j.clickNamed("indicesButton"));
  ASSERT_TRUE(j.waitForNamed("indexGeneratorPage")) << state().toStdString();
  QQuickItem* choice = j.named("indexSourceLayerChoice");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->property("displayText").toString(), QFileInfo(rgb).completeBaseName());
  ASSERT_TRUE(j.waitForNamed("indexChoice_VARI", 5000));
  EXPECT_NE(j.named("indexChoice_TGI"), nullptr);
  EXPECT_EQ(j.named("indexChoice_NDVI"), nullptr);
  QQuickItem* missing = j.named("unavailableIndicesNotice");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->property("text").toString().contains("NDVI (near-infrared and red)"))
      << missing->property("text").toString().toStdString();
  j.step("rgb-index-page");

  ASSERT_TRUE(j.clickNamed("customIndexButton"));
  ASSERT_TRUE(j.waitForNamed("indexCalculatorPanel")) << state().toStdString();
  ASSERT_TRUE(j.typeInto("customIndexFormulaField", "(nir - red) / (nir + red)"));
  EXPECT_TRUE(waitUntil(
      [&] { return formulaError(j) == QStringLiteral("Variable not available at character 2"); },
      5000))
      << formulaError(j).toStdString();
  j.step("rgb-formula-error");
  ASSERT_TRUE(j.clickNamed("closeCustomIndexButton"));
  ASSERT_TRUE(waitUntil([] { return state() == "DEFAULT"; }, 5000)) << state().toStdString();
}

TEST_F(IndicesJourney, b1_closingTheWindowQuits) {
  presentation::testing::closeWindowUntilItQuits(journey());
}

}  // namespace

int main(int argc, char** argv) {
  return presentation::testing::runJourneyProgram(argc, argv, "indices", true);
}
