#pragma once

// The trimming mode of one open project: the boundaries to trim with (sorted
// by name), the image layers the selected boundary touches as a check list,
// and the run that cuts the checked layers to the boundary into new layers of
// the project. A run checks the free space of the Data folder for every
// offered layer first, then works on the global thread pool under the global
// progress bar (which can cancel it) and a busy state, and ends on the main
// thread: the layers that were trimmed go into the project, a notice names
// the ones that were not. The LAYER_TRIMED usage event is started by each run
// and finished when the service goes.
//
// Threads: the service, its models and the end of a run live on the main
// thread. A run works from a copy of the checked entries and the boundary
// taken when it starts, so the lists may change or go while it runs. The end
// of a run needs only the project: it also happens when the service was
// deleted meanwhile, and when the project is gone the run's layers are
// deleted with their files.

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QtGlobal>

#include <memory>

#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/trim/TrimRequest.h"

class AbstractProject;
class BoundaryFilterModel;
class BoundaryItem;
class BusyStateController;
class CheckableItemModel;
class ImageManager;
class LayersListFilterModel;
class NotificationService;
class ProgressService;
class SortedDisplayNamesModel;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core::services {

class TrimLayersService : public QObject {
  Q_OBJECT
  Q_PROPERTY(SortedDisplayNamesModel* sortedBoundaryModel READ sortedBoundaryModel CONSTANT)
  Q_PROPERTY(
      CheckableItemModel* layersToTrimModel READ layersToTrimModel NOTIFY layersToTrimModelChanged)

 public:
  // The check-list references hold this type, also known to the meta-type
  // system under the service's own scope.
  using TrimLayerData = core::services::TrimLayerData;

  // `project` must have a boundary model and a layer model and outlive the
  // service (a run may outlive both); it is not owned. The layers are read
  // and written in the Data folder of `folders`. A run reports on `bar`,
  // raises `notices`, records its usage events on `usageEvents` and is busy
  // through `busyState` (null: nothing shows busy); each outlives the
  // service and its runs.
  TrimLayersService(AbstractProject* project, const application::paths::Folders& folders,
                    ProgressService& bar, NotificationService& notices,
                    application::mixpanel::MixpanelRecorder& usageEvents,
                    BusyStateController* busyState, QObject* parent);
  ~TrimLayersService() override;

  SortedDisplayNamesModel* sortedBoundaryModel() const;
  CheckableItemModel* layersToTrimModel() const { return m_layersToTrim; }
  // The file size of every offered layer, checked or not.
  qint64 totalSizeBytes() const { return m_totalSizeBytes; }

  // Refills the check list for `boundary` and emits layersToTrimModelChanged;
  // without a boundary the list stays as it was.
  void extractLayersToTrim(const BoundaryItem* boundary);

  // Starts a run with the checked layers and the selected boundary; with too
  // little free space only after the user confirmed the warning. Refused,
  // with a WARNING line, while a run of this service has not ended.
  Q_INVOKABLE void doTrim();

  // The layer of a check-list row; null for an invalid row.
  Q_INVOKABLE QUuid layerId(int row) const;
  // The selected boundary; null when none is. The argument is not used.
  Q_INVOKABLE QUuid boundaryId(int unused = 0) const;

  // Whether the boundary touches at least one layer of `layers`, by the test
  // that decides which layers are offered.
  static bool boundaryIntersectsLayer(const BoundaryItem* boundary,
                                      const LayersListFilterModel* layers,
                                      const std::shared_ptr<ImageManager>& imageManager);

 signals:
  void layersToTrimModelChanged();

 private:
  void initMixpanelEventInfo();
  void doTrimImpl();
  bool refusedWhileRunning() const;

  QPointer<AbstractProject> m_project;
  application::mixpanel::MixpanelRecorder& m_usageEvents;  // outlives a run
  const application::paths::Folders m_folders;
  ProgressService& m_bar;
  NotificationService& m_notices;
  BusyStateController* m_busyState;
  CheckableItemModel* m_layersToTrim;  // a child
  std::unique_ptr<BoundaryFilterModel> m_boundaryFilter;
  std::unique_ptr<SortedDisplayNamesModel> m_sortedBoundaries;
  std::unique_ptr<LayersListFilterModel> m_layersFilter;
  qint64 m_totalSizeBytes = 0;
  // Until the end of the run on the main thread; shared with it, as the
  // service may go first.
  std::shared_ptr<bool> m_running = std::make_shared<bool>(false);
};

}  // namespace core::services
