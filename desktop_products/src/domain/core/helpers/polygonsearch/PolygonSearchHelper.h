#pragma once

// Which polygon outline or hole outline of an edited geometry lies under a
// map position. A quadtree of geographic rectangles holds the outer rings and
// holes of one EditableGeometryItem; it is built on a pool task and follows
// every edit of the item through an update queue, one edit at a time, in
// order, once the first build is complete. A move of the whole geometry only
// shifts a running offset: the tree is kept in a frame where tree position =
// map position - offset.
//
// Threads: construction, init(), picks and destruction on the main thread
// (the item's thread); the first build and the updates on pool tasks, which
// take one node lock at a time. Destruction waits for the task in progress.
//
// Only the item's shape changes in place are followed: the owner replaces the
// helper when a part of the geometry is removed, since the following parts
// change their indices.

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "domain/core/helpers/ObjectsQueueAsyncHandler.h"
#include "domain/core/services/job/BackgroundJob.h"

class EditableGeometryItem;

namespace core::helpers {

class PolygonSearchHelper : public QObject {
  Q_OBJECT

 public:
  // One change of the item, as its polygonChanged signal announced it.
  struct UpdateEvent {
    int polygonIndex = -1;
    int holeIndex = -1;
    QGeoPolygon prevShape;
    QGeoPolygon newShape;
  };
  // An outer ring, in the tree frame.
  struct PolygonItem {
    int polygonIndex = -1;
    QGeoPolygon polygon;
  };
  // A hole ring as a polygon of its path, in the tree frame.
  struct HoleItem {
    int polygonIndex = -1;
    int holeIndex = -1;
    QGeoPolygon hole;
  };

  // A node covers a rectangle and stores the items whose box covers it, or
  // (below the smallest node area) meets it; others descend into the
  // quadrants they meet. An item may be stored in many nodes.
  class SearchNode {
   public:
    explicit SearchNode(const QGeoRectangle& rect);

    // A key already stored in a node keeps its older item there.
    void insert(const PolygonItem& item);
    void insert(const HoleItem& item);
    // Erases the item's key from every node; its geometry plays no part.
    void remove(const PolygonItem& item);
    void remove(const HoleItem& item);
    // Appends the items of at least three points of every node meeting
    // `area`, depth first; one copy per node storing an item.
    void find(const QGeoRectangle& area, std::vector<PolygonItem>& polygons,
              std::vector<HoleItem>& holes) const;

    const QGeoRectangle& rect() const { return m_rect; }

   private:
    enum Quadrant { NORTH_WEST, NORTH_EAST, SOUTH_WEST, SOUTH_EAST };

    template <typename Item>
    void insertItem(const Item& item, const QGeoRectangle& box);
    void store(const PolygonItem& item);
    void store(const HoleItem& item);
    template <typename Item>
    void removeItem(const Item& item);
    void erase(const PolygonItem& item);
    void erase(const HoleItem& item);
    std::array<std::shared_ptr<SearchNode>, 4> children() const;

    const QGeoRectangle m_rect;
    const double m_areaM2;
    std::array<QGeoRectangle, 4> m_quadrants;
    // A standard mutex, which ThreadSanitizer follows; guards the maps and the
    // child links.
    mutable std::mutex m_mutex;
    std::unordered_map<int, PolygonItem> m_polygons;
    std::unordered_map<std::string, HoleItem> m_holes;  // keyed "polygon_hole"
    std::array<std::shared_ptr<SearchNode>, 4> m_children;
  };

  // The root covers `bounds` (the layer's box; may be invalid) and the item's
  // own box, each widened by ten times its larger side. Reads only the box
  // of the item, which must outlive the helper.
  PolygonSearchHelper(const QGeoRectangle& bounds, EditableGeometryItem* item);
  ~PolygonSearchHelper() override;

  PolygonSearchHelper(const PolygonSearchHelper&) = delete;
  PolygonSearchHelper& operator=(const PolygonSearchHelper&) = delete;

  // Starts the first build from the item's polygons as they are now and
  // follows its edits from then on. Called once.
  void init();

  // Hole index -1 is the outer ring of the polygon.
  void insert(int polygonIndex, int holeIndex, const QGeoPolygon& polygon);
  void remove(int polygonIndex, int holeIndex, const QGeoPolygon& polygon);

  // (polygon, -1) for an outer ring, (polygon, hole) for a hole, (-1, -1)
  // for nothing: the first outline found closer than 6 pixels at the zoom
  // level, outer rings before holes.
  std::pair<int, int> findSelected(const QGeoCoordinate& coordinate, int zoomLevel) const;

  // The first build is done and no edit waits or is in work.
  bool isUpToDate() const;

  const QGeoRectangle& rootRect() const { return m_root->rect(); }

 private:
  void onPolygonChanged(const QGeoPolygon& prevShape, const QGeoPolygon& newShape, int polygonIndex,
                        int holeIndex);
  bool applyUpdate(const UpdateEvent& event);
  // Stops between the holes once `stop` holds.
  void insertWithHoles(int polygonIndex, const QGeoPolygon& polygon,
                       const std::function<bool()>& stop);
  std::pair<double, double> offset() const;
  // The helper is going: the first build's job was cancelled. For the
  // updates' task, which starts once the handle is set.
  bool stopping() const;

  std::unique_ptr<SearchNode> m_root;
  EditableGeometryItem* m_item;
  mutable std::mutex m_offsetMutex;  // the offset is one pair
  double m_latitudeOffset = 0.0;
  double m_longitudeOffset = 0.0;
  // Also waited for, and asked whether it is cancelled, from the updates'
  // pool task: it is set in init(), before any update, and kept until the
  // destructor has ended the updates; its cancel is the helper's stop.
  jobs::JobHandle m_initialBuild;
  std::unique_ptr<ObjectsQueueAsyncHandler<UpdateEvent, bool>> m_updates;
};

}  // namespace core::helpers
