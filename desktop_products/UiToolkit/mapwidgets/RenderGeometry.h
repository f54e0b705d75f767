#pragma once

// CPU-side vertex and index stores of the shapes the map polygon item draws.
// Points are planar map coordinates in square units (the Web-Mercator world
// is the square 0..1, y pointing south) relative to the polygon container's
// reference corner, kept in double precision and narrowed to float only when
// a node's buffer is filled. One node draws the concatenation of many render
// geometries: each writes itself at running offsets and shifts its indices
// by the vertex offset at which its vertices land.
//
// No locks: the fill index lists are guarded by the owning polygon
// geometry's mutex; everything else is written on the GUI thread and read by
// the render thread while the GUI thread is blocked.

#include <QPointF>
#include <QSGGeometry>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mapwidgets {

namespace states {
// What changed since a node last read a render geometry.
enum DirtyState : std::uint32_t {
  IndicesDirty = 1,   // the node reallocates and refills both buffers
  VerticesDirty = 2,  // positions or texture coordinates moved
};
}  // namespace states

namespace shader {
// The border vertex: the ring point and its two neighbours.
struct MapPolygonBorderVertex2D {
  float x, y;
  float prevX, prevY;
  float nextX, nextY;
};
// A corner of the dashed box and the box size, both in square units.
struct BoundingBoxVertex2D {
  float x, y;
  float width, height;
};
const QSGGeometry::AttributeSet& defaultAttributes_MapPolygonBorderVertex2D();
const QSGGeometry::AttributeSet& defaultAttributes_BoundingBoxVertex2D();
}  // namespace shader

class AbstractBaseRenderGeometry {
 public:
  virtual ~AbstractBaseRenderGeometry() = default;

  std::uint32_t dirtyState() const { return m_dirtyState; }
  void setDirtyState(std::uint32_t flags, bool on) {
    m_dirtyState = on ? (m_dirtyState | flags) : (m_dirtyState & ~flags);
  }
  bool isDirty() const { return (m_dirtyState & 3u) != 0; }
  void resetDirty() { m_dirtyState = 0; }

 private:
  std::uint32_t m_dirtyState = 0;
};

// V: the vertex type of the node that draws this geometry. Callers size the
// buffers from numberOfVertices() and numberOfIndices(); nothing checks them.
template <typename V>
class AbstractRenderGeometry : public AbstractBaseRenderGeometry {
 public:
  using Vertex = V;

  virtual void clear() = 0;
  virtual void clearVertices() = 0;
  virtual void clearIndices() = 0;
  virtual bool isEmpty() const = 0;
  virtual std::uint64_t numberOfIndices() const = 0;
  virtual std::uint64_t numberOfVertices() const = 0;
  // Answers (index offset, vertex offset) after this geometry.
  virtual std::pair<std::uint64_t, std::uint64_t> fillWithIndicesAndVertices(
      std::uint32_t* indexData, std::uint64_t indexCount, V* vertexData, std::uint64_t vertexCount,
      std::uint64_t indexOffset, std::uint64_t vertexOffset) = 0;
  // Answers the vertex offset after this geometry.
  virtual std::uint64_t fillWithVertices(V* vertexData, std::uint64_t vertexCount,
                                         std::uint64_t vertexOffset) = 0;

  static V* vertexData(QSGGeometry* geometry) { return static_cast<V*>(geometry->vertexData()); }

  // indexData[indexOffset + i] = indices[i] + vertexOffset; answers the index
  // offset after them.
  static std::uint64_t fillWithIndices(std::uint32_t* indexData, std::uint64_t /*indexCount*/,
                                       const std::vector<std::uint32_t>& indices,
                                       std::uint64_t indexOffset, std::uint64_t vertexOffset) {
    const auto shift = static_cast<std::uint32_t>(vertexOffset);
    for (std::size_t i = 0; i < indices.size(); ++i)
      indexData[indexOffset + i] = indices[i] + shift;
    return indexOffset + indices.size();
  }
};

// The triangulated area of one ring set; three indices per triangle.
class MapPolygonFillingGeometry : public AbstractRenderGeometry<QSGGeometry::TexturedPoint2D> {
 public:
  using TexCoordFunc = std::function<QPointF(const QPointF&)>;

  std::vector<QPointF>& vertices() { return m_vertices; }
  const std::vector<QPointF>& vertices() const { return m_vertices; }
  std::vector<std::uint32_t>& indices() { return m_indices; }
  const std::vector<std::uint32_t>& indices() const { return m_indices; }
  // Must be set before vertices are filled into a buffer.
  void setTexCoordFunc(TexCoordFunc function) { m_texCoord = std::move(function); }

  void clear() override;
  void clearVertices() override { m_vertices.clear(); }
  void clearIndices() override { m_indices.clear(); }
  bool isEmpty() const override { return m_indices.empty(); }
  std::uint64_t numberOfIndices() const override { return m_indices.size(); }
  std::uint64_t numberOfVertices() const override { return m_vertices.size(); }
  std::pair<std::uint64_t, std::uint64_t> fillWithIndicesAndVertices(
      std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
      std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) override;
  std::uint64_t fillWithVertices(Vertex* vertexData, std::uint64_t vertexCount,
                                 std::uint64_t vertexOffset) override;

 private:
  std::vector<std::uint32_t> m_indices;
  std::vector<QPointF> m_vertices;
  TexCoordFunc m_texCoord;
};

// The fills of the holes of one polygon, one entry per hole in hole order.
class MapPolygonHolesFillingGeometry : public AbstractRenderGeometry<QSGGeometry::TexturedPoint2D> {
 public:
  // New entries are empty; surplus entries are destroyed from the end.
  void initialize(std::size_t count);
  std::size_t size() const { return m_holes.size(); }
  std::vector<QPointF>& holeVertices(std::size_t i) { return m_holes[i]->vertices(); }
  std::vector<std::uint32_t>& holeIndices(std::size_t i) { return m_holes[i]->indices(); }
  void setTexCoordFunc(std::size_t i, MapPolygonFillingGeometry::TexCoordFunc function) {
    m_holes[i]->setTexCoordFunc(std::move(function));
  }

  void clear() override;
  void clearVertices() override;
  void clearIndices() override;
  bool isEmpty() const override { return m_holes.empty(); }
  std::uint64_t numberOfIndices() const override;
  std::uint64_t numberOfVertices() const override;
  std::pair<std::uint64_t, std::uint64_t> fillWithIndicesAndVertices(
      std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
      std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) override;
  std::uint64_t fillWithVertices(Vertex* vertexData, std::uint64_t vertexCount,
                                 std::uint64_t vertexOffset) override;

 private:
  std::vector<std::unique_ptr<MapPolygonFillingGeometry>> m_holes;
};

}  // namespace mapwidgets
