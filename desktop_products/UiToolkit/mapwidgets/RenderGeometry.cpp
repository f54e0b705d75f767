/*
 * Turns stored polygon triangulations into the vertex and index data of a scene graph node, and
 * describes the vertex layouts of the border and box shaders. A fill takes the running offsets,
 * writes at them and returns the offsets for whatever is written next. The holes geometry passes
 * that pair from entry to entry, so all holes of a polygon land in one contiguous range. The
 * counts it sums over its entries must size the buffers beforehand, because the writes are not
 * bounds-checked.
 */
#include "UiToolkit/mapwidgets/RenderGeometry.h"

namespace mapwidgets {

namespace shader {

namespace {
QSGGeometry::Attribute positionAttribute(int index) {
  return QSGGeometry::Attribute::createWithAttributeType(index, 2, QSGGeometry::FloatType,
                                                         QSGGeometry::PositionAttribute);
}
}  // namespace

const QSGGeometry::AttributeSet& defaultAttributes_MapPolygonBorderVertex2D() {
  // The attribute set keeps only a pointer to this array, so both are static. Order gives the byte
  // offsets: x at 0, prevX at 8, nextX at 16, with a stride of 24.
  static const QSGGeometry::Attribute attributes[] = {positionAttribute(0), positionAttribute(1),
                                                      positionAttribute(2)};
  static const QSGGeometry::AttributeSet set = {3, sizeof(MapPolygonBorderVertex2D), attributes};
  return set;
}

const QSGGeometry::AttributeSet& defaultAttributes_BoundingBoxVertex2D() {
  // The second pair, at byte 8, holds the box's width and height, although it is declared through
  // the same position helper.
  static const QSGGeometry::Attribute attributes[] = {positionAttribute(0), positionAttribute(1)};
  static const QSGGeometry::AttributeSet set = {2, sizeof(BoundingBoxVertex2D), attributes};
  return set;
}

}  // namespace shader

void MapPolygonFillingGeometry::clear() {
  m_indices.clear();
  m_vertices.clear();
}

std::pair<std::uint64_t, std::uint64_t> MapPolygonFillingGeometry::fillWithIndicesAndVertices(
    std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
    std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) {
  // Indices shift by the offset where this geometry's own vertices start, not end: at vertexOffset
  // 4, the triangle 0,1,2 becomes 4,5,6.
  const std::uint64_t nextIndex =
      fillWithIndices(indexData, indexCount, m_indices, indexOffset, vertexOffset);
  return {nextIndex, fillWithVertices(vertexData, vertexCount, vertexOffset)};
}

std::uint64_t MapPolygonFillingGeometry::fillWithVertices(Vertex* vertexData, std::uint64_t,
                                                          std::uint64_t vertexOffset) {
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    const QPointF& p = m_vertices[i];
    // Computed from the double-precision point, before narrowing to float. An unset function
    // throws std::bad_function_call here.
    const QPointF t = m_texCoord(p);
    vertexData[vertexOffset + i].set(static_cast<float>(p.x()), static_cast<float>(p.y()),
                                     static_cast<float>(t.x()), static_cast<float>(t.y()));
  }
  return vertexOffset + m_vertices.size();
}

// Entries that remain keep their vertices, indices and texture function.
void MapPolygonHolesFillingGeometry::initialize(std::size_t count) {
  while (m_holes.size() > count) m_holes.pop_back();
  while (m_holes.size() < count) m_holes.push_back(std::make_unique<MapPolygonFillingGeometry>());
}

void MapPolygonHolesFillingGeometry::clear() {
  for (auto& hole : m_holes) hole->clear();
  // Drops the entries too, so initialize() must run again before a hole is accessed by index;
  // clearVertices() and clearIndices() keep them.
  m_holes.clear();
}

void MapPolygonHolesFillingGeometry::clearVertices() {
  for (auto& hole : m_holes) hole->clearVertices();
}

void MapPolygonHolesFillingGeometry::clearIndices() {
  for (auto& hole : m_holes) hole->clearIndices();
}

std::uint64_t MapPolygonHolesFillingGeometry::numberOfIndices() const {
  std::uint64_t n = 0;
  for (const auto& hole : m_holes) n += hole->numberOfIndices();
  return n;
}

std::uint64_t MapPolygonHolesFillingGeometry::numberOfVertices() const {
  std::uint64_t n = 0;
  for (const auto& hole : m_holes) n += hole->numberOfVertices();
  return n;
}

std::pair<std::uint64_t, std::uint64_t> MapPolygonHolesFillingGeometry::fillWithIndicesAndVertices(
    std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
    std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) {
  std::pair<std::uint64_t, std::uint64_t> offsets{indexOffset, vertexOffset};
  // From (0, 0), a hole with 6 indices and 4 vertices yields (6, 4); a next one with 3 and 3
  // starts there and yields (9, 7).
  for (auto& hole : m_holes) {
    offsets = hole->fillWithIndicesAndVertices(indexData, indexCount, vertexData, vertexCount,
                                               offsets.first, offsets.second);
  }
  return offsets;
}

std::uint64_t MapPolygonHolesFillingGeometry::fillWithVertices(Vertex* vertexData,
                                                               std::uint64_t vertexCount,
                                                               std::uint64_t vertexOffset) {
  // Same hole order as the full fill, so indices already in the buffer still match while each
  // hole's vertex count is unchanged.
  for (auto& hole : m_holes)
    vertexOffset = hole->fillWithVertices(vertexData, vertexCount, vertexOffset);
  return vertexOffset;
}

}  // namespace mapwidgets
