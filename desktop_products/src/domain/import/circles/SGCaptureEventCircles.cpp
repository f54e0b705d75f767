/*
 * Turns the backend's centres and states into one indexed triangle geometry. Signals of the
 * backend and changed colours only schedule a repaint; updatePaintNode then makes sure that node
 * and material exist and has refreshGeometry rewrite every vertex from the backend's current data.
 * Selection and highlight therefore need no state of their own here, as discColor asks the backend
 * for each circle.
 */
#include "domain/import/circles/SGCaptureEventCircles.h"

#include <QSGGeometry>
#include <QSGGeometryNode>

#include <algorithm>
#include <array>
#include <cstdint>

#include "domain/import/circles/CircleMaterial.h"

// Outside any namespace, as the resource initialiser's name must be.
static void initCircleShaderResources() { Q_INIT_RESOURCE(circles); }

namespace {

using State = CaptureEventCircleRenderBackend::CircleState;

// Four floats of 28 bytes: the vertex layout the circle program reads.
struct CircleVertex {
  float centerX;
  float centerY;
  float radius;
  float red;
  float green;
  float blue;
  float cornerId;  // 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right
};
static_assert(sizeof(CircleVertex) == 28, "the program reads 28 bytes per vertex");

// The slots take 2 + 1 + 3 + 1 = 7 floats, which is the 28-byte stride. Order and sizes must
// follow CircleVertex and the names listed by the shader. Both objects are static because a
// geometry keeps a reference to its attribute set.
const QSGGeometry::AttributeSet& circleAttributes() {
  static const QSGGeometry::Attribute attributes[] = {
      QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType,
                                                      QSGGeometry::PositionAttribute),
      QSGGeometry::Attribute::createWithAttributeType(1, 1, QSGGeometry::FloatType,
                                                      QSGGeometry::UnknownAttribute),
      QSGGeometry::Attribute::createWithAttributeType(2, 3, QSGGeometry::FloatType,
                                                      QSGGeometry::ColorAttribute),
      QSGGeometry::Attribute::createWithAttributeType(3, 1, QSGGeometry::FloatType,
                                                      QSGGeometry::UnknownAttribute)};
  static const QSGGeometry::AttributeSet set = {4, sizeof(CircleVertex), attributes};
  return set;
}

std::array<float, 3> rgb(const QColor& color) {
  return {static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
          static_cast<float>(color.blueF())};
}

}  // namespace

SGCaptureEventCircles::SGCaptureEventCircles(QQuickItem* parent) : QQuickItem(parent) {
  // The static initialiser runs the resource setup once, with the first item, before any shader
  // file is loaded from the resources.
  static const bool resourcesLoaded = (initCircleShaderResources(), true);
  Q_UNUSED(resourcesLoaded)
  setFlag(ItemHasContents);
}

void SGCaptureEventCircles::setCircleRenderBackend(CaptureEventCircleRenderBackend* backend) {
  if (backend == m_backend) return;
  // Without this the former backend would go on triggering repaints of this item.
  if (m_backend) disconnect(m_backend, nullptr, this, nullptr);
  m_backend = backend;
  if (backend) {
    connect(backend, &CaptureEventCircleRenderBackend::circlesChanged, this, &QQuickItem::update);
    connect(backend, &CaptureEventCircleRenderBackend::selectedEventChanged, this,
            &QQuickItem::update);
    connect(backend, &CaptureEventCircleRenderBackend::highlightPolygonChanged, this,
            &QQuickItem::update);
  }
  emit circleRenderBackendChanged();
  update();
}

// Shared by the four colour setters. The member is written before the signal goes out, so a
// handler that reads the property sees the new colour, and setting an equal colour does nothing.
void SGCaptureEventCircles::setColor(QColor& member, const QColor& color,
                                     void (SGCaptureEventCircles::*changed)()) {
  if (member == color) return;
  member = color;
  m_materialDirty = true;
  update();
  emit(this->*changed)();
}

void SGCaptureEventCircles::setFillColor(const QColor& color) {
  setColor(m_fillColor, color, &SGCaptureEventCircles::fillColorChanged);
}

void SGCaptureEventCircles::setErrorColor(const QColor& color) {
  setColor(m_errorColor, color, &SGCaptureEventCircles::errorColorChanged);
}

void SGCaptureEventCircles::setHighlightColor(const QColor& color) {
  setColor(m_highlightColor, color, &SGCaptureEventCircles::highlightColorChanged);
}

void SGCaptureEventCircles::setBorderColor(const QColor& color) {
  setColor(m_borderColor, color, &SGCaptureEventCircles::borderColorChanged);
}

QSGNode* SGCaptureEventCircles::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGGeometryNode*>(oldNode);
  if (node == nullptr || m_materialDirty) {
    if (node == nullptr) node = new QSGGeometryNode;
    auto* material = new CircleMaterial(rgb(m_borderColor));
    // When the node already has the OwnsMaterial flag from an earlier pass, setMaterial deletes
    // the replaced material. The new object also marks the node's material as dirty.
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    m_materialDirty = false;
  }
  refreshGeometry(*node);
  if (node->geometry() == nullptr) {  // nothing to draw yet, and no node may lack a geometry
    delete node;
    return nullptr;
  }
  return node;
}

QColor SGCaptureEventCircles::discColor(int index, int selectedIndex) const {
  // Selection and highlight win over the error colour. A selected index of -1 matches no circle.
  if (index == selectedIndex || m_backend->highlightContainsEvent(index)) return m_highlightColor;
  return m_backend->states()[index] == State::NONE ? m_fillColor : m_errorColor;
}

void SGCaptureEventCircles::refreshGeometry(QSGGeometryNode& node) const {
  // The size check keeps every index valid for both vectors. On this return a new node still has
  // no geometry, which updatePaintNode tests for.
  if (!m_backend || m_backend->centers().size() != m_backend->states().size()) return;
  const auto& centers = m_backend->centers();
  const int count = static_cast<int>(centers.size());
  QSGGeometry* geometry = node.geometry();
  // The renderer batches no node without vertices and takes a geometry
  // change alone for a change inside its batch: a node that gains or loses
  // circles asks for new batches, as a material change does.
  const bool countChanged = geometry == nullptr || geometry->vertexCount() != 4 * count;
  if (geometry == nullptr) {
    geometry =
        new QSGGeometry(circleAttributes(), 4 * count, 6 * count, QSGGeometry::UnsignedIntType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    geometry->setVertexDataPattern(QSGGeometry::StaticPattern);
    geometry->setIndexDataPattern(QSGGeometry::StaticPattern);
    node.setGeometry(geometry);
    node.setFlag(QSGNode::OwnsGeometry);
  } else {
    // This may replace the buffers, so the vertex and index pointers are fetched only afterwards.
    geometry->allocate(4 * count, 6 * count);
  }
  auto* vertices = static_cast<CircleVertex*>(geometry->vertexData());
  std::uint32_t* indices = geometry->indexDataAsUInt();
  const int selected = m_backend->selectedEvent().index;
  for (int i = 0; i < count; ++i) {
    const std::array<float, 3> color = rgb(discColor(i, selected));
    const auto x = static_cast<float>(centers[i].x());
    const auto y = static_cast<float>(centers[i].y());
    for (int corner = 0; corner < 4; ++corner) {
      // All four vertices carry the same centre; the corner id, 1 to 4, is what tells them apart.
      vertices[4 * i + corner] = {
          x, y, kRadiusPx, color[0], color[1], color[2], static_cast<float>(corner + 1)};
    }
    const auto first = static_cast<std::uint32_t>(4 * i);
    // Two triangles share the edge from top-right to bottom-left. For circle 2, first is 8 and the
    // indices are 8, 9, 10 and 10, 9, 11.
    const std::uint32_t quad[6] = {first, first + 1, first + 2, first + 2, first + 1, first + 3};
    std::copy(quad, quad + 6, indices + 6 * i);
  }
  node.markDirty(countChanged ? QSGNode::DirtyGeometry | QSGNode::DirtyMaterial
                              : QSGNode::DirtyGeometry);
}
