#pragma once

// The geometry nodes of the map polygon item: each draws one kind of render
// geometry of many polygons merged into one buffer (fills, hole fills,
// borders, the dashed frame). Every node owns its material and holds its
// QSGGeometry as a member. All node work runs on the render thread during the
// item's scene-graph synchronisation, while the GUI thread is blocked.

#include <QColor>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGTexture>

#include <atomic>
#include <cstdint>

#include "UiToolkit/mapwidgets/MapMaterials.h"
#include "UiToolkit/mapwidgets/RenderGeometry.h"

namespace mapwidgets {

class MapPolygonGeometryContainer;

// Which polygons of a container a node draws; the edited polygon is never
// part of the first three.
enum class FilterTypes {
  WithHoles = 0,
  WithoutHoles = 1,
  AllPolygons = 2,
  EditablePolygon = 3,
};

// How often nodes wrote their buffers since the process started: a pan or a
// zoom must write none, a vertex drag only vertices. Render thread.
struct NodeBufferFills {
  static std::atomic<std::uint64_t> vertexOnly;  // vertex data rewritten in place
  static std::atomic<std::uint64_t> rebuilds;    // buffers reallocated and refilled
};

class MapNodeBlockifier {
 public:
  bool subtreeBlocked() const { return m_subtreeBlocked; }
  // Marks node DirtySubtreeBlocked when the value changes.
  void setSubtreeBlocked(bool blocked, QSGNode* node) {
    if (blocked == m_subtreeBlocked) return;
    m_subtreeBlocked = blocked;
    node->markDirty(QSGNode::DirtySubtreeBlocked);
  }

 private:
  bool m_subtreeBlocked = false;
};

// G: the render geometry read from each polygon; locked: whether refreshing
// holds the polygon geometries' locks (fill index lists are appended to by
// the triangulation workers); M: the material base.
template <typename G, bool locked, typename M>
class AbstractMapGeometryNode : public QSGGeometryNode,
                                public MapGeoTransformationSetter,
                                public MapNodeBlockifier {
 public:
  using Vertex = typename G::Vertex;

  bool isSubtreeBlocked() const override { return subtreeBlocked(); }
  // A reason of the node's own to stay hidden.
  virtual bool additionalBlockCondition() const = 0;
  // Copies the node's settings into its material.
  virtual void updateMaterial() = 0;

  // Set by the parent before a refresh: the edited polygon changed, so the
  // whole buffer is rebuilt.
  void setEditableIndexChanged(bool changed) { m_editableIndexChanged = changed; }

  // Selects the container's polygons of filter F, shows or hides the node,
  // and merges their render geometries into the node's buffer (see
  // MapNodeRefresh.h).
  template <FilterTypes F>
  void updateFromContainer(const MapPolygonGeometryContainer& container);

  const QSGGeometry& nodeGeometry() const { return m_geometry; }

 protected:
  explicit AbstractMapGeometryNode(const QSGGeometry::AttributeSet& attributes)
      : m_geometry(attributes, 0, 0, QSGGeometry::UnsignedIntType) {
    m_geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    m_geometry.setIndexDataPattern(QSGGeometry::StaticPattern);
    m_geometry.setVertexDataPattern(QSGGeometry::DynamicPattern);
    setGeometry(&m_geometry);
  }

  // Installs the node's material, which the node owns from then on.
  void installMaterial(M* material) {
    m_material = material;
    setMaterial(material);
    setFlag(QSGNode::OwnsMaterial);
  }

  M* m_material = nullptr;
  bool m_firstBuildPending = true;
  bool m_editableIndexChanged = false;
  QSGGeometry m_geometry;
};

// Fills and hole fills in one colour; hidden when the colour is transparent
// or the node is not visible.
template <typename G>
class MapPolygonColoredNode : public AbstractMapGeometryNode<G, true, MapMaterial> {
 public:
  MapPolygonColoredNode()
      : AbstractMapGeometryNode<G, true, MapMaterial>(
            QSGGeometry::defaultAttributes_TexturedPoint2D()) {
    this->installMaterial(new MapPolygonColorMaterial);
  }

  void setVisible(bool visible) { m_visible = visible; }
  void setFillColor(const QColor& color) { m_fillColor = color; }

  bool additionalBlockCondition() const override {
    return m_fillColor == QColor(Qt::transparent) || !m_visible;
  }

  void updateMaterial() override {
    auto* material = static_cast<MapPolygonColorMaterial*>(this->m_material);
    if (material->color() == m_fillColor) return;
    material->setColor(m_fillColor);
    this->setMaterial(material);
    this->markDirty(QSGNode::DirtyMaterial);
  }

 private:
  bool m_visible = false;
  QColor m_fillColor;
};

// Fills and hole fills with a repeating texture, drawn with the texture's own
// alpha. The texture belongs to the item.
template <typename G>
class MapPolygonTexturedNode : public AbstractMapGeometryNode<G, true, MapTextureMaterial> {
 public:
  MapPolygonTexturedNode()
      : AbstractMapGeometryNode<G, true, MapTextureMaterial>(
            QSGGeometry::defaultAttributes_TexturedPoint2D()) {
    auto* material = new MapPolygonTextureMaterial;
    material->setHorizontalWrapMode(QSGTexture::Repeat);
    material->setVerticalWrapMode(QSGTexture::Repeat);
    this->installMaterial(material);
  }

  void setVisible(bool visible) { m_visible = visible; }
  void setFillColor(const QColor& color) {
    m_fillColor = color;
    m_fillColor.setAlphaF(1.0);
  }
  void setTexture(QSGTexture* texture) { m_texture = texture; }

  // An empty (0 × 0) texture, from an unreadable file, draws nothing.
  bool additionalBlockCondition() const override {
    return m_fillColor == QColor(Qt::transparent) || !m_visible || m_texture == nullptr ||
           m_texture->textureSize().isEmpty();
  }

  void updateMaterial() override {
    auto* material = static_cast<MapPolygonTextureMaterial*>(this->m_material);
    bool changed = false;
    if (material->texture() != m_texture) {
      material->setTexture(m_texture);
      changed = true;
    }
    if (material->color() != m_fillColor) {
      material->setColor(m_fillColor);
      changed = true;
    }
    if (!changed) return;
    this->setMaterial(material);
    this->markDirty(QSGNode::DirtyMaterial);
  }

 private:
  bool m_visible = false;
  QColor m_fillColor;
  QSGTexture* m_texture = nullptr;
};

}  // namespace mapwidgets
