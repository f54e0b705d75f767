#pragma once

// One import of an existing GeoTIFF into the open project: it checks the
// file, settles the layer type, asks about low disk space, copies the file
// into the Data folder under the new layer's file name (the copy is written
// under a temporary name and renamed when whole), stamps the type, registers
// the raster and builds its overviews, then reports once through `finished`.
// A failed or cancelled import leaves no layer and no file behind; a cancel
// from the bar is heard until the import ends, and each step after the copy
// checks for one before it starts.
//
// Everything runs on the main thread except the copy, a task on the global
// thread pool that the destructor cancels and waits for.

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/Result.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/import/ImportEndings.h"
#include "domain/import/ImportOutcome.h"

class ApplicationSettings;
class BusyStateController;
class BusyStateHandle;
class ImageLayerItem;
class ImageManager;
class NotificationService;

namespace application::mixpanel {
class MixpanelRecorder;
}
class ProgressService;

namespace jobs {
class BarFeedback;
}

class ImportGeoTiffBackend : public QObject {
  Q_OBJECT

 public:
  // The new layer (owned by the receiver; null unless SUCCESS) and the code.
  struct ImportGeoTiffResult {
    ImageLayerItem* layer = nullptr;
    importRun::Outcome result = importRun::Outcome::SUCCESS;
  };

  // The busy-state controller is not owned and may be null. With
  // `suppressProgress` neither the global bar nor the busy state is touched.
  // While the copy is under way `settings` (which must outlive the backend)
  // names the project as the one whose creation was under way; the copy goes
  // to the Data folder of its folders and is recorded on `usageEvents`,
  // which outlives the backend, as the edition's capabilities do.
  ImportGeoTiffBackend(const edition::Capabilities& capabilities,
                       const std::shared_ptr<ImageManager>& imageManager,
                       BusyStateController* busyStateController, ApplicationSettings& settings,
                       ProgressService& bar, NotificationService& notices,
                       application::mixpanel::MixpanelRecorder& usageEvents,
                       const QString& projectId, bool suppressProgress, QObject* parent = nullptr);
  ~ImportGeoTiffBackend() override;

  // Starts an import and returns at once. `type` INVALID reads the type from
  // the file; a file whose type stays open emits cannotDetermineLayerType
  // and nothing else. A non-empty `auxiliaryContent` is written beside the
  // copy as its ".aux.xml" file.
  void importGeoTiff(const QString& filePath, const QSet<QString>& existingLayerNames,
                     application::ImageLayerType type, const QString& auxiliaryContent);
  bool isProcessing() const { return m_processing; }

 signals:
  void finished(ImportGeoTiffBackend::ImportGeoTiffResult result);
  void cannotDetermineLayerType();

 private:
  void checkDiskSpace();
  void copyGeoTiffToDataFolder();
  void onCopyFinished(const application::ResultWrapper& copied);
  void addImageToLayer();
  void onImageRegistered(bool registered);
  void generateOverviews();
  void importFinished(importEnding::GeoTiff result);
  void showFailure(bool offerDeletion);
  void showNoSpaceFailure(bool offerDeletion);
  void removeImportedFiles();
  QString targetPath() const;
  // The user cancelled the running import from its bar.
  bool cancelRequested() const;

  std::shared_ptr<ImageManager> m_imageManager;
  BusyStateController* m_busyStateController;
  ApplicationSettings& m_settings;
  const application::paths::Folders m_folders;
  ProgressService& m_bar;          // outlives the backend
  NotificationService& m_notices;  // the same
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  const edition::Capabilities& m_capabilities;
  std::shared_ptr<BusyStateHandle> m_busyStateHandle;
  // The running import's bar, whose steps are jobs of its own; none with
  // suppressProgress.
  std::unique_ptr<jobs::BarFeedback> m_progress;
  QString m_projectId;
  QString m_geoTiffPath;
  QSet<QString> m_existingLayerNames;
  std::unique_ptr<ImageLayerItem> m_layer;
  // The job on the pool: the copy, then the loading of the copy.
  jobs::JobHandle m_copy;
  QString m_auxiliaryContent;
  bool m_processing = false;
  bool m_suppressProgress;
  application::ImageLayerType m_imageLayerType = application::ImageLayerType::INVALID;
};

Q_DECLARE_METATYPE(ImportGeoTiffBackend::ImportGeoTiffResult)
