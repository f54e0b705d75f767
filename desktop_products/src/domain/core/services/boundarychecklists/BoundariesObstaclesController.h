#pragma once

// The open project's boundaries as two checklists, field boundaries and
// obstacles, each sorted naturally by display name; only boundaries with a
// data file and a geometry are listed, and boundary tops are left out. The
// lists are a snapshot taken at construction; every tick is mirrored into
// the boundary model at once. Main thread.

#include <QObject>
#include <QSet>
#include <QUuid>

#include <vector>

class BoundaryItem;
class BoundaryModel;
class CheckableItemModel;
class MapService;

class BoundariesObstaclesController : public QObject {
  Q_OBJECT
  Q_PROPERTY(CheckableItemModel* boundariesModel READ boundariesModel CONSTANT)
  Q_PROPERTY(CheckableItemModel* obstaclesModel READ obstaclesModel CONSTANT)

 public:
  // The model and the service outlive the controller.
  BoundariesObstaclesController(BoundaryModel* boundaryModel, MapService& mapService,
                                QObject* parent);

  CheckableItemModel* boundariesModel() const { return m_boundaries; }
  CheckableItemModel* obstaclesModel() const { return m_obstacles; }

  // Selects the boundary and moves the left map to it; an unknown id only
  // changes the selection.
  Q_INVOKABLE void selectAndCenter(QUuid id);

  // The ticked boundaries, then the ticked obstacles, that still exist and
  // have a data file and a geometry; each other ticked entry is logged as
  // an ERROR line starting with `caller`.
  std::vector<BoundaryItem*> validCheckedItems(const char* caller) const;
  // Clears the boundary model's marks; the ticks in the lists stay.
  void clearCheckedState();

 private:
  // The listed boundary an entry refers to; null once it is gone.
  BoundaryItem* listed(const QVariant& reference) const;
  void mirrorTick(const QVariant& reference, bool checked);

  BoundaryModel* m_boundaryModel;
  MapService& m_mapService;
  CheckableItemModel* m_boundaries;
  CheckableItemModel* m_obstacles;
  // The boundaries listed and not yet destroyed: the entries only hold
  // their pointers.
  QSet<const QObject*> m_alive;
};
