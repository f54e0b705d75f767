#pragma once

// The index tools of one open project: at most one backend at a time, the
// built-in index generator while the project is in the INDEX state or the
// custom index calculator while the user writes a formula. It checks free
// disk space before long work, runs the work on the global thread pool
// behind a busy state, and on completion puts the new layers into the
// project, selects them, raises notices and records usage statistics.
//
// The project is seen through AbstractProject; the service follows its
// state through the project's signal
// projectStateChanged(application::ProjectState, application::ProjectState),
// connected by name when the project declares it.
//
// Threads: the service, its backends and the completion handlers live on
// the main thread; each run's body runs in one pool task.

#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"

class AbstractProject;
class BusyStateController;
class IndexCalculatorBackend;
class IndexGeneratorBackend;
class NotificationService;
class ProgressService;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core {
class DataStorageManager;
}

class IndexService : public QObject {
  Q_OBJECT
  Q_PROPERTY(IndexGeneratorBackend* indexGeneratorBackend READ indexGeneratorBackend NOTIFY
                 indexGeneratorBackendChanged)
  Q_PROPERTY(IndexCalculatorBackend* indexCalculatorBackend READ indexCalculatorBackend NOTIFY
                 indexCalculatorBackendChanged)

 public:
  // A child of the project; the calculators it makes keep their formulas in
  // `storage`. The work reports on `progress`, raises `notices`, records on
  // `usageEvents` and is busy through `busyState` (null: nothing shows
  // busy); each must outlive the service. The indices are read and written
  // in the Data folder of `folders`.
  IndexService(AbstractProject* project, core::DataStorageManager& storage,
               const application::paths::Folders& folders, ProgressService& progress,
               NotificationService& notices, application::mixpanel::MixpanelRecorder& usageEvents,
               BusyStateController* busyState);
  ~IndexService() override;

  IndexGeneratorBackend* indexGeneratorBackend() const { return m_generator; }
  IndexCalculatorBackend* indexCalculatorBackend() const { return m_calculator; }

  void initIndexGeneratorBackend();
  void setIndexGeneratorBackend(IndexGeneratorBackend* backend);
  void setIndexCalculatorBackend(IndexCalculatorBackend* backend);

  Q_INVOKABLE void generateIndices();
  Q_INVOKABLE void setIndexGeneratorSelectedSourceLayer(int indexGeneratorBackendLayerIndex);
  Q_INVOKABLE void initIndexCalculatorBackend();
  Q_INVOKABLE void setIndexCalculatorSelectedSourceLayer(int indexCalculatorBackendLayerIndex);
  Q_INVOKABLE void previewCustomIndex();
  Q_INVOKABLE void applyCustomIndex();

 signals:
  void indexGeneratorBackendChanged();
  void indexCalculatorBackendChanged();

 private slots:
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 private:
  void generateIndicesImpl();
  void applyCustomIndexImpl();
  // Disconnects, deletes later and forgets the backend; emits its change
  // signal when `notify`.
  void dropGenerator(bool notify);
  void dropCalculator(bool notify);

  AbstractProject* m_project;
  core::DataStorageManager& m_storage;
  const application::paths::Folders m_folders;
  ProgressService& m_progress;
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  BusyStateController* m_busyState;
  IndexGeneratorBackend* m_generator = nullptr;
  IndexCalculatorBackend* m_calculator = nullptr;
  // An apply run is under way: the calculator stays until it ends.
  bool m_applying = false;
};
