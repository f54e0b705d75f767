/*
 * Reads vector files into annotation items and ties one layer's annotations to a file in its data
 * folder. Loading fills a fresh model through parseFrom. Saving writes a filled model under a
 * newly built name, reads it back, and only then gives up the old file, whose name goes on a list
 * that takeReplacedFileNames hands out. Flags for a missing or unreadable file decide whether the
 * helper functions give out the model and whether an old file is listed or renamed aside. Display
 * state changes reach the thumbnails through a signal.
 */
#include "domain/core/services/annotation/AnnotationController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/Helpers.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/models/AnnotationItem.h"
#include "domain/core/models/AnnotationModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/VectorFiles.h"

using application::AnnotationDisplayState;
using application::Result;
using quarn::log::LogLevel;

namespace annotations {

// Turns each geometry of the file into an item and gathers what went wrong as bits. With 5
// geometries of which 1 is rejected, the result has 4 items and PARSED with ENTRIES_SKIPPED.
ParseResult parseFrom(
    const QString& filePath, const ImageLayerItem* layer, const edition::Capabilities& capabilities,
    const std::function<void(std::map<application::GeometryType, int>&)>& countCallback,
    bool keepHoles) {
  ParseResult result;
  fileService::LatLngGroup geometries;
  const application::ResultWrapper read =
      fileService::parseVectorFile(filePath, geometries, keepHoles);
  if (read == Result::FAILED) return result;
  result.status = PARSED;
  if (read == Result::INCOMPLETE) result.status |= HOLES_REMOVED;
  std::map<application::GeometryType, int> counts;
  for (const auto& geometry : geometries.geometries) {
    std::unique_ptr<AnnotationItem> item(
        AnnotationItem::create(geometry, layer, capabilities, nullptr));
    if (!item) {
      result.status |= ENTRIES_SKIPPED;
      continue;
    }
    // Counted by the type of the created item, not by that of the geometry in the file.
    if (countCallback) ++counts[item->geometryType()];
    // The lines of a multi-line are held in `polygons`; with a single line in it nothing is worth
    // reporting.
    if (geometry.type == quarn::geometry::GeometryType::MultiLineString &&
        geometry.polygons.size() >= 2) {
      result.status |= MULTIPLE_LINES;
    }
    // Has to happen on the thread that created the item, so it is done here and not by the
    // receiver.
    if (layer) item->moveToThread(layer->thread());
    result.items.push_back(std::move(item));
  }
  // An assignment, not another bit: when no item came out, the flags gathered so far are dropped,
  // and a readable file without geometries counts as failed too.
  if (result.items.empty()) result.status = FAILED;
  if (countCallback) countCallback(counts);
  return result;
}

// A controller that was never given a file name has nothing to miss, so the answer is false, as it
// is for null.
bool annotationFileMissing(AnnotationController* controller) {
  return controller && !controller->annotationFileName().isEmpty() &&
         controller->annotationFileMissing();
}

// Null for a missing file even if the controller still holds a model: loadAnnotations leaves an
// earlier one in place when it finds no file.
AnnotationModel* annotationModel(AnnotationController* controller) {
  if (!controller || controller->annotationFileMissing()) return nullptr;
  return controller->annotationModel();
}

// Replaces a model the controller already has, so callers look for an existing one first if its
// annotations are to stay.
AnnotationModel* createAnnotationModel(AnnotationController* controller) {
  if (!controller) return nullptr;
  controller->createAnnotationModel();
  return controller->annotationModel();
}

// Without a model no name counts as taken.
QString generateUniqueDisplayName(const AnnotationModel* model, const QString& base) {
  QSet<QString> names;
  if (model) {
    for (const AnnotationItem* annotation : model->annotations()) {
      names.insert(annotation->displayName());
    }
  }
  return helpers::uniqueDisplayName(names, base, false);
}

}  // namespace annotations

namespace {

// A writer that missed a full disk reports success over a cut file.
bool readsBackWhole(const QString& path, std::size_t features) {
  // Both tests are needed: a file can parse without error and still hold fewer features than were
  // written, say 39 of 40.
  fileService::LatLngGroup read;
  return fileService::parseVectorFileMetaData(path, read) == Result::SUCCESS &&
         read.geometries.size() == features;
}

// "unread_<name>", numbered when taken: the Data folder is flat.
QString asideName(const QString& dataFolder, const QString& fileName) {
  const QDir data(dataFolder);
  QString name = "unread_" + fileName;
  // The number goes before the name, so the file extension stays last: with "unread_a.geojson"
  // taken, the next try is "unread_2_a.geojson".
  for (int n = 2; data.exists(name); ++n) name = QString("unread_%1_%2").arg(n).arg(fileName);
  return name;
}

}  // namespace

// The layer becomes the QObject parent, so it deletes the controller, and the import code finds
// the layer through parent(). With the view toggle, annotations start visible whatever state was
// passed in.
AnnotationController::AnnotationController(const QString& annotationFileName,
                                           AnnotationDisplayState displayState,
                                           const edition::Capabilities& capabilities,
                                           AbstractLayerItem* layer)
    : QObject(layer),
      m_layer(layer),
      m_capabilities(capabilities),
      m_displayState(capabilities.annotationsShownByViewToggle ? AnnotationDisplayState::VISIBLE
                                                               : displayState),
      m_showThumbnail(displayState == AnnotationDisplayState::VISIBLE),
      m_annotationFileName(annotationFileName) {
  connect(this, &AnnotationController::annotationDisplayStateChanged, this,
          &AnnotationController::followDisplayStateWithThumbnails);
}

AnnotationController::~AnnotationController() = default;

QString AnnotationController::dataFolder() const {
  return m_layer ? m_layer->dataFolder() : QString();
}

bool AnnotationController::hasAnnotations() const {
  return !m_annotationFileMissing && m_annotationModel && m_annotationModel->rowCount() > 0;
}

// Takes ownership of the model; null just removes the old one. The old model goes by deleteLater,
// as code further up the call stack may still be using it. Measured layer and data folder are set
// before the signal, so listeners get a model that is ready.
void AnnotationController::setAnnotationModel(AnnotationModel* model) {
  if (model == m_annotationModel) return;
  if (m_annotationModel) m_annotationModel->deleteLater();
  m_annotationModel = model;
  if (m_annotationModel) {
    m_annotationModel->setParent(this);
    m_annotationModel->setMeasuredLayer(m_measuredLayer);
    m_annotationModel->setDataFolder(dataFolder());
  }
  emit annotationModelChanged();
}

// Remembered as well as passed on, so that a model set later gets it too.
void AnnotationController::setMeasuredLayer(const ImageLayerItem* layer) {
  m_measuredLayer = layer;
  if (m_annotationModel) m_annotationModel->setMeasuredLayer(layer);
}

int AnnotationController::createAnnotationModel() {
  setAnnotationModel(new AnnotationModel(this));
  // The name comes before any file of that name is written. If a save replaces it first, leaveFile
  // finds no such file and does nothing.
  m_annotationFileName = fileService::buildAnnotationFileName();
  m_annotationFileMissing = false;
  return 0;
}

// Fills a new model from the file. A missing file is no error here: it is flagged and signalled,
// its name is kept, and the result is SUCCESS.
Result AnnotationController::loadAnnotations(const QString& filePath, const ImageLayerItem* layer) {
  m_annotationFileName = QFileInfo(filePath).fileName();
  m_annotationFileUnreadable = false;
  if (!QFileInfo::exists(filePath)) {
    m_annotationFileMissing = true;
    emit loadingAnnotationFailed(filePath);
    return Result::SUCCESS;
  }
  m_annotationFileMissing = false;
  auto* model = new AnnotationModel(this);
  // Set before the parsing, so a file that can't be read leaves an empty model and not the
  // annotations of an earlier load.
  setAnnotationModel(model);
  annotations::ParseResult parsed =
      annotations::parseFrom(filePath, layer, m_capabilities, nullptr, true);
  if (parsed.status & annotations::FAILED) {
    m_annotationFileUnreadable = true;
    return Result::FAILED;
  }
  Result result = Result::SUCCESS;
  if (parsed.status & (annotations::MULTIPLE_LINES | annotations::ENTRIES_SKIPPED)) {
    QUARN_LOG(LogLevel::ERROR) << "Error while reading internal annotation file.";
    // What could be read is still loaded, but the next save would write just that part. The flag
    // makes leaveFile keep the original under another name.
    m_annotationFileUnreadable = true;
    result = Result::INCOMPLETE;
  }
  model->addAnnotations(std::move(parsed.items));
  // The first in the sorted order is selected, which need not be the first in the file.
  const QVector<AnnotationItem*> byName = annotations::sort(model->annotations());
  if (!byName.isEmpty()) model->selectAnnotation(byName.first()->id());
  return result;
}

// Writes to a new name and leaves the old file alone until the new one has been read back, so a
// failed save returns false with the controller still pointing at the old file. Without a model
// there is nothing to save, which counts as success.
bool AnnotationController::saveAnnotations() {
  if (!m_annotationModel) return true;
  const QString folder = dataFolder();
  if (folder.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Annotations of a layer without a data folder not saved";
    return false;
  }
  QString newName;
  // An empty model writes no file: the name becomes empty and the old file is given up like any
  // replaced one.
  if (m_annotationModel->rowCount() > 0) {
    newName = fileService::buildAnnotationFileName();
    const QString path = folder + newName;
    const fileService::LatLngGroup group = m_annotationModel->toGeometryGroup(true);
    if (fileService::writeGeoJson(path, group, std::string()) != Result::SUCCESS ||
        !readsBackWhole(path, group.geometries.size())) {
      // Removes what the failed attempt left, so that no cut file stays in the data folder.
      if (QFileInfo(path).isFile()) fileService::deleteFile(path);
      QUARN_LOG(LogLevel::ERROR) << "Error while saving annotation file " << path.toStdString();
      return false;
    }
  }
  const QString oldName = m_annotationFileName;
  m_annotationFileName = newName;
  m_annotationFileMissing = false;
  // The replaced file is listed before the signal: the layer's record is
  // stored from it, and the store takes the replaced files right then.
  leaveFile(folder, oldName);
  emit annotationSaved();
  return true;
}

// Lets go of the file a save has replaced: one that was read whole is listed for whoever takes the
// names, one that was not is renamed, as it may hold annotations the model never got.
void AnnotationController::leaveFile(const QString& folder, const QString& fileName) {
  // A name that is no bare Data-folder name was never read: never touched.
  if (fileName.isEmpty() || !fileService::isBareFileName(fileName)) return;
  const QString path = folder + fileName;
  if (!QFileInfo(path).isFile()) return;
  if (!m_annotationFileUnreadable) {
    m_replacedFileNames.append(fileName);
    return;
  }
  // The flag spoke of the old file; the one now in use has just been read back.
  m_annotationFileUnreadable = false;
  const QString aside = asideName(folder, fileName);
  if (QFile::rename(path, folder + aside)) {
    QUARN_LOG(LogLevel::WARNING) << "Annotation file " << fileName.toStdString()
                                 << " was not read whole and is kept as " << aside.toStdString();
  } else {
    QUARN_LOG(LogLevel::ERROR) << "Annotation file " << fileName.toStdString()
                               << " was not read whole and could not be renamed; it stays";
  }
}

// The model stays and is merely emptied, and no file is touched before the next save. The
// attachments it gives back are left to the caller.
QSet<QString> AnnotationController::deleteAllAnnotations() {
  if (!m_annotationModel) return {};
  const QSet<QString> attachments = m_annotationModel->deleteAnnotations();
  emit annotationModelChanged();
  return attachments;
}

QStringList AnnotationController::takeReplacedFileNames() const {
  QStringList taken;
  // The swap empties the list, so each name is handed out once and a second call returns nothing
  // until another save replaces a file.
  taken.swap(m_replacedFileNames);
  return taken;
}

void AnnotationController::setAnnotationDisplayState(AnnotationDisplayState state) {
  if (state == m_displayState) return;
  // The new state is stored before the signal and the old one sent along, since
  // followDisplayStateWithThumbnails compares the two.
  const AnnotationDisplayState old = m_displayState;
  m_displayState = state;
  emit annotationDisplayStateChanged(old);
}

void AnnotationController::setShowThumbnail(bool show) {
  if (show == m_showThumbnail) return;
  m_showThumbnail = show;
  emit showThumbnailChanged();
}

// Hiding the annotations hides the thumbnails, and coming back from hidden shows them. A change
// between two visible states leaves them alone, so a choice made through setShowThumbnail lasts.
void AnnotationController::followDisplayStateWithThumbnails(AnnotationDisplayState oldState) {
  if (m_displayState != AnnotationDisplayState::INVISIBLE) {
    if (oldState == AnnotationDisplayState::INVISIBLE) setShowThumbnail(true);
  } else {
    setShowThumbnail(false);
  }
}

// Compares state and file name, not the annotations, so unsaved changes in a model make no
// difference here.
bool AnnotationController::operator==(const AnnotationController& other) const {
  return m_displayState == other.m_displayState &&
         m_annotationFileName == other.m_annotationFileName;
}
