/*
 * Holds what layers have in common: name, file, metadata, processing state, bounding box and
 * annotations. The setters for file name, processing and display name do nothing when the value is
 * unchanged; otherwise they store first and emit afterwards, so receivers read the new state.
 * Renaming and annotation changes also run through setModificationDate, which reports them as
 * metadata changes. A static pointer can make one annotation controller stand in for those of all
 * layers.
 */
#include "domain/core/models/AbstractLayerItem.h"

#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/RingsAndBoxes.h"
#include "domain/core/services/annotation/AnnotationController.h"

using quarn::log::LogLevel;

// One pointer for all layers, and not an owner. As a QPointer it turns null when the controller is
// destroyed, which ends the sharing without further steps.
QPointer<AnnotationController> AbstractLayerItem::s_sharedAnnotationController;

AbstractLayerItem::AbstractLayerItem(const QString& displayName, const QUuid& id,
                                     application::LayerType layerType,
                                     application::LayerCreationType creationType,
                                     const QString& fileName,
                                     const data::storage::MetaData& metaData, QObject* parent)
    : NamedItemBase(displayName, id, parent),
      m_metaData(metaData),
      m_layerType(layerType),
      m_layerCreationType(creationType),
      m_fileName(fileName) {
  // Availability depends on the processing state, so each change of that state is passed on as a
  // possible change of availability.
  connect(this, &AbstractLayerItem::processingChanged, this,
          &AbstractLayerItem::dataItemAvailableChanged);
}

AbstractLayerItem::~AbstractLayerItem() = default;

bool AbstractLayerItem::isImage() const {
  return m_layerType == application::LayerType::IMAGE ||
         m_layerType == application::LayerType::TARGETED_OPERATION;
}

void AbstractLayerItem::setFileName(const QString& fileName) {
  if (fileName == m_fileName) return;
  m_fileName = fileName;
  emit fileNameChanged();
}

void AbstractLayerItem::setProcessing(bool processing) {
  if (processing == m_processing) return;
  m_processing = processing;
  emit processingChanged();
}

// A layer being processed counts as available even before its file exists. Otherwise the disk is
// asked on each call. Folder and file name are joined as they are, so the folder must end with a
// separator; an empty folder is refused, as the name would be looked up in the working directory.
bool AbstractLayerItem::dataItemAvailable() const {
  if (m_processing) return true;
  return !m_dataFolder.isEmpty() && QFileInfo::exists(m_dataFolder + m_fileName);
}

void AbstractLayerItem::setCreationDate(const QDateTime& date) {
  m_metaData.setCreationDate(date);
  emit metaDataChanged(id());
}

// The clock is not read here: the metadata is handed a null QDateTime. Each call emits, without
// comparing dates.
void AbstractLayerItem::setModificationDate() {
  m_metaData.setModificationDate(QDateTime());
  emit metaDataChanged(id());
}

void AbstractLayerItem::setDisplayName(const QString& displayName) {
  if (displayName == this->displayName()) return;
  // Must be read before the new name is stored. Going from no name to "Field" is the first naming
  // and leaves the modification date alone; going from "Field" to "North" updates it.
  const bool wasNamed = !this->displayName().isEmpty();
  storeDisplayName(displayName);
  if (wasNamed) setModificationDate();
  emit displayNameChanged();
}

void AbstractLayerItem::extendBoundingBox(const QGeoCoordinate& coordinate) {
  helpers::coordinates::extendBoundingBox(m_boundingBox, coordinate);
}

bool AbstractLayerItem::compareCommonData(const AbstractLayerItem& other) const {
  if (m_layerType != other.m_layerType || id() != other.id() ||
      displayName() != other.displayName() || m_fileName != other.m_fileName) {
    return false;
  }
  // Compares the layers' own controllers by content and ignores the shared one. Two layers without
  // a controller are equal, a layer with one and a layer without are not.
  const AnnotationController* mine = m_annotationController;
  const AnnotationController* theirs = other.m_annotationController;
  if (!mine || !theirs) return !mine && !theirs;
  return *mine == *theirs;
}

void AbstractLayerItem::createAnnotationController(const QString& annotationFileName,
                                                   application::AnnotationDisplayState displayState,
                                                   const edition::Capabilities& capabilities) {
  // Has to be worked out before the controller is replaced. The first test matters when nothing is
  // shared and the layer has no controller yet: two null pointers would compare equal, and the new
  // controller would become the shared one.
  const bool shared = m_annotationController && s_sharedAnnotationController == m_annotationController;
  m_annotationController =
      new AnnotationController(annotationFileName, displayState, capabilities, this);
  // A new controller of the layer whose annotations every layer shows is shared instead.
  if (shared) s_sharedAnnotationController = m_annotationController;
  connect(m_annotationController, &AnnotationController::annotationModelChanged, this,
          &AbstractLayerItem::annotationModelChanged);
  // Both a changed display state and a save count as a modification of the layer.
  connect(m_annotationController, &AnnotationController::annotationDisplayStateChanged, this,
          &AbstractLayerItem::setModificationDate);
  connect(m_annotationController, &AnnotationController::annotationSaved, this,
          &AbstractLayerItem::setModificationDate);
  connect(m_annotationController, &AnnotationController::loadingAnnotationFailed, this,
          [this](const QString& filePath) {
            QUARN_LOG(LogLevel::NOTICE) << "Annotation file " << filePath.toStdString()
                                        << " for layer " << displayName().toStdString() << "/"
                                        << idAsString().toStdString() << " is missing.";
          });
}

// If this layer's controller is the shared one, deleting it clears the static pointer too, and the
// other layers fall back to their own.
void AbstractLayerItem::deleteAnnotationController() {
  delete m_annotationController;
  m_annotationController = nullptr;
}

// The shared controller takes precedence, so the result may belong to another layer and is not the
// caller's to delete. It is null if there is neither.
AnnotationController* AbstractLayerItem::annotationController() const {
  if (s_sharedAnnotationController) return s_sharedAnnotationController.data();
  return m_annotationController;
}

bool AbstractLayerItem::hasAnnotations() const {
  const AnnotationController* controller = annotationController();
  return controller && controller->hasAnnotations();
}

// Creates nothing and takes no ownership: it only records which controller is shared, replacing
// any earlier one.
void AbstractLayerItem::createSharedAnnotationController(AnnotationController* controller) {
  s_sharedAnnotationController = controller;
}

// Ends the sharing only; the controller itself lives on.
void AbstractLayerItem::removeSharedAnnotationController() { s_sharedAnnotationController.clear(); }

AnnotationController* AbstractLayerItem::sharedAnnotationController() {
  return s_sharedAnnotationController.data();
}

// Also false once the shared controller has been destroyed.
bool AbstractLayerItem::hasSharedAnnotationController() {
  return !s_sharedAnnotationController.isNull();
}
