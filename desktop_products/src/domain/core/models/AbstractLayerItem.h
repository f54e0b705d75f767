#pragma once

// One layer of a project: its kind, how it was made, the name of its data
// file in the storage folder's Data folder, its geographic extent, its record
// dates, whether it is being produced right now, and its annotations.
//
// The item keeps the path of the Data folder it belongs to, set by whoever
// loads it or takes it into a project; it is empty until then, and the data
// file then counts as unavailable.
//
// Annotations: each layer may own an annotation controller (a child). One
// controller may also be shared process-wide, so that every layer shows and
// edits the same annotations; the shared reference is weak and empties
// itself when that controller is destroyed, and the layers then fall back to
// their own. Main thread, no locks.

#include <QDateTime>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QPointer>
#include <QString>
#include <QUuid>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/models/NamedItemBase.h"
#include "domain/storage/StorageObject.h"

class AnnotationController;

namespace edition {
struct Capabilities;
}

class AbstractLayerItem : public NamedItemBase {
  Q_OBJECT
  Q_PROPERTY(application::LayerType layerType READ layerType CONSTANT)
  Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
  Q_PROPERTY(bool processing READ processing NOTIFY processingChanged)
  Q_PROPERTY(bool isImage READ isImage CONSTANT)
  Q_PROPERTY(bool dataItemAvailable READ dataItemAvailable NOTIFY dataItemAvailableChanged)

 public:
  AbstractLayerItem(const QString& displayName, const QUuid& id, application::LayerType layerType,
                    application::LayerCreationType creationType, const QString& fileName,
                    const data::storage::MetaData& metaData, QObject* parent);
  ~AbstractLayerItem() override;

  application::LayerType layerType() const { return m_layerType; }
  application::LayerCreationType layerCreationType() const { return m_layerCreationType; }
  // No signal.
  void setLayerCreationType(application::LayerCreationType type) { m_layerCreationType = type; }
  // IMAGE and TARGETED_OPERATION layers.
  bool isImage() const;

  // A bare name inside the Data folder; may be empty.
  const QString& fileName() const { return m_fileName; }
  void setFileName(const QString& fileName);

  // Ends with "/"; empty until set. No signal: set before the item is shown
  // or works on its files.
  const QString& dataFolder() const { return m_dataFolder; }
  virtual void setDataFolder(const QString& folder) { m_dataFolder = folder; }

  bool processing() const { return m_processing; }
  // Also announces dataItemAvailableChanged.
  void setProcessing(bool processing);
  // True while processing; else whether the data file exists in the data
  // folder. Reads the file system on every call.
  virtual bool dataItemAvailable() const;

  const data::storage::MetaData& metaData() const { return m_metaData; }
  // An invalid date stores the current UTC time.
  void setCreationDate(const QDateTime& date);
  // The current UTC time; emits metaDataChanged(id).
  void setModificationDate();

  // Renaming a layer that had a name is a modification (dates and
  // metaDataChanged before displayNameChanged); naming it first is not.
  void setDisplayName(const QString& displayName) override;

  // Invalid until set.
  QGeoRectangle boundingBox() const { return m_boundingBox; }
  // No signal.
  void setBoundingBox(const QGeoRectangle& box) { m_boundingBox = box; }
  void extendBoundingBox(const QGeoCoordinate& coordinate);

  // Layer type, id, display name, file name and the own annotation
  // controllers (both absent, or both present and equal).
  bool compareCommonData(const AbstractLayerItem& other) const;

  // The own controller, a child of the item; called once per item.
  // `capabilities` go to the controller (see AnnotationController).
  void createAnnotationController(const QString& annotationFileName,
                                  application::AnnotationDisplayState displayState,
                                  const edition::Capabilities& capabilities);
  void deleteAnnotationController();
  // The live shared controller, else the own one (null when none).
  AnnotationController* annotationController() const;
  // The layer's own controller, whether or not another is shared.
  AnnotationController* ownAnnotationController() const { return m_annotationController; }
  bool hasAnnotations() const;

  // A null pointer clears the shared controller; it is never owned.
  static void createSharedAnnotationController(AnnotationController* controller);
  static void removeSharedAnnotationController();
  static bool hasSharedAnnotationController();
  // Null when none is shared.
  static AnnotationController* sharedAnnotationController();

 signals:
  void fileNameChanged();
  void dataItemAvailableChanged();
  void processingChanged();
  void metaDataChanged(QUuid id);
  void annotationModelChanged();
  // Emitted by the open project just before it removes the layer.
  void layerIsGoingToBeRemoved();

 private:
  data::storage::MetaData m_metaData;
  QGeoRectangle m_boundingBox;
  application::LayerType m_layerType;
  application::LayerCreationType m_layerCreationType;
  QString m_fileName;
  QString m_dataFolder;
  bool m_processing = false;
  AnnotationController* m_annotationController = nullptr;

  static QPointer<AnnotationController> s_sharedAnnotationController;
};
