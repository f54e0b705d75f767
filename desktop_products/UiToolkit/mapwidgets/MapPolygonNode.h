#pragma once

// The two polygon subtrees of the map polygon item: MapPolygonNode draws the
// polygon under edit (with the editable border style, on top), and
// MapMultiPolygonNode every other polygon. Children draw in the order fill,
// hole fill, borders. Render thread, while the GUI thread is blocked.

#include <QSGNode>

#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"
#include "UiToolkit/mapwidgets/MapGeometryNodes.h"
#include "UiToolkit/mapwidgets/MapPolygonBorder.h"

namespace mapwidgets {

class MapPolygonNode : public QSGNode, protected MapNodeBlockifier {
 public:
  using FillType = ComplexMapPolygonItem::VisualGeometryFillType;
  using Params = ComplexMapPolygonItem::NodeUpdateParams;

  // The node kinds are fixed here: later fill type changes do not rebuild.
  MapPolygonNode(FillType fillType, FillType holeType);
  bool isSubtreeBlocked() const override { return subtreeBlocked(); }
  void preprocess() override {}
  virtual void update(const Params& params);

 protected:
  template <FilterTypes F>
  void updateFillingNodes(const Params& params);

  MapPolygonTexturedNode<MapPolygonFillingGeometry>* m_texturedFillNode = nullptr;
  MapPolygonColoredNode<MapPolygonFillingGeometry>* m_coloredFillNode = nullptr;
  MapPolygonTexturedNode<MapPolygonHolesFillingGeometry>* m_texturedHoleNode = nullptr;
  MapPolygonColoredNode<MapPolygonHolesFillingGeometry>* m_coloredHoleNode = nullptr;
  MapPolygonBorderNode* m_borderNode = nullptr;
  FillType m_fillType;
  FillType m_holeType;
};

// Borders of polygons without holes in the first border node, with holes in
// a second one.
class MapMultiPolygonNode : public MapPolygonNode {
 public:
  MapMultiPolygonNode(FillType fillType, FillType holeType);
  void update(const Params& params) override;

 private:
  MapPolygonBorderNode* m_holedBorderNode = nullptr;
};

}  // namespace mapwidgets
