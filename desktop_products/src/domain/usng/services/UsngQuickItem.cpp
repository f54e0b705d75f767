/*
 * Turns the backend's pixel cells into one flat list of coloured line ends for the scene graph.
 * Setters and backend signals merely schedule a redraw; updatePaintNode later rebuilds all
 * vertices from the lists as they then stand. Node and geometry are kept between frames, and the
 * vertex count worked out there must equal what appendOutline writes.
 */
#include "domain/usng/services/UsngQuickItem.h"

#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

namespace {

using Cell = UsngRenderBackend::UsngCellInPixel;

// The scene graph wants colours premultiplied by alpha.
void setVertex(QSGGeometry::ColoredPoint2D& vertex, const UsngRenderBackend::PixelPoint& point,
               const QColor& color) {
  // Adding 127 before the division rounds to the nearest value: channel 200 at alpha 128 gives
  // 25727 / 255 = 100, and alpha 255 leaves a channel unchanged.
  const int alpha = color.alpha();
  auto premultiplied = [alpha](int channel) {
    return static_cast<unsigned char>((channel * alpha + 127) / 255);
  };
  vertex.set(static_cast<float>(point.x), static_cast<float>(point.y), premultiplied(color.red()),
             premultiplied(color.green()), premultiplied(color.blue()),
             static_cast<unsigned char>(alpha));
}

// One line per edge, the last corner joining the first; answers the next
// free vertex.
QSGGeometry::ColoredPoint2D* appendOutline(QSGGeometry::ColoredPoint2D* out, const Cell& cell,
                                           const QColor& color) {
  // Writes two vertices per corner without a bounds check, so the caller must have allocated them.
  // A cell without corners writes nothing.
  const std::size_t count = cell.corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    setVertex(*out++, cell.corners[i], color);
    setVertex(*out++, cell.corners[(i + 1) % count], color);
  }
  return out;
}

}  // namespace

UsngQuickItem::UsngQuickItem(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag the scene graph never calls updatePaintNode.
  setFlag(ItemHasContents, true);
}

void UsngQuickItem::setColor(const QColor& color) {
  if (m_color == color) return;
  m_color = color;
  m_materialDirty = true;
  update();
  emit colorChanged();
}

void UsngQuickItem::setHighlightColor(const QColor& color) {
  if (m_highlightColor == color) return;
  m_highlightColor = color;
  m_materialDirty = true;
  update();
  emit highlightColorChanged();
}

void UsngQuickItem::setUsngRenderBackend(UsngRenderBackend* backend) {
  // Dropping the old connections first also keeps a backend that is set twice from being connected
  // twice.
  if (m_backend) disconnect(m_backend, nullptr, this, nullptr);
  m_backend = backend;
  if (backend != nullptr) {
    connect(backend, &UsngRenderBackend::gridChanged, this, &QQuickItem::update);
    connect(backend, &UsngRenderBackend::highlightedCodeChanged, this, &QQuickItem::update);
    emit usngRenderBackendChanged();
  }
  update();
}

QSGNode* UsngQuickItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGGeometryNode*>(oldNode);
  if (node == nullptr && !m_backend) return nullptr;
  if (node == nullptr || m_materialDirty) {
    if (node == nullptr) node = new QSGGeometryNode;
    // From the second pass on, OwnsMaterial is already set, so setMaterial deletes the material it
    // replaces.
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    node->markDirty(QSGNode::DirtyMaterial);
    m_materialDirty = false;
  }
  // Without a backend (the grid switched off) the last lines must not stay.
  static const std::vector<Cell> kNoCells;
  const std::vector<Cell>& cells = m_backend ? m_backend->usngCellsInPixel() : kNoCells;
  const int highlighted = m_backend ? m_backend->highlightedCodeIndex() : -1;
  const bool drawHighlight = highlighted >= 0 && highlighted < static_cast<int>(cells.size());
  // Counts exactly what is written below: cells of 4 and 5 corners with the first highlighted need
  // 8 + 10 + 8 = 26 vertices.
  int vertexCount = 0;
  for (const Cell& cell : cells) vertexCount += 2 * static_cast<int>(cell.corners.size());
  if (drawHighlight) vertexCount += 2 * static_cast<int>(cells[highlighted].corners.size());

  QSGGeometry* geometry = node->geometry();
  if (geometry == nullptr) {
    geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), vertexCount);
    geometry->setDrawingMode(QSGGeometry::DrawLines);
    geometry->setLineWidth(2);
    geometry->setVertexDataPattern(QSGGeometry::StaticPattern);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
  } else {
    // The count often stays the same while the positions move, so the data is marked dirty on each
    // pass; with the static pattern it might otherwise not be uploaded again.
    geometry->allocate(vertexCount);
    geometry->markVertexDataDirty();
  }
  QSGGeometry::ColoredPoint2D* out = geometry->vertexDataAsColoredPoint2D();
  for (const Cell& cell : cells) out = appendOutline(out, cell, m_color);
  if (drawHighlight) appendOutline(out, cells[highlighted], m_highlightColor);
  node->markDirty(QSGNode::DirtyGeometry);
  return node;
}
