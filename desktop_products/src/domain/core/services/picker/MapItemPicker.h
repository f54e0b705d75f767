#pragma once

// Turns mouse events on the maps into what they hit in the open project.
// Each project owns one, made with the project. Main thread.

#include <QObject>

class MapService;
class Project;

class MapItemPicker : public QObject {
  Q_OBJECT

 public:
  // `project` and `mapService` outlive the picker.
  MapItemPicker(Project* project, MapService& mapService, QObject* parent);
  ~MapItemPicker() override;

  // The project installed a new boundary backend (or none).
  void boundaryBackendUpdated();

 private:
  Project* m_project;
  MapService& m_mapService;
};
