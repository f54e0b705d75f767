/*
 * Builds the mesh, the material state and the shader uniforms for polygon borders. Ring points go
 * in through reserve and push_back; updateIndices and updateIsClockwiseWindingOrder then derive
 * the triangle list and the cached direction, and both must be rerun after the points change and
 * before a fill. The fill methods append ring after ring to one shared buffer, each ring starting
 * at the offsets the previous one returned. Style takes a separate path: MapBorderProperties holds
 * it, the node's updateMaterial copies it into the material, and the shader's updateState uploads
 * what differs from the material drawn before.
 */
#include "UiToolkit/mapwidgets/MapPolygonBorder.h"

#include <QOpenGLShaderProgram>
#include <QVector2D>

#include "domain/common/helpers/CoordinatesHelpers/MapQueries.h"

namespace mapwidgets {

namespace {
// The index pattern in updateIndices and the neighbour step in fillWithVertices both depend on
// this value, so it cannot be changed alone.
constexpr int kCopies = 8;

}  // namespace

std::uint32_t BorderVertices::optimalSize(const std::vector<QPointF>& path) {
  std::size_t n = path.size();
  // A closed square given as 5 points counts as 4, giving 32 vertices. The n > 1 test keeps a
  // one-point path, whose back is trivially its front, from shrinking to nothing.
  if (n > 1 && path.back() == path.front()) --n;
  return static_cast<std::uint32_t>(kCopies * n);
}

// Sets the limit that push_back enforces but leaves points already stored in place, and they count
// against the new limit. Call clear first when refilling a ring.
void BorderVertices::reserve(const std::vector<QPointF>& path) {
  const std::uint32_t size = optimalSize(path);
  m_copies.reserve(static_cast<int>(size));
  m_pointCapacity = static_cast<int>(size / kCopies);
}

void BorderVertices::push_back(const QPointF& point) {
  // The capacity starts at 0, so points pushed before the first reserve are dropped.
  if (m_copies.size() >= m_pointCapacity * kCopies) return;
  for (int i = 0; i < kCopies; ++i) m_copies.push_back(point);
}

bool BorderVertices::isClockwiseWindingOrder() const {
  // An empty ring answers false without calling the helper. The helper sees every point eight
  // times in a row, not the plain ring.
  return m_copies.size() >= 2 && helpers::coordinates::isClockwiseWindingOrder(m_copies);
}

// Caches the direction because fillWithVertices reads it on every refill. With a stale value, a
// ring whose direction has changed would be emitted the wrong way round.
void MapPolygonBorderGeometry::updateIsClockwiseWindingOrder() {
  m_isClockwiseWindingOrder = m_vertices.isClockwiseWindingOrder();
}

void MapPolygonBorderGeometry::updateIndices() {
  const auto n = static_cast<std::uint32_t>(m_vertices.size());
  m_indices.clear();
  if (n == 0) return;
  const std::uint32_t points = n / kCopies;
  m_indices.reserve(12 * points);
  for (std::uint32_t k = 0; k < points; ++k) {
    // Copies 2 to 5 of point k form the first quad; copies 6 and 7 together with copies 0 and 1 of
    // the following point form the second. For k = 0 that is vertices 2 to 5, then 6 to 9.
    const std::uint32_t s = kCopies * k + 2;
    const std::uint32_t triangles[12] = {s,     s + 1, s + 2, s + 3, s + 2, s + 1,
                                         s + 4, s + 5, s + 6, s + 7, s + 6, s + 5};
    // The modulo closes the ring: with 4 points (n = 32) the last one has s = 26, and its second
    // quad uses 30, 31, 32 and 33, which become 30, 31, 0 and 1. Indices count from this ring's
    // own first vertex.
    for (std::uint32_t index : triangles) m_indices.push_back(index % n);
  }
}

void MapPolygonBorderGeometry::clear() {
  clearVertices();
  clearIndices();
}

std::pair<std::uint64_t, std::uint64_t> MapPolygonBorderGeometry::fillWithIndicesAndVertices(
    std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
    std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) {
  // The indices get the same vertexOffset at which this ring's vertices are written next, so that
  // both halves refer to the same place in the shared buffer.
  const std::uint64_t nextIndex =
      fillWithIndices(indexData, indexCount, m_indices, indexOffset, vertexOffset);
  return {nextIndex, fillWithVertices(vertexData, vertexCount, vertexOffset)};
}

// The vertex count is ignored here, so the caller must have allocated at least vertexOffset + n
// entries.
std::uint64_t MapPolygonBorderGeometry::fillWithVertices(Vertex* vertexData, std::uint64_t,
                                                         std::uint64_t vertexOffset) {
  const int n = m_vertices.size();
  // True for a clockwise outer ring and for a counter-clockwise hole, which are already in the
  // wanted direction; the other two cases are walked backwards.
  const bool forward = m_isClockwiseWindingOrder != m_isHole;
  for (int i = 0; i < n; ++i) {
    const int j = forward ? i : n - 1 - i;
    // A step of eight lands on the neighbouring point, not on another copy of the same one. Adding
    // n corrects the negative remainder C++ gives: with n = 32 and j = 3, -5 becomes 27, a copy of
    // the last point. A one-point ring is its own neighbour on both sides.
    const int before = ((j - kCopies) % n + n) % n;
    const int after = (j + kCopies) % n;
    const QPointF& current = m_vertices[j];
    // Walking backwards also swaps the neighbours, so previous and next follow the emitted order
    // rather than the stored one.
    const QPointF& previous = m_vertices[forward ? before : after];
    const QPointF& next = m_vertices[forward ? after : before];
    vertexData[vertexOffset + i] = {
        static_cast<float>(current.x()),  static_cast<float>(current.y()),
        static_cast<float>(previous.x()), static_cast<float>(previous.y()),
        static_cast<float>(next.x()),     static_cast<float>(next.y())};
  }
  return vertexOffset + static_cast<std::uint64_t>(n);
}

// New entries start out as holes; entry 0 becomes the outer ring only through outerBorderGeometry.
void MapPolygonBordersGeometry::initialize(std::size_t count) { m_borders.resize(count); }

MapPolygonBorderGeometry& MapPolygonBordersGeometry::outerBorderGeometry() {
  // Needs a prior initialize with a count of at least 1. The flag is set again on each access,
  // since resize creates entries with the hole default.
  m_borders[0].setIsHole(false);
  return m_borders[0];
}

void MapPolygonBordersGeometry::updateIndices() {
  for (auto& border : m_borders) border.updateIndices();
}

void MapPolygonBordersGeometry::updateIsClockwiseWindingOrders() {
  for (auto& border : m_borders) border.updateIsClockwiseWindingOrder();
}

void MapPolygonBordersGeometry::clear() {
  for (auto& border : m_borders) border.clear();
  // Dropping the entries is what makes isEmpty true; clearVertices and clearIndices keep them.
  // initialize must run again before rings are accessed.
  m_borders.clear();
}

void MapPolygonBordersGeometry::clearVertices() {
  for (auto& border : m_borders) border.clearVertices();
}

void MapPolygonBordersGeometry::clearIndices() {
  for (auto& border : m_borders) border.clearIndices();
}

std::uint64_t MapPolygonBordersGeometry::numberOfIndices() const {
  std::uint64_t n = 0;
  for (const auto& border : m_borders) n += border.numberOfIndices();
  return n;
}

std::uint64_t MapPolygonBordersGeometry::numberOfVertices() const {
  std::uint64_t n = 0;
  for (const auto& border : m_borders) n += border.numberOfVertices();
  return n;
}

std::pair<std::uint64_t, std::uint64_t> MapPolygonBordersGeometry::fillWithIndicesAndVertices(
    std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
    std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) {
  std::pair<std::uint64_t, std::uint64_t> offsets{indexOffset, vertexOffset};
  for (auto& border : m_borders) {
    offsets = border.fillWithIndicesAndVertices(indexData, indexCount, vertexData, vertexCount,
                                                offsets.first, offsets.second);
  }
  return offsets;
}

std::uint64_t MapPolygonBordersGeometry::fillWithVertices(Vertex* vertexData,
                                                          std::uint64_t vertexCount,
                                                          std::uint64_t vertexOffset) {
  for (auto& border : m_borders)
    vertexOffset = border.fillWithVertices(vertexData, vertexCount, vertexOffset);
  return vertexOffset;
}

QSGMaterialType* MapPolygonBorderMaterial::type() const {
  // The scene graph tells material types apart by this address, so it has to be one static object
  // shared by all border materials.
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* MapPolygonBorderMaterial::createShader() const {
  return new MapPolygonBorderShader;
}

void MapBorderProperties::setWidth(double width) {
  // Setting an equal value emits nothing, which keeps QML bindings from re-evaluating needlessly.
  // The setters below follow the same pattern and store before emitting, so handlers read the new
  // value.
  if (width == m_width) return;
  m_width = width;
  emit widthChanged();
}

void MapBorderProperties::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  emit colorChanged();
}

void MapBorderProperties::setHighlightColor(const QColor& color) {
  if (color == m_highlightColor) return;
  m_highlightColor = color;
  emit highlightColorChanged();
}

void MapBorderProperties::setHighlightEnabled(bool enabled) {
  if (enabled == m_highlightEnabled) return;
  m_highlightEnabled = enabled;
  emit highlightEnabledChanged();
}

MapPolygonBorderNode::MapPolygonBorderNode()
    : AbstractMapGeometryNode(shader::defaultAttributes_MapPolygonBorderVertex2D()) {
  // material() casts to this type unchecked and updateMaterial dereferences the result, so a
  // different material must not be installed.
  installMaterial(new MapPolygonBorderMaterial);
}

// Runs from updateFromContainer only when the node is not blocked, so a style change on a hidden
// border waits for the next visible refresh. Without properties the material keeps its current
// colours and width. Highlight width and antialias radius are not copied here.
void MapPolygonBorderNode::updateMaterial() {
  MapPolygonBorderMaterial* m = material();
  bool changed = false;
  if (m_properties != nullptr) {
    if (m->color() != m_properties->color()) {
      m->setColor(m_properties->color());
      changed = true;
    }
    if (m->highlightColor() != m_properties->highlightColor()) {
      m->setHighlightColor(m_properties->highlightColor());
      changed = true;
    }
    if (!(m->width() == m_properties->width())) {
      m->setWidth(m_properties->width());
      changed = true;
    }
    if (m->highlightEnabled() != m_properties->highlightEnabled()) {
      m->setHighlightEnabled(m_properties->highlightEnabled());
      changed = true;
    }
  }
  if (m->showInnerHighlight() != m_showInnerHighlight) {
    m->setShowInnerHighlight(m_showInnerHighlight);
    changed = true;
  }
  // Skipping the dirty mark when nothing differs spares the renderer needless work on refreshes.
  if (!changed) return;
  setMaterial(m);
  markDirty(QSGNode::DirtyMaterial);
}

MapPolygonBorderShader::MapPolygonBorderShader() {
  setShaderSourceFiles(QOpenGLShader::Vertex, {QStringLiteral("PolarCoordinates.glsl"),
                                               QStringLiteral("PolygonBorderLineShader.vert")});
  setShaderSourceFiles(QOpenGLShader::Fragment, {QStringLiteral("PolarCoordinates.glsl"),
                                                 QStringLiteral("PolygonBorderLineShader.frag")});
}

const char* const* MapPolygonBorderShader::attributeNames() const {
  // The order must match the vertex layout written by fillWithVertices: current, previous, next.
  // The null entry ends the list.
  static const char* const names[] = {"aVertexCoord", "aPrevVertexCoord", "aNextVertexCoord",
                                      nullptr};
  return names;
}

void MapPolygonBorderShader::initialize() {
  MapMaterialShader::initialize();
  QOpenGLShaderProgram* p = program();
  m_viewportSizeLocation = p->uniformLocation("viewportSize");
  m_lineWidthLocation = p->uniformLocation("lineWidth");
  m_colorLocation = p->uniformLocation("color");
  m_highlightColorLocation = p->uniformLocation("highlightColor");
  m_highlightEnabledLocation = p->uniformLocation("highlightEnabled");
  m_highlightWidthLocation = p->uniformLocation("highlightWidth");
  m_antialiasRadiusLocation = p->uniformLocation("antialiasRadius");
  m_showInnerHighlightLocation = p->uniformLocation("showInnerHighlight");
}

void MapPolygonBorderShader::updateState(const RenderState& state, QSGMaterial* newMaterial,
                                         QSGMaterial* oldMaterial) {
  auto* current = static_cast<MapPolygonBorderMaterial*>(newMaterial);
  auto* previous = static_cast<MapPolygonBorderMaterial*>(oldMaterial);
  MapMaterialShader::updateState(state, static_cast<MapMaterial*>(current),
                                 static_cast<MapMaterial*>(previous));
  QOpenGLShaderProgram* p = program();
  const float radius = static_cast<float>(current->antialiasRadius());
  // With no previous material the program's uniforms cannot be assumed current, so everything is
  // uploaded. The viewport size is sent only in this case, as the materials hold no copy to
  // compare.
  if (previous == nullptr) {
    const QRect viewport = state.viewportRect();
    p->setUniformValue(m_viewportSizeLocation, QVector2D(static_cast<float>(viewport.width()),
                                                         static_cast<float>(viewport.height())));
    p->setUniformValue(m_antialiasRadiusLocation, radius);
  } else if (static_cast<float>(previous->antialiasRadius()) != radius) {
    p->setUniformValue(m_antialiasRadiusLocation, radius);
  }
  // Opacity is multiplied into the uploaded colour, so an opacity change alone forces both colours
  // to be sent again. Opaque red at opacity 0.5 goes up as (0.5, 0, 0, 0.5).
  if (previous == nullptr || previous->color() != current->color() || state.isOpacityDirty())
    setPremultipliedColor(m_colorLocation, current->color(), state.opacity());
  if (previous == nullptr || previous->highlightColor() != current->highlightColor() ||
      state.isOpacityDirty())
    setPremultipliedColor(m_highlightColorLocation, current->highlightColor(), state.opacity());
  if (previous == nullptr || !(previous->width() == current->width()))
    p->setUniformValue(m_lineWidthLocation, static_cast<float>(current->width()));
  if (previous == nullptr || previous->highlightWidth() != current->highlightWidth())
    p->setUniformValue(m_highlightWidthLocation, static_cast<float>(current->highlightWidth()));
  if (previous == nullptr || previous->highlightEnabled() != current->highlightEnabled())
    p->setUniformValue(m_highlightEnabledLocation, current->highlightEnabled());
  if (previous == nullptr || previous->showInnerHighlight() != current->showInnerHighlight())
    p->setUniformValue(m_showInnerHighlightLocation, current->showInnerHighlight());
}

}  // namespace mapwidgets
