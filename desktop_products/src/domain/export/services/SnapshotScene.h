#pragma once

// What one snapshot render reads, copied from the project on the main
// thread: the renderer (which reads the map service as it is made), the
// layer with its raster, colour map and map placement, the boundary
// geometries and the annotations. The copies belong to no thread until the
// export task adopts them, so the task works on objects of its own thread
// and never on the project's, which the main thread may change meanwhile.
//
// Made on the main thread; adopt(), the accessors and release() then run on
// the task's thread. A scene never adopted may be destroyed on any thread.

#include <QVector>

#include <memory>
#include <vector>

class AbstractLayerItemWithImage;
class AnnotationItem;
class GeometryItem;
class ImageLayerItem;
class ImageManager;
class MapRenderer;
class MapService;

namespace application::exports {

class SnapshotScene {
 public:
  // `layer` may be null (nothing drawn of a layer); its raster must be
  // registered with `images` under its id.
  SnapshotScene(const AbstractLayerItemWithImage* layer, const QVector<GeometryItem*>& boundaries,
                const QVector<AnnotationItem*>& annotations, std::shared_ptr<ImageManager> images,
                const MapService& mapService);
  ~SnapshotScene();
  SnapshotScene(const SnapshotScene&) = delete;
  SnapshotScene& operator=(const SnapshotScene&) = delete;

  // Makes every copy an object of the calling thread.
  void adopt();
  // Deletes the copies; on the adopting thread.
  void release();

  MapRenderer& renderer() const { return *m_renderer; }
  // Null when the scene has no layer.
  const AbstractLayerItemWithImage* layer() const;
  QVector<GeometryItem*> boundaries() const;
  QVector<AnnotationItem*> annotations() const;

 private:
  std::unique_ptr<MapRenderer> m_renderer;
  std::unique_ptr<ImageLayerItem> m_layer;
  std::vector<std::unique_ptr<GeometryItem>> m_boundaries;
  std::vector<std::unique_ptr<AnnotationItem>> m_annotations;
};

}  // namespace application::exports
