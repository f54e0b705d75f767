#pragma once

// Keeps the open project's snapshot picture (the project id, "_" and
// "snapshot.png" in the storage folder's Data folder) up to date: whenever the
// number of available image layers changes, it chooses the layer to show
// (SnapshotLayerChoice), makes sure the layer's raster has overviews and
// renders the picture on a pool thread while the project is busy. The old
// picture stays until the new one replaces it; a project without image
// layers loses it. The project creates the service as its child and hands
// it the bar, the notices and the busy state it was given, which outlive it.
//
// Main thread; the rendering touches nothing of the service (SnapshotWriter).

#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/services/job/BackgroundJob.h"

class BusyStateController;
class NotificationService;
class ProgressService;
class Project;
class SnapshotWriter;

class SnapshotService : public QObject {
  Q_OBJECT

 public:
  // Without a busy-state controller no picture is rendered.
  SnapshotService(Project* project, ProgressService& bar, NotificationService& notices,
                  BusyStateController* busy, QObject* parent);
  // Waits for the rendering started last; earlier ones, already superseded,
  // end on their own.
  ~SnapshotService() override;

  // Nothing while the project loads; else renders the chosen layer, or
  // deletes the picture when there is none.
  void refreshProjectSnapshot();
  // The refresh that changes of the layer count asked for while the project
  // loaded, if any. The project calls it when loading ends: its items were
  // counted as they arrived, so the count at the end is mostly unchanged and
  // announces nothing. May be called from any thread; the refresh runs on
  // the service's.
  Q_INVOKABLE void refreshSkippedWhileLoading();
  // Renders the layer into filePath once its raster has overviews (built
  // when missing, after the free-disk-space check that warns the user).
  void requestGenerateSnapshot(const QUuid& layerId, const QString& filePath,
                               const helpers::progress::Config& progressConfig);
  // Renders the layer into filePath on a pool thread, the project busy
  // meanwhile; a new rendering supersedes a running one.
  void generateAndSaveSnapshot(const QUuid& layerId, const QString& filePath);
  // Deletes the picture of that project; a refused identifier names no file.
  void requestClearSnapshot(const QString& projectId);

 private:
  jobs::JobHandle m_lastTask;
  Project* m_project;  // the parent
  ProgressService& m_bar;
  NotificationService& m_notices;
  BusyStateController* m_busy;
  bool m_refreshSkipped = false;
  std::shared_ptr<SnapshotWriter> m_writer;
};
