#pragma once

// The statistics export panel: the open project's DSM and index layers as a
// checklist, and the checked ones written as CSV files into a folder named
// after the project inside the chosen folder: "layer-statistics.csv" (one
// line per checked layer, always written) and, for each checked layer with
// annotations, "<layer>-annotation-statistics.csv" (one line per annotation
// that is not a line). Numbers carry the decimal separator the user chose,
// "." or ",", in the units of the measurement system; files are UTF-8.
//
// The statistics objects of the items belong to the main thread: they are
// requested there, their results awaited there without blocking (readyChanged),
// and the lines are built there too. Only the finished texts go to a pool
// thread, which writes each file under a temporary name beside it and renames
// it when the file is whole. A cancel renames nothing and removes an export
// folder it made that stayed empty; earlier files keep their contents. A file
// that cannot be written is named in a notice and the folder is not opened.
// A second export while one runs is refused.

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/core/services/job/BarFeedback.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

class AbstractAsyncStatistics;
class BusyStateController;
class BusyStateHandle;
class CheckableItemModel;
class ImageLayerItem;
class NotificationService;
class ProgressService;
class Project;

namespace application::exports {

class CsvController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(BusyStateController* busyStateController READ busyStateController WRITE
                 setBusyStateController NOTIFY busyStateControllerChanged REQUIRED)
  Q_PROPERTY(ProgressService* progressService READ progressService WRITE setProgressService NOTIFY
                 progressServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)
  Q_PROPERTY(application::mixpanel::MixpanelRecorder* usageEvents READ usageEvents WRITE
                 setUsageEvents NOTIFY usageEventsChanged REQUIRED)
  Q_PROPERTY(CheckableItemModel* layersModel READ layersModel NOTIFY layersModelChanged)
  Q_PROPERTY(int selectedLayerIndex READ selectedLayerIndex NOTIFY selectedLayerIndexChanged)

 public:
  explicit CsvController(QObject* parent = nullptr);
  // Ends a running export as a cancel does, waiting for files being written.
  ~CsvController() override;

  Project* project() const;
  void setProject(Project* project);
  // The application's bar, notices and busy state, set by QML; each
  // outlives the controller. Without the bar or the notices nothing is
  // exported.
  BusyStateController* busyStateController() const { return m_busyStateController; }
  void setBusyStateController(BusyStateController* controller);
  ProgressService* progressService() const { return m_progressService; }
  void setProgressService(ProgressService* service);
  NotificationService* notificationService() const { return m_notificationService; }
  void setNotificationService(NotificationService* notices);
  // The application's recorder of usage events, set by QML; it outlives
  // the controller. Without it nothing is exported.
  application::mixpanel::MixpanelRecorder* usageEvents() const { return m_usageEvents; }
  void setUsageEvents(application::mixpanel::MixpanelRecorder* usageEvents);
  // Null until a project with a selected layer was set.
  CheckableItemModel* layersModel() const { return m_layersModel.get(); }
  // The checklist row of the project's selected layer; -1 until one is listed.
  int selectedLayerIndex() const { return m_selectedLayerIndex; }

  // Selects the layer of that checklist row on the main map; other rows do
  // nothing.
  Q_INVOKABLE void setSelectedLayer(int layerIndex);
  // Starts the export into the project's folder under `destinationPath`;
  // returns at once.
  Q_INVOKABLE void doExport(QUrl destinationPath, QString decimalSeparator);

 signals:
  void projectChanged();
  void busyStateControllerChanged();
  void progressServiceChanged();
  void notificationServiceChanged();
  void usageEventsChanged();
  void layersModelChanged();
  void selectedLayerIndexChanged();

 private:
  // One file to write: where, and its whole text in UTF-8.
  struct FileText {
    QString target;
    QByteArray content;
  };
  // What the pool thread hands back.
  struct WriteOutcome {
    application::Result result = application::Result::SUCCESS;
    QStringList failures;  // one text per file not written, naming it
    QStringList failedTargets;
  };
  // A running export.
  struct Run {
    QString folder;
    bool folderMade = false;  // the export made `folder`
    QString decimalSeparator;
    std::vector<QPointer<ImageLayerItem>> layers;
    std::vector<QPointer<AbstractAsyncStatistics>> awaited;
    float step = 0.0F;  // progress per settled computation
    std::shared_ptr<BusyStateHandle> busy;
    QSet<QString> layerTypes;
    int annotationCount = 0;
    QHash<QString, int> annotationsPerFile;  // of each annotation file planned
    bool writing = false;                    // the files went to the pool thread
    jobs::JobHandle writer;                  // while they are written
    // On the project's bar, which outlives the run; cancelled by the user.
    std::unique_ptr<jobs::BarFeedback> progress;
    NotificationService* notices = nullptr;  // the application's, which outlives the run
  };

  void setLayersModel();
  void refuse(const QString& reason);
  void awaitStatistics();
  void onStatisticsSettled();
  void onCancelled();
  // The texts of the files, built from the settled statistics.
  std::vector<FileText> composeFiles(QStringList& missing);
  void startWriting(std::vector<FileText> files);
  void finish(application::Result result, const QStringList& failures);
  // Removes the export folder when this export made it and it stayed empty.
  static void removeFolderIfEmptied(const Run& run);

  QPointer<Project> m_project;
  BusyStateController* m_busyStateController = nullptr;
  ProgressService* m_progressService = nullptr;
  NotificationService* m_notificationService = nullptr;
  application::mixpanel::MixpanelRecorder* m_usageEvents = nullptr;
  std::unique_ptr<CheckableItemModel> m_layersModel;
  int m_selectedLayerIndex = -1;
  std::unique_ptr<Run> m_run;
};

}  // namespace application::exports
