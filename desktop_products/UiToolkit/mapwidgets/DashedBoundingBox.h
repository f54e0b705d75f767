#pragma once

// The dashed frame around the polygons of an item: the geographic bounding
// rectangle drawn as a frame of constant pixel width outside the rectangle,
// with dashes of constant pixel length. The CPU side supplies the four
// corners (each four times) and the rectangle's size; the vertex shader
// places the sixteen vertices of a 4 × 4 grid whose outer cells are the frame.

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QObject>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

#include "UiToolkit/mapwidgets/MapGeometryNodes.h"
#include "UiToolkit/mapwidgets/RenderGeometry.h"

namespace mapwidgets {

class MapPolygonGeometryContainer;

// Vertices 0-3 the top-left corner, 4-7 top-right, 8-11 bottom-right, 12-15
// bottom-left, in square units.
class BoundingBoxGeometry : public AbstractRenderGeometry<shader::BoundingBoxVertex2D> {
 public:
  std::vector<QPointF>& vertices() { return m_vertices; }
  std::vector<std::uint32_t>& indices() { return m_indices; }

  void clear() override;
  void clearVertices() override { m_vertices.clear(); }
  void clearIndices() override { m_indices.clear(); }
  bool isEmpty() const override { return m_indices.empty(); }
  std::uint64_t numberOfIndices() const override { return m_indices.size(); }
  std::uint64_t numberOfVertices() const override { return m_vertices.size(); }
  std::pair<std::uint64_t, std::uint64_t> fillWithIndicesAndVertices(
      std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
      std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) override;
  // Each vertex carries the rectangle's size in square units.
  std::uint64_t fillWithVertices(Vertex* vertexData, std::uint64_t vertexCount,
                                 std::uint64_t vertexOffset) override;

 protected:
  std::vector<std::uint32_t> m_indices;
  std::vector<QPointF> m_vertices;
};

class DashedBoundingBoxGeometry : public BoundingBoxGeometry {
 public:
  void setBoundingBox(const QGeoRectangle& box) { m_boundingBox = box; }
  void updateVisibility(bool visible) { m_visible = visible; }
  bool isVisible() const { return m_visible; }
  // Recomputes the corners with toPoint (coordinate to square units); the 48
  // indices are made once, so later updates only move vertices.
  void update(const std::function<QPointF(const QGeoCoordinate&)>& toPoint);
  void createIndices();

 private:
  QGeoRectangle m_boundingBox;
  bool m_visible = false;
};

class DashedBoundingBoxMaterial : public MapMaterial {
 public:
  DashedBoundingBoxMaterial() { setFlag(Blending); }
  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader() const override;

  QColor color() const { return m_color; }
  void setColor(const QColor& color) { m_color = color; }
  float dashSize() const { return m_dashSize; }
  void setDashSize(float size) { m_dashSize = size; }
  float gapSize() const { return m_gapSize; }
  void setGapSize(float size) { m_gapSize = size; }
  float width() const { return m_width; }
  void setWidth(float width) { m_width = width; }

 private:
  QColor m_color;
  float m_dashSize = 0.0f;
  float m_gapSize = 0.0f;
  float m_width = 3.0f;
};

// The frame settings that QML sets (grouped property
// "DashedBoundingBoxProperties"); sizes in pixels.
class DashedBoundingBoxProperties : public QObject {
  Q_OBJECT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(double dashSize READ dashSize WRITE setDashSize NOTIFY dashSizeChanged)
  Q_PROPERTY(double gapSize READ gapSize WRITE setGapSize NOTIFY gapSizeChanged)
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
  Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

 public:
  explicit DashedBoundingBoxProperties(QObject* parent = nullptr);

  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  double dashSize() const { return m_dashSize; }
  void setDashSize(double size);
  double gapSize() const { return m_gapSize; }
  void setGapSize(double size);
  double width() const { return m_width; }
  void setWidth(double width);
  bool visible() const { return m_visible; }
  void setVisible(bool visible);

 signals:
  void colorChanged();
  void dashSizeChanged();
  void gapSizeChanged();
  void widthChanged();
  void visibleChanged();

 private:
  QColor m_color;
  double m_dashSize = 5.2;
  double m_gapSize = 5.2;
  double m_width = 3.0;
  bool m_visible = false;
};

class DashedBoundingBoxNode
    : public AbstractMapGeometryNode<DashedBoundingBoxGeometry, false, MapMaterial> {
 public:
  DashedBoundingBoxNode();
  // Read at every refresh; not owned.
  void setProperties(const DashedBoundingBoxProperties* properties) { m_properties = properties; }
  bool additionalBlockCondition() const override;
  void updateMaterial() override;
  // Shows the container's dashed box geometry, or blocks itself.
  void refresh(const MapPolygonGeometryContainer& container);
  DashedBoundingBoxMaterial* material() const {
    return static_cast<DashedBoundingBoxMaterial*>(m_material);
  }

 private:
  const DashedBoundingBoxProperties* m_properties = nullptr;
};

class DashedBoundingBoxShader : public MapMaterialShader {
 public:
  DashedBoundingBoxShader();
  const char* const* attributeNames() const override;
  void initialize() override;
  void updateState(const RenderState& state, QSGMaterial* newMaterial,
                   QSGMaterial* oldMaterial) override;

 private:
  int m_colorLocation = -1;
  int m_dashSizeLocation = -1;
  int m_gapSizeLocation = -1;
  int m_widthLocation = -1;
};

}  // namespace mapwidgets
