#pragma once

// The refresh every fill, hole and border node runs against the container:
// select the polygons of a filter, show or hide the node, hand it origin and
// zoom level, and merge the selected render geometries into the node's one
// buffer, rewriting only vertices when only positions moved.

#include <QMutexLocker>

#include <cstdint>
#include <vector>

#include "UiToolkit/mapwidgets/MapGeometryNodes.h"
#include "UiToolkit/mapwidgets/MapPolygonGeometry.h"
#include "UiToolkit/mapwidgets/MapPolygonGeometryContainer.h"

namespace mapwidgets {

namespace detail {
// Holds every polygon geometry's lock for the scope, for nodes that read fill
// index lists, which the triangulation workers append to.
template <bool locked>
class ContainerLock {
 public:
  explicit ContainerLock(const MapPolygonGeometryContainer& container)
      : m_container(const_cast<MapPolygonGeometryContainer&>(container)) {
    if constexpr (locked) m_container.lockForUpdating();
  }
  ~ContainerLock() {
    if constexpr (locked) m_container.unlockForUpdating();
  }
  ContainerLock(const ContainerLock&) = delete;
  ContainerLock& operator=(const ContainerLock&) = delete;

 private:
  MapPolygonGeometryContainer& m_container;
};
}  // namespace detail

template <typename G, bool locked, typename M>
template <FilterTypes F>
void AbstractMapGeometryNode<G, locked, M>::updateFromContainer(
    const MapPolygonGeometryContainer& container) {
  MapPolygonGeometry* editable = container.editableGeometry();
  std::vector<MapPolygonGeometry*> selected;
  bool anyVisible = false;
  if constexpr (F == FilterTypes::EditablePolygon) {
    if (editable != nullptr) {
      selected.push_back(editable);
      anyVisible = editable->isVisible();
    }
  } else {
    for (MapPolygonGeometry* geometry : container.geometries()) {
      anyVisible = anyVisible || geometry->isVisible();
      if (geometry != editable && geometry->matchFilter(F)) selected.push_back(geometry);
    }
  }

  // The gate reads fill index lists too, so the lock covers the whole refresh.
  detail::ContainerLock<locked> lock(container);
  bool anyContent = false;
  for (MapPolygonGeometry* geometry : selected)
    anyContent = anyContent || !geometry->part<G>().isEmpty();
  if (!container.isVisible() || !anyVisible || !anyContent || additionalBlockCondition()) {
    setSubtreeBlocked(true, this);
    return;
  }
  setSubtreeBlocked(false, this);
  setOrigin(container.origin());
  setZoomLevel(container.zoomLevel());

  bool anyDirty = false;
  for (MapPolygonGeometry* geometry : selected)
    anyDirty = anyDirty || geometry->part<G>().isDirty();
  if (anyDirty || m_editableIndexChanged || m_firstBuildPending) {
    const bool rebuild = m_firstBuildPending || m_editableIndexChanged;
    std::uint32_t combined = 0;
    std::uint64_t vertexCount = 0;
    std::uint64_t indexCount = 0;
    for (MapPolygonGeometry* geometry : selected) {
      const G& part = geometry->part<G>();
      combined |= (part.dirtyState() & states::IndicesDirty)
                      ? (states::IndicesDirty | states::VerticesDirty)
                      : part.dirtyState();
      vertexCount += part.numberOfVertices();
      indexCount += part.numberOfIndices();
    }
    // A vertex-only rewrite needs the buffer's vertex count unchanged.
    const bool verticesOnly = !rebuild && combined == states::VerticesDirty &&
                              vertexCount == static_cast<std::uint64_t>(m_geometry.vertexCount());
    if (verticesOnly) {
      std::uint64_t offset = 0;
      for (MapPolygonGeometry* geometry : selected)
        offset =
            geometry->part<G>().fillWithVertices(G::vertexData(&m_geometry), vertexCount, offset);
      m_geometry.markVertexDataDirty();
      ++NodeBufferFills::vertexOnly;
    } else if (rebuild || combined != 0) {
      m_geometry.allocate(0, 0);
      if (vertexCount != 0 && indexCount != 0) {
        m_geometry.allocate(static_cast<int>(vertexCount), static_cast<int>(indexCount));
        std::pair<std::uint64_t, std::uint64_t> offsets{0, 0};
        for (MapPolygonGeometry* geometry : selected) {
          offsets = geometry->part<G>().fillWithIndicesAndVertices(
              m_geometry.indexDataAsUInt(), indexCount, G::vertexData(&m_geometry), vertexCount,
              offsets.first, offsets.second);
        }
      }
      m_geometry.markIndexDataDirty();
      m_geometry.markVertexDataDirty();
      ++NodeBufferFills::rebuilds;
    }
    for (MapPolygonGeometry* geometry : selected) geometry->part<G>().resetDirty();
    markDirty(QSGNode::DirtyGeometry);
    m_firstBuildPending = false;
  }

  updateMaterial();
  if (m_material != nullptr && m_material->update(this)) {
    setMaterial(m_material);
    markDirty(QSGNode::DirtyMaterial);
  }
}

}  // namespace mapwidgets
