/*
 * Keeps the state that the user edits while building a band formula, and turns the finished
 * formula into a raster layer. The setters store a value and signal only a real change; a changed
 * formula queues validateFormula, which sets the error text and position and withdraws the
 * previewed mark. Choosing another source clears the formula, the cached copy and the preview
 * together, so none of them outlives the layer it belonged to. A save goes from an empty layer
 * item through calculateCustomIndex to updateIndexLayer, and a cancel or failure leaves that path
 * early. Usage figures gather in one analytics event, which the destructor finishes.
 */
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"

#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QThread>

#include <exception>
#include <limits>

#include "Common/geoimage/GeolocatedImage.h"
#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/entities/image/GeoTiffImage.h"
#include "domain/core/entities/image/HistogramLegendData.h"
#include "domain/core/entities/image/MapImageData.h"
#include "domain/core/models/CustomIndexModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/LayersListFilterModel.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/image/ImageManager.h"
#include "domain/core/services/indexgenerator/IndexLayerOutput.h"
#include "domain/core/services/project/LayerService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using application::Result;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using application::mixpanel::ValueSetMethod;
using quarn::agIndex::ErrorType;
using quarn::log::LogLevel;

// An empty text means a valid formula, as formulaValid tests nothing else, so each kind of error
// needs a text that is not empty. The switch has no default, which lets a compiler warn about a
// kind without a case.
QString IndexCalculatorBackend::formulaErrorText(ErrorType type) {
  switch (type) {
    case ErrorType::NoError:
      return QString();
    case ErrorType::InvalidCharacter:
      return tr("Invalid character");
    case ErrorType::EmptyFormula:
      return tr("Invalid formula");
    case ErrorType::InvalidExpressionStart:
    case ErrorType::InvalidExpressionEnd:
    case ErrorType::MissingOperator:
    case ErrorType::MissingOperand:
    case ErrorType::InvalidOperand:
    case ErrorType::UnspecifiedError:
      return tr("Syntax error");
    case ErrorType::MissingBrackets:
      return tr("Missing brackets");
    case ErrorType::UnmatchedClosingBracket:
    case ErrorType::UnmatchedOpeningBracket:
      return tr("Incorrect brackets");
    case ErrorType::IncorrectArgumentCount:
      return tr("Incorrect argument count");
    case ErrorType::UnexpectedSymbol:
      return tr("Unexpected symbol");
    case ErrorType::VariableNotAvailable:
      return tr("Variable not available");
    case ErrorType::FormulaTooLong:
      return tr("Formula too long");
    case ErrorType::FormulaTooDeep:
      return tr("Too many nested brackets");
  }
  // A kind added to the library later: never keep an earlier error shown.
  return tr("Invalid formula");
}

// The result is the budget for one layer: a source with 5 layers is read at up to 20 / 5 = 4
// megapixels, one with a single layer at up to 20. numLayers must be at least 1, as 0 would give
// infinity.
double IndexCalculatorBackend::previewReadBudgetMPx(std::uint64_t numLayers) {
  return 20.0 / static_cast<double>(numLayers);
}

// The models, legend and colour map are Qt children and are deleted with the backend. The preview
// map image has no parent and is held by a unique_ptr, because applyPreview replaces it and may
// move it to another thread, which Qt refuses for an object with a parent. The colour map starts
// with NaN limits, as no range is known before a preview.
IndexCalculatorBackend::IndexCalculatorBackend(LayersListModel* layers,
                                               const AbstractLayerItem* currentLayer,
                                               const std::shared_ptr<ImageManager>& imageManager,
                                               core::DataStorageManager& storage,
                                               ProgressService& bar, NotificationService& notices,
                                               application::mixpanel::MixpanelRecorder& usageEvents,
                                               const application::paths::Folders& folders,
                                               QObject* parent)
    : QObject(parent),
      m_sourceLayersModel(new LayersListFilterModel(
          layers, currentLayer, LayersListFilterModel::MULTI_BAND_IMAGE_LAYERS, this)),
      m_imageManager(imageManager),
      m_storage(storage),
      m_folders(folders),
      m_bar(bar),
      m_notices(notices),
      m_usageEvents(usageEvents),
      m_previewMapImage(std::make_unique<MapImageData>()),
      m_previewLegend(new HistogramLegendData(this)),
      m_previewColorMap(new ColorMapData(
          application::ColorMode::RED_GREEN, application::ColorMapEqualizationMode::DISABLED,
          application::ColorMapOutOfBoundsMode::TRANSPARENT,
          {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()},
          this)) {
  // Queued, so setFormula returns before the check has run. When several changes come in a row,
  // each queues a run, and every run checks the text as it is by then.
  connect(this, &IndexCalculatorBackend::formulaChanged, this,
          &IndexCalculatorBackend::validateFormula, Qt::QueuedConnection);
  // Not queued: within the main thread the list is already filtered when setIndexName returns.
  connect(this, &IndexCalculatorBackend::indexNameChanged, this,
          &IndexCalculatorBackend::updateIndexNameFilterString);
  // The formula is already empty here, so no formulaChanged is sent and no validation is queued;
  // clearPreview itself sets the first error text.
  clearPreview();
  fillCustomIndexModel();
}

// The order matters: the preview raster is removed while m_previewMapImage still exists, because
// its image source tells whether there is anything to remove.
IndexCalculatorBackend::~IndexCalculatorBackend() {
  setSelectedSourceLayerVisible(true);
  m_usageEvents.finishMixpanelEvent(MixpanelEventType::CUSTOM_INDEX_GENERATION);
  removePreviewImageFromImageManager();
  m_previewSourceImage.reset();
  m_previewMapImage.reset();
}

QAbstractItemModel* IndexCalculatorBackend::sourceLayersModel() const {
  return m_sourceLayersModel;
}

QAbstractItemModel* IndexCalculatorBackend::customIndexFilterModel() const {
  return m_customIndexFilterModel;
}

QStringList IndexCalculatorBackend::keyWords() const {
  return QStringList{"C"} + helpers::stdStringVectorToStringList(quarn::agIndex::getKeyWords());
}

void IndexCalculatorBackend::setIndexName(const QString& name) {
  const QString simplified = name.simplified();
  // Compared after simplifying, so typing a trailing space neither changes the name nor filters
  // the list again.
  if (simplified == m_indexName) return;
  m_indexName = simplified;
  emit indexNameChanged();
}

void IndexCalculatorBackend::setFormula(const QString& formula) {
  // Setting the same text again does nothing: there is no new validation, and the error and the
  // previewed mark stay as they are.
  if (formula == m_formula) return;
  m_formula = formula;
  emit formulaChanged();
}

void IndexCalculatorBackend::setFormulaError(ErrorType type) {
  setFormulaError(formulaErrorText(type));
}

void IndexCalculatorBackend::setFormulaError(const QString& text) {
  // Different kinds can share a text. Going from MissingOperator to MissingOperand keeps "Syntax
  // error" and sends no signal, though the position may still change.
  if (text == m_formulaError) return;
  m_formulaError = text;
  emit formulaErrorChanged();
}

void IndexCalculatorBackend::setFormulaErrorPosition(qlonglong position) {
  if (position == m_formulaErrorPosition) return;
  m_formulaErrorPosition = position;
  emit formulaErrorPositionChanged();
}

void IndexCalculatorBackend::setPreviewedFormula(bool previewed) {
  if (previewed == m_previewedFormula) return;
  m_previewedFormula = previewed;
  emit previewedFormulaChanged();
}

// Null when no source layer is selected; callers must check.
ImageLayerItem* IndexCalculatorBackend::selectedSourceLayer() const {
  return m_sourceLayersModel->selectedImageLayer();
}

void IndexCalculatorBackend::setSelectedSourceLayer(int row) {
  // Must come before the index changes, because it acts on the layer selected at that moment.
  // Afterwards the old layer, hidden by its preview, could not be reached from here.
  setSelectedSourceLayerVisible(true);
  m_sourceLayersModel->setSelectedIndex(row);
  // Empties the formula as well, so text written for the bands of the old layer is not carried
  // over to the new one.
  clearPreview();
  updateBandNames();
}

void IndexCalculatorBackend::setSelectedSourceLayerVisible(bool visible) {
  ImageLayerItem* source = selectedSourceLayer();
  if (source && source->mapImageData()) source->mapImageData()->setVisible(visible);
}

// Without a source, an image manager or a loaded image the list becomes empty, so names of an
// earlier layer do not linger.
void IndexCalculatorBackend::updateBandNames() {
  const ImageLayerItem* source = selectedSourceLayer();
  const std::shared_ptr<GeoTiffImage> image =
      source && m_imageManager ? m_imageManager->getGeoTiffImage(source->id()) : nullptr;
  const QStringList names =
      image ? helpers::stdStringVectorToStringList(quarn::agIndex::getBandNames(image->bands()))
            : QStringList();
  if (names == m_bandNames) return;
  m_bandNames = names;
  emit bandNamesChanged();
}

// Runs on each queued formula change and reads the current source and text, not those at the time
// of the change. Without an image the formula is checked against an empty list of bands.
void IndexCalculatorBackend::validateFormula() {
  const ImageLayerItem* source = selectedSourceLayer();
  const std::shared_ptr<GeoTiffImage> image =
      source && m_imageManager ? m_imageManager->getGeoTiffImage(source->id()) : nullptr;
  // The position counts from 0. For a formula of 5 characters, 4 is passed on as it is, while 5 or
  // npos becomes -1.
  const auto [type, position] = quarn::agIndex::validateInputForCustomIndex(
      image ? image->bands() : std::vector<quarn::image::Band>(), m_formula.toStdString());
  setFormulaError(type);
  // npos and positions past the text mark no character.
  setFormulaErrorPosition(position < static_cast<std::size_t>(m_formula.size())
                              ? static_cast<qlonglong>(position)
                              : -1);
  // An empty formula also has an error text but is not counted, so clearing the field does not
  // raise the number. The count is of failed checks, not of distinct formulas.
  if (!m_formula.isEmpty() && !m_formulaError.isEmpty()) {
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::CUSTOM_INDEX_GENERATION,
                                      MixpanelProperty::INVALID_FORMULA_COUNT, 1,
                                      ValueSetMethod::ADD);
  }
  // Withdrawn even when the formula is valid, as the preview on the map may belong to another
  // text. Only applyPreview sets it again.
  setPreviewedFormula(false);
}

jobs::JobOptions IndexCalculatorBackend::saveJobOptions() const {
  return {tr("Saving Custom Index…"), true, notification::Code::CONFIRM_CANCEL_PROCESSING, &m_bar};
}

IndexCalculatorBackend::LayerResult IndexCalculatorBackend::saveCustomIndex(
    const QSet<QString>& existingNames, QThread* targetThread, jobs::JobFeedback& feedback) {
  // Starts as FAILED, so a path that sets nothing reports a failure.
  LayerResult result{nullptr, Result::FAILED};
  ImageLayerItem* source = selectedSourceLayer();
  const QString displayName = helpers::uniqueDisplayName(existingNames, m_indexName, false);
  // Without a source nothing is calculated and the item is dropped.
  std::unique_ptr<ImageLayerItem> item = LayerService::createEmptyIndexLayer(
      source ? source->capabilities() : edition::noEdition(), displayName, m_imageManager,
      m_indexName, m_formula,
      indexLayerOutput::newIndexLayerColorMap(application::ColorMode::RED_GREEN),
      source ? source->processingOptions() : QJsonObject());
  const QString folder = m_folders.dataFolder();
  item->setDataFolder(folder);
  const QString outputPath = folder + item->fileName();
  std::pair<double, double> writtenRange;
  // The test of source comes first, since its file name is needed for the input path. writtenRange
  // is filled only when the calculation succeeds, and only that branch uses it.
  const bool calculated = source && calculateCustomIndex(folder + source->fileName(), outputPath,
                                                         feedback.progressCallback(), writtenRange);

  // Tested before the outcome, because a cancelled calculation can also come back as not
  // calculated and would then be marked as failed. The caller tells a cancel from a finished layer
  // by the missing item.
  if (feedback.isCancelled()) {
    QUARN_LOG(LogLevel::NOTICE) << "Index calculator: Cancelled index generation";
    result.result = Result::SUCCESS;
    // A cancel that came after the last tile finds a complete raster.
    indexLayerOutput::discardIndexLayerFiles(item.get(), folder, m_imageManager);
  } else if (!calculated) {
    QUARN_LOG(LogLevel::ERROR)
        << "Index calculator: Failed to generate geolocated image for custom index";
    feedback.markFailed();
  } else {
    // Measured here because the file is complete only after a successful calculation. SET replaces
    // the 0 from initMixpanelEventInfo.
    m_usageEvents.updateMixpanelEvent(MixpanelEventType::CUSTOM_INDEX_GENERATION,
                                      MixpanelProperty::NEEDED_DISK_SPACE_INDEX_CALCULATION,
                                      fileService::fileSizeBytes(outputPath), ValueSetMethod::SET);
    // The bar completes even when the layer cannot take the raster.
    updateIndexLayer(std::move(item), outputPath, targetThread, result, writtenRange);
  }
  // updateIndexLayer reports through result, so its return value is not needed above.
  return result;
}

// Exceptions end here and become false, so saveCustomIndex has one failure path. A status other
// than Success is not logged here; the caller does that unless the job was cancelled. writtenRange
// is untouched on failure.
bool IndexCalculatorBackend::calculateCustomIndex(const QString& inputPath,
                                                  const QString& outputPath,
                                                  const std::function<bool(float)>& progress,
                                                  std::pair<double, double>& writtenRange) const {
  try {
    const quarn::agIndex::CustomIndexResult made = quarn::agIndex::calculateCustomIndex(
        outputPath.toStdString(), inputPath.toStdString(), m_formula.toStdString(), progress);
    if (made.status != quarn::agIndex::CustomIndexStatus::Success) return false;
    writtenRange = made.writtenRange;
    return true;
  } catch (const std::exception& e) {
    QUARN_LOG(LogLevel::ERROR) << "Index Calculator: Failed to calculate custom index because: "
                               << e.what();
    return false;
  }
}

// Takes over the item and passes it on to attachIndexRaster, so the caller must not use it
// afterwards. SUCCESS is set only once the raster is attached; otherwise this method adds nothing
// to result.
bool IndexCalculatorBackend::updateIndexLayer(
    std::unique_ptr<ImageLayerItem> item, const QString& path, QThread* targetThread,
    LayerResult& result, const std::pair<double, double>& writtenRange) const {
  if (!indexLayerOutput::attachIndexRaster(
          std::move(item), path, targetThread, m_imageManager,
          "Index calculator: Failed to create custom index image layer: ", result,
          writtenRange)) {
    return false;
  }
  result.result = Result::SUCCESS;
  return true;
}

// Sets the starting values that later updates add to or replace. PROCESSING_TIME and MAP_GSD stay
// at -1 and INDEX_GENERATION_FINISHED stays false until applyPreview has shown a preview, so an
// event that ends without one can be told apart.
void IndexCalculatorBackend::initMixpanelEventInfo(const QString& projectId) {
  m_usageEvents.initMixpanelEvent(
      MixpanelEventType::CUSTOM_INDEX_GENERATION,
      {{MixpanelProperty::PROJECT_ID, projectId},
       {MixpanelProperty::CUSTOM_INDEX_GENERATION_FORMULA, QString()},
       {MixpanelProperty::PREVIEW_CLICKED, false},
       {MixpanelProperty::INDEX_GENERATION_FINISHED, false},
       {MixpanelProperty::INVALID_FORMULA_COUNT, 0},
       {MixpanelProperty::PROCESSING_TIME, -1},
       {MixpanelProperty::SOURCE_LAYER_TYPE, QString()},
       {MixpanelProperty::MAP_GSD, -1},
       {MixpanelProperty::INFO_UI_CLICKED, false},
       {MixpanelProperty::LOW_DISK_SPACE_WARNED_INDEX_CALCULATION, false},
       {MixpanelProperty::NEEDED_DISK_SPACE_INDEX_CALCULATION, 0}});
}

void IndexCalculatorBackend::infoIconClicked() {
  m_usageEvents.updateMixpanelEvent(MixpanelEventType::CUSTOM_INDEX_GENERATION,
                                    MixpanelProperty::INFO_UI_CLICKED);
}
