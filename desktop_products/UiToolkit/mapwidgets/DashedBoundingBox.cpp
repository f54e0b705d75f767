/*
 * Turns a geographic rectangle into a sixteen-vertex frame and keeps one scene-graph node drawing
 * it. The geometry recomputes its corners in update and records in its dirty state whether
 * vertices alone or indices too have changed; the node's refresh reads that state to choose
 * between rewriting vertices in place and reallocating, then resets it. Colour, dash, gap and
 * width take a separate path, from the properties object through updateMaterial into the material
 * and on to the uniforms. update has to run before refresh can show anything, since a geometry
 * without indices blocks the node.
 */
#include "UiToolkit/mapwidgets/DashedBoundingBox.h"

#include <QOpenGLShaderProgram>

#include <cmath>
#include <limits>

#include "UiToolkit/mapwidgets/MapPolygonGeometryContainer.h"
#include "UiToolkit/theme/DarkPalette.h"

namespace mapwidgets {

namespace {
// Two triangles for each of the eight outer cells of the vertex grid: 16 × 3 = 48 indices.
// Vertices 3, 5, 8 and 14 are the inner ones of their groups of four; no triangle joins three of
// them, which leaves the middle open. For example, 2, 3, 4 and 4, 3, 5 form the top edge between
// the first two corners.
constexpr std::uint32_t kFrameIndices[48] = {
    0,  1,  2, 2, 1,  3, 2, 3, 4,  4,  3, 5,  4,  5,  6,  6,  5,  7,  7,  5,  10, 10, 5,  8,
    11, 10, 9, 9, 10, 8, 9, 8, 15, 15, 8, 14, 15, 14, 13, 13, 14, 12, 12, 14, 1,  1,  14, 3};

// The threshold is the smallest normal float, so nearly any difference counts, and a NaN counts as
// different even from another NaN.
bool sizeDiffers(float a, float b) {
  return std::isnan(a) || std::isnan(b) || std::fabs(a - b) > std::numeric_limits<float>::min();
}
}  // namespace

void BoundingBoxGeometry::clear() {
  m_indices.clear();
  m_vertices.clear();
}

std::pair<std::uint64_t, std::uint64_t> BoundingBoxGeometry::fillWithIndicesAndVertices(
    std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
    std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) {
  const std::uint64_t nextIndex =
      fillWithIndices(indexData, indexCount, m_indices, indexOffset, vertexOffset);
  return {nextIndex, fillWithVertices(vertexData, vertexCount, vertexOffset)};
}

std::uint64_t BoundingBoxGeometry::fillWithVertices(Vertex* vertexData, std::uint64_t vertexCount,
                                                    std::uint64_t vertexOffset) {
  // The returned offset advances by the full vertex count even when nothing is written. The size
  // check also covers the reads of vertices 4 and 12 below.
  if (vertexCount == 0 || m_vertices.size() < 16) return vertexOffset + m_vertices.size();
  // The four vertices of a corner coincide, so one from each corner is enough. With top-left
  // (0.25, 0.25), top-right (0.5, 0.25) and bottom-left (0.25, 0.375), the vertices all get width
  // 0.25 and height 0.125.
  const auto width = static_cast<float>(std::fabs(m_vertices[4].x() - m_vertices[2].x()));
  const auto height = static_cast<float>(std::fabs(m_vertices[12].y() - m_vertices[1].y()));
  for (std::uint64_t i = 0; i < vertexCount && i < m_vertices.size(); ++i) {
    const QPointF& p = m_vertices[i];
    vertexData[vertexOffset + i] = {static_cast<float>(p.x()), static_cast<float>(p.y()), width,
                                    height};
  }
  return vertexOffset + m_vertices.size();
}

void DashedBoundingBoxGeometry::update(
    const std::function<QPointF(const QGeoCoordinate&)>& toPoint) {
  // An empty or hidden box drops its indices too, so the next visible update finds none, makes
  // them again and marks both parts dirty, which leads refresh into a full rebuild.
  if (m_boundingBox.isEmpty() || !m_visible) {
    clear();
    setDirtyState(states::IndicesDirty | states::VerticesDirty, true);
    return;
  }
  const bool hadNoIndices = m_indices.empty();
  // Only the vertices go; indices that survive keep this update on the vertices-only path.
  clearVertices();
  m_vertices.reserve(16);
  const QGeoCoordinate corners[4] = {m_boundingBox.topLeft(), m_boundingBox.topRight(),
                                     m_boundingBox.bottomRight(), m_boundingBox.bottomLeft()};
  for (const QGeoCoordinate& corner : corners) {
    const QPointF p = toPoint(corner);
    for (int i = 0; i < 4; ++i) m_vertices.push_back(p);
  }
  if (hadNoIndices) {
    createIndices();
    setDirtyState(states::IndicesDirty | states::VerticesDirty, true);
  } else {
    setDirtyState(states::VerticesDirty, true);
  }
}

// Appends without clearing, so the list must be empty beforehand: a second call would leave 96
// indices, while the node allocates room for 48.
void DashedBoundingBoxGeometry::createIndices() {
  m_indices.reserve(48);
  m_indices.insert(m_indices.end(), std::begin(kFrameIndices), std::end(kFrameIndices));
}

// The address of the static identifies the material type; the scene graph uses it to share one
// shader among these materials and to decide which nodes may be batched.
QSGMaterialType* DashedBoundingBoxMaterial::type() const {
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* DashedBoundingBoxMaterial::createShader() const {
  return new DashedBoundingBoxShader;
}

DashedBoundingBoxProperties::DashedBoundingBoxProperties(QObject* parent)
    : QObject(parent), m_color(DarkPalette::getNeutralLightest()) {}

// Like the other setters, signals only a real change, so a binding that writes the same value back
// does not keep triggering itself.
void DashedBoundingBoxProperties::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  emit colorChanged();
}

void DashedBoundingBoxProperties::setDashSize(double size) {
  if (size == m_dashSize) return;
  m_dashSize = size;
  emit dashSizeChanged();
}

void DashedBoundingBoxProperties::setGapSize(double size) {
  if (size == m_gapSize) return;
  m_gapSize = size;
  emit gapSizeChanged();
}

void DashedBoundingBoxProperties::setWidth(double width) {
  if (width == m_width) return;
  m_width = width;
  emit widthChanged();
}

void DashedBoundingBoxProperties::setVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  emit visibleChanged();
}

DashedBoundingBoxNode::DashedBoundingBoxNode()
    : AbstractMapGeometryNode(shader::defaultAttributes_BoundingBoxVertex2D()) {
  installMaterial(new DashedBoundingBoxMaterial);
}

bool DashedBoundingBoxNode::additionalBlockCondition() const {
  return m_properties == nullptr || !m_properties->visible();
}

void DashedBoundingBoxNode::updateMaterial() {
  if (m_properties == nullptr) return;
  DashedBoundingBoxMaterial* m = material();
  bool changed = false;
  if (m->color() != m_properties->color()) {
    m->setColor(m_properties->color());
    changed = true;
  }
  // Narrowed before comparing because the material stores floats: 5.2 as a double never equals its
  // float copy, and the material would look changed at every refresh.
  const auto dash = static_cast<float>(m_properties->dashSize());
  const auto gap = static_cast<float>(m_properties->gapSize());
  const auto width = static_cast<float>(m_properties->width());
  if (sizeDiffers(m->dashSize(), dash)) {
    m->setDashSize(dash);
    changed = true;
  }
  if (sizeDiffers(m->gapSize(), gap)) {
    m->setGapSize(gap);
    changed = true;
  }
  if (sizeDiffers(m->width(), width)) {
    m->setWidth(width);
    changed = true;
  }
  if (!changed) return;
  setMaterial(m);
  markDirty(QSGNode::DirtyMaterial);
}

void DashedBoundingBoxNode::refresh(const MapPolygonGeometryContainer& container) {
  DashedBoundingBoxGeometry* box = container.dashedBoundingBoxGeometry();
  if (!container.isVisible() || box == nullptr || !box->isVisible() || box->isEmpty() ||
      additionalBlockCondition()) {
    // Returning here leaves the geometry's dirty state untouched, so changes made while the node
    // is hidden are picked up by the first refresh that shows it.
    setSubtreeBlocked(true, this);
    return;
  }
  setSubtreeBlocked(false, this);
  setOrigin(container.origin());
  setZoomLevel(container.zoomLevel());

  // A new node starts with an empty buffer even if the geometry was already marked clean through
  // an earlier node, hence the second test.
  if (box->isDirty() || m_firstBuildPending) {
    // Rewriting in place relies on the buffer that an earlier rebuild allocated; its indices stay
    // valid because they do not depend on where the corners lie.
    if (!m_firstBuildPending && box->dirtyState() == states::VerticesDirty) {
      box->fillWithVertices(DashedBoundingBoxGeometry::vertexData(&m_geometry),
                            box->numberOfVertices(), 0);
      m_geometry.markVertexDataDirty();
      ++NodeBufferFills::vertexOnly;
    } else if (m_firstBuildPending ||
               box->dirtyState() == (states::IndicesDirty | states::VerticesDirty)) {
      // Allocating discards the old contents, so indices and vertices both have to be filled
      // again.
      m_geometry.allocate(16, 48);
      box->fillWithIndicesAndVertices(m_geometry.indexDataAsUInt(), box->numberOfIndices(),
                                      DashedBoundingBoxGeometry::vertexData(&m_geometry),
                                      box->numberOfVertices(), 0, 0);
      m_geometry.markIndexDataDirty();
      m_geometry.markVertexDataDirty();
      ++NodeBufferFills::rebuilds;
    }
    box->resetDirty();
    markDirty(QSGNode::DirtyGeometry);
    m_firstBuildPending = false;
  }
  updateMaterial();
  // Copies the node's origin and zoom into the material and reports whether either changed, so an
  // unmoved map does not dirty the material here.
  if (m_material->update(this)) {
    setMaterial(m_material);
    markDirty(QSGNode::DirtyMaterial);
  }
}

DashedBoundingBoxShader::DashedBoundingBoxShader() {
  setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral("DashedLineShader.vert"));
  setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral("DashedLineShader.frag"));
}

// Names follow the order of the vertex fields, position first and rectangle size second, and the
// list ends with a null pointer.
const char* const* DashedBoundingBoxShader::attributeNames() const {
  static const char* const names[] = {"aVertexCoord", "aSize", nullptr};
  return names;
}

void DashedBoundingBoxShader::initialize() {
  MapMaterialShader::initialize();
  QOpenGLShaderProgram* p = program();
  m_colorLocation = p->uniformLocation("color");
  m_dashSizeLocation = p->uniformLocation("dashSize");
  m_gapSizeLocation = p->uniformLocation("gapSize");
  m_widthLocation = p->uniformLocation("width");
}

void DashedBoundingBoxShader::updateState(const RenderState& state, QSGMaterial* newMaterial,
                                          QSGMaterial* oldMaterial) {
  auto* current = static_cast<DashedBoundingBoxMaterial*>(newMaterial);
  auto* previous = static_cast<DashedBoundingBoxMaterial*>(oldMaterial);
  MapMaterialShader::updateState(state, static_cast<MapMaterial*>(current),
                                 static_cast<MapMaterial*>(previous));
  QOpenGLShaderProgram* p = program();
  // previous is null when the shader has just become active, so all uniforms are written then;
  // afterwards only those that differ from the material drawn before.
  if (previous == nullptr || previous->color() != current->color())
    setOpaqueColor255(m_colorLocation, current->color());
  if (previous == nullptr || previous->dashSize() != current->dashSize())
    p->setUniformValue(m_dashSizeLocation, current->dashSize());
  if (previous == nullptr || previous->gapSize() != current->gapSize())
    p->setUniformValue(m_gapSizeLocation, current->gapSize());
  if (previous == nullptr || previous->width() != current->width())
    p->setUniformValue(m_widthLocation, current->width());
}

}  // namespace mapwidgets
