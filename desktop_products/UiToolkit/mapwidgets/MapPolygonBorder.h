#pragma once

// Polygon borders: antialiased bands of constant pixel width with mitred
// joins and an optional highlight stripe, extruded on the GPU. Each ring
// point is stored eight times with its neighbours; the vertex shader turns
// the eight copies into the join quad at the point and the line quad to the
// next point, in screen pixels, so the band keeps its width at every zoom and
// a pan or zoom rewrites no buffer.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVector>

#include <cstdint>
#include <vector>

#include "UiToolkit/mapwidgets/MapGeometryNodes.h"
#include "UiToolkit/mapwidgets/RenderGeometry.h"

namespace mapwidgets {

// The points of one ring, each held eight times (one copy per vertex of the
// point's mesh slice).
class BorderVertices {
 public:
  // 8 × the ring's points, the closing point (fuzzily equal to the first)
  // not counted.
  static std::uint32_t optimalSize(const std::vector<QPointF>& path);
  // Prepares for path: push_back then takes optimalSize(path) / 8 points and
  // ignores the rest, which drops the closing point of a closed ring.
  void reserve(const std::vector<QPointF>& path);
  void push_back(const QPointF& point);
  void clear() { m_copies.clear(); }
  int size() const { return m_copies.size(); }
  const QPointF& operator[](int i) const { return m_copies[i]; }
  bool isClockwiseWindingOrder() const;

 private:
  QVector<QPointF> m_copies;
  int m_pointCapacity = 0;
};

class MapPolygonBorderGeometry : public AbstractRenderGeometry<shader::MapPolygonBorderVertex2D> {
 public:
  BorderVertices& vertices() { return m_vertices; }
  const BorderVertices& vertices() const { return m_vertices; }
  void setIsHole(bool isHole) { m_isHole = isHole; }
  bool isHole() const { return m_isHole; }
  bool isClockwiseWindingOrder() const { return m_isClockwiseWindingOrder; }
  void updateIsClockwiseWindingOrder();
  // Two triangles of the join quad and two of the line quad per point.
  void updateIndices();

  void clear() override;
  void clearVertices() override { m_vertices.clear(); }
  void clearIndices() override { m_indices.clear(); }
  bool isEmpty() const override { return m_indices.empty(); }
  std::uint64_t numberOfIndices() const override { return m_indices.size(); }
  std::uint64_t numberOfVertices() const override {
    return static_cast<std::uint64_t>(m_vertices.size());
  }
  std::pair<std::uint64_t, std::uint64_t> fillWithIndicesAndVertices(
      std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
      std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) override;
  // Outer rings are emitted clockwise and holes counter-clockwise, so the
  // polygon's outside lies on the same side of every ring's direction.
  std::uint64_t fillWithVertices(Vertex* vertexData, std::uint64_t vertexCount,
                                 std::uint64_t vertexOffset) override;

 private:
  std::vector<std::uint32_t> m_indices;
  BorderVertices m_vertices;
  bool m_isHole = true;
  bool m_isClockwiseWindingOrder = true;
};

// The borders of one polygon: entry 0 the outer ring, entry i + 1 hole i.
// Every entry holds a multiple of 8 vertices, so each starts at a vertex
// offset divisible by 8, which the shader relies on.
class MapPolygonBordersGeometry : public AbstractRenderGeometry<shader::MapPolygonBorderVertex2D> {
 public:
  void initialize(std::size_t count);
  BorderVertices& outerBorderVertices() { return outerBorderGeometry().vertices(); }
  MapPolygonBorderGeometry& outerBorderGeometry();
  BorderVertices& holeBorderVertices(std::size_t i) { return m_borders[i + 1].vertices(); }
  MapPolygonBorderGeometry& holeBorderGeometry(std::size_t i) { return m_borders[i + 1]; }
  std::size_t size() const { return m_borders.size(); }
  void updateIndices();
  void updateIsClockwiseWindingOrders();

  void clear() override;
  void clearVertices() override;
  void clearIndices() override;
  bool isEmpty() const override { return m_borders.empty(); }
  std::uint64_t numberOfIndices() const override;
  std::uint64_t numberOfVertices() const override;
  std::pair<std::uint64_t, std::uint64_t> fillWithIndicesAndVertices(
      std::uint32_t* indexData, std::uint64_t indexCount, Vertex* vertexData,
      std::uint64_t vertexCount, std::uint64_t indexOffset, std::uint64_t vertexOffset) override;
  std::uint64_t fillWithVertices(Vertex* vertexData, std::uint64_t vertexCount,
                                 std::uint64_t vertexOffset) override;

 private:
  std::vector<MapPolygonBorderGeometry> m_borders;
};

class MapPolygonBorderMaterial : public MapMaterial {
 public:
  MapPolygonBorderMaterial() { setFlag(Blending); }
  QSGMaterialType* type() const override;
  QSGMaterialShader* createShader() const override;

  QColor color() const { return m_color; }
  void setColor(const QColor& color) { m_color = color; }
  QColor highlightColor() const { return m_highlightColor; }
  void setHighlightColor(const QColor& color) { m_highlightColor = color; }
  double width() const { return m_width; }
  void setWidth(double width) { m_width = width; }
  int highlightWidth() const { return static_cast<int>(m_highlightWidth); }
  void setHighlightWidth(int width) { m_highlightWidth = width; }
  double antialiasRadius() const { return m_antialiasRadius; }
  void setAntialiasRadius(double radius) { m_antialiasRadius = radius; }
  bool highlightEnabled() const { return m_highlightEnabled; }
  void setHighlightEnabled(bool enabled) { m_highlightEnabled = enabled; }
  bool showInnerHighlight() const { return m_showInnerHighlight; }
  void setShowInnerHighlight(bool show) { m_showInnerHighlight = show; }

 private:
  QColor m_color;
  QColor m_highlightColor{QStringLiteral("white")};
  double m_width = 2.0;           // pixels
  double m_highlightWidth = 2.0;  // extra half width on a highlighted side, pixels
  double m_antialiasRadius = 1.0;
  bool m_highlightEnabled = true;
  bool m_showInnerHighlight = false;
};

// The border style that QML sets (grouped property "MapBorderProperties").
class MapBorderProperties : public QObject {
  Q_OBJECT
  Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                 highlightColorChanged)
  Q_PROPERTY(bool highlightEnabled READ highlightEnabled WRITE setHighlightEnabled NOTIFY
                 highlightEnabledChanged)

 public:
  explicit MapBorderProperties(QObject* parent = nullptr) : QObject(parent) {}

  double width() const { return m_width; }
  void setWidth(double width);
  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  QColor highlightColor() const { return m_highlightColor; }
  void setHighlightColor(const QColor& color);
  bool highlightEnabled() const { return m_highlightEnabled; }
  void setHighlightEnabled(bool enabled);

 signals:
  void widthChanged();
  void colorChanged();
  void highlightColorChanged();
  void highlightEnabledChanged();

 private:
  double m_width = 2.0;
  QColor m_color = Qt::black;
  QColor m_highlightColor = Qt::white;
  bool m_highlightEnabled = false;
};

class MapPolygonBorderNode
    : public AbstractMapGeometryNode<MapPolygonBordersGeometry, false, MapMaterial> {
 public:
  MapPolygonBorderNode();
  // Read at the next updateMaterial; not owned.
  void setBorderProperties(const MapBorderProperties* properties) { m_properties = properties; }
  void setShowInnerHighlight(bool show) { m_showInnerHighlight = show; }
  bool additionalBlockCondition() const override { return false; }
  void updateMaterial() override;
  MapPolygonBorderMaterial* material() const {
    return static_cast<MapPolygonBorderMaterial*>(m_material);
  }

 private:
  const MapBorderProperties* m_properties = nullptr;
  bool m_showInnerHighlight = false;
};

class MapPolygonBorderShader : public MapMaterialShader {
 public:
  MapPolygonBorderShader();
  const char* const* attributeNames() const override;
  void initialize() override;
  void updateState(const RenderState& state, QSGMaterial* newMaterial,
                   QSGMaterial* oldMaterial) override;

 private:
  int m_viewportSizeLocation = -1;
  int m_lineWidthLocation = -1;
  int m_colorLocation = -1;
  int m_highlightColorLocation = -1;
  int m_highlightEnabledLocation = -1;
  int m_highlightWidthLocation = -1;
  int m_antialiasRadiusLocation = -1;
  int m_showInnerHighlightLocation = -1;
};

}  // namespace mapwidgets
