#pragma once

// The owner of one layer's annotations: the name of its annotation file in
// the storage folder's Data folder (a bare name; empty when the layer has
// none), the model of the annotations read from it (a child), how they are
// shown and whether attachment thumbnails are shown on the map. Each image
// layer item owns one as a child. Main thread.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Result.h"
#include "domain/core/edition/EditionCapabilities.h"

class AbstractLayerItem;
class AnnotationItem;
class AnnotationModel;
class ImageLayerItem;

namespace annotations {

// Flags of a read annotation file.
enum ParseStatus : int {
  PARSED = 1,           // the file was read
  FAILED = 2,           // nothing usable came out of it; then alone
  MULTIPLE_LINES = 4,   // a feature is a multi-line of two lines or more
  HOLES_REMOVED = 8,    // holes were dropped (only when they are not kept)
  ENTRIES_SKIPPED = 16  // a feature gave no annotation
};

struct ParseResult {
  std::vector<std::unique_ptr<AnnotationItem>> items;  // in file order, without parent
  int status = FAILED;
};

// Reads any vector file the file service reads into annotations of `layer`
// (may be null) that exchange the attributes `capabilities` name, counting
// them by geometry type through `countCallback` when one is given. Items made
// on another thread are moved to the layer's.
ParseResult parseFrom(
    const QString& filePath, const ImageLayerItem* layer, const edition::Capabilities& capabilities,
    const std::function<void(std::map<application::GeometryType, int>&)>& countCallback,
    bool keepHoles);

}  // namespace annotations

class AnnotationController;

namespace annotations {

// Guards for callers that may hold no controller. A controller has a missing
// file when its name is not empty and a load found no file.
bool annotationFileMissing(AnnotationController* controller);
// Null for no controller or a missing file.
AnnotationModel* annotationModel(AnnotationController* controller);
// Null for no controller; else a new empty model of the controller.
AnnotationModel* createAnnotationModel(AnnotationController* controller);
// `base` when no annotation of `model` (may be null) has that name, else a
// variant not taken (exact comparison).
QString generateUniqueDisplayName(const AnnotationModel* model, const QString& base);

}  // namespace annotations

class AnnotationController : public QObject {
  Q_OBJECT

 public:
  // Where the view's toggle decides (`capabilities`), annotations start
  // VISIBLE whatever is passed; thumbnails start on exactly when
  // `displayState` is VISIBLE. The annotations read get `capabilities`, of
  // which the controller keeps a copy. `layer` owns the controller (its
  // parent) and gives the Data folder its files lie in.
  AnnotationController(const QString& annotationFileName,
                       application::AnnotationDisplayState displayState,
                       const edition::Capabilities& capabilities, AbstractLayerItem* layer);
  ~AnnotationController() override;

  const QString& annotationFileName() const { return m_annotationFileName; }
  // No signal.
  void setAnnotationFileName(const QString& fileName) { m_annotationFileName = fileName; }
  // Set by a load that found no file.
  bool annotationFileMissing() const { return m_annotationFileMissing; }
  // Set by a load that could not read the whole file (FAILED or INCOMPLETE)
  // and by markAnnotationFileUnreadable; cleared by a load that read it
  // whole or found no file. While set the model is not all the file holds, so nothing may
  // write over the file: writers of the annotation file must refuse.
  bool annotationFileUnreadable() const { return m_annotationFileUnreadable; }
  // For a file that must not be read at all (a name outside the Data folder).
  void markAnnotationFileUnreadable() { m_annotationFileUnreadable = true; }
  // False when the file is missing or there is no model; else whether the
  // model has a row.
  bool hasAnnotations() const;

  // Null before a model is made or loaded.
  AnnotationModel* annotationModel() const { return m_annotationModel; }
  // The old model is deleted later; the new one becomes a child.
  void setAnnotationModel(AnnotationModel* model);
  // A new empty model and a fresh file name (no file is written); 0.
  int createAnnotationModel();
  // The layer the annotations are measured on, in this model and the next
  // (AnnotationModel::setMeasuredLayer); null: each its own.
  void setMeasuredLayer(const ImageLayerItem* layer);
  // Reads the file (its name becomes the controller's) into a new model and
  // selects the first annotation by name. SUCCESS also for a missing file,
  // which is marked and signalled and leaves the model alone; FAILED, with
  // an empty model, when nothing could be read; INCOMPLETE when features were
  // skipped or multi-lines met.
  application::Result loadAnnotations(const QString& filePath, const ImageLayerItem* layer);
  // Writes the model's annotations to a new file of the layer's Data folder
  // and switches to it (no file and an empty name for an empty model); true,
  // and nothing done, without a model; false with an ERROR line, writing
  // nothing, while the layer has no data folder. A write that fails or does not read back
  // whole leaves no new file and the controller as it was: false. The file
  // replaced is not deleted here: it is listed for takeReplacedFileNames, so
  // that the layer record never names a deleted file. A file that was not
  // read whole is renamed aside instead, with a WARNING line.
  bool saveAnnotations();
  // Deletes every annotation of the model and gives the attachment files
  // they held, for the caller to delete. The file stays until the next save.
  QSet<QString> deleteAllAnnotations();
  // The files of earlier saves, to delete once the layer record naming the
  // current file is stored; the list empties.
  QStringList takeReplacedFileNames() const;

  application::AnnotationDisplayState annotationDisplayState() const { return m_displayState; }
  // Emits annotationDisplayStateChanged(old state) on a change.
  void setAnnotationDisplayState(application::AnnotationDisplayState state);
  bool showThumbnail() const { return m_showThumbnail; }
  void setShowThumbnail(bool show);

  // Equal display states and file names.
  bool operator==(const AnnotationController& other) const;
  bool operator!=(const AnnotationController& other) const { return !(*this == other); }

 signals:
  void annotationModelChanged();
  void annotationDisplayStateChanged(application::AnnotationDisplayState oldState);
  void annotationSaved();
  void showThumbnailChanged();
  void loadingAnnotationFailed(QString filePath);

 private:
  void followDisplayStateWithThumbnails(application::AnnotationDisplayState oldState);
  void leaveFile(const QString& folder, const QString& fileName);
  QString dataFolder() const;

  const AbstractLayerItem* m_layer;
  edition::Capabilities m_capabilities;
  application::AnnotationDisplayState m_displayState;
  bool m_showThumbnail;
  AnnotationModel* m_annotationModel = nullptr;
  QString m_annotationFileName;
  bool m_annotationFileMissing = false;
  QPointer<const ImageLayerItem> m_measuredLayer;
  bool m_annotationFileUnreadable = false;
  // Taken by a const caller, the layer service storing the layer.
  mutable QStringList m_replacedFileNames;
};
