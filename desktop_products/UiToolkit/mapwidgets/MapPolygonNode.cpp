/*
 * Builds the scene-graph subtrees that draw an item's polygons, one for the polygon under edit and
 * one that goes over the whole list. The constructors fix which fill and hole children exist; each
 * update() then either blocks the subtree or passes the current settings to the children and lets
 * them refresh from the container. The container is only read here, so its edit-index flag stays
 * set for the next node to see.
 */
#include "UiToolkit/mapwidgets/MapPolygonNode.h"

#include "UiToolkit/mapwidgets/MapNodeRefresh.h"

namespace mapwidgets {

// Appended children belong to this node and are deleted with it. Append order is paint order, so
// borders lie over fills. A fill type other than the two tested gets no child, which
// updateFillingNodes() allows for with its null tests.
MapPolygonNode::MapPolygonNode(FillType fillType, FillType holeType)
    : m_fillType(fillType), m_holeType(holeType) {
  if (fillType == FillType::TEXTURED) {
    m_texturedFillNode = new MapPolygonTexturedNode<MapPolygonFillingGeometry>;
    appendChildNode(m_texturedFillNode);
  } else if (fillType == FillType::COLORED) {
    m_coloredFillNode = new MapPolygonColoredNode<MapPolygonFillingGeometry>;
    appendChildNode(m_coloredFillNode);
  }
  if (holeType == FillType::TEXTURED) {
    m_texturedHoleNode = new MapPolygonTexturedNode<MapPolygonHolesFillingGeometry>;
    appendChildNode(m_texturedHoleNode);
  } else if (holeType == FillType::COLORED) {
    m_coloredHoleNode = new MapPolygonColoredNode<MapPolygonHolesFillingGeometry>;
    appendChildNode(m_coloredHoleNode);
  }
  m_borderNode = new MapPolygonBorderNode;
  appendChildNode(m_borderNode);
}

void MapPolygonNode::update(const Params& params) {
  const MapPolygonGeometryContainer& container = *params.container;
  if (!container.isVisible() || !container.editableIsSet()) {
    setSubtreeBlocked(true, this);
    return;
  }
  setSubtreeBlocked(false, this);
  m_borderNode->setBorderProperties(params.border);
  m_borderNode->setShowInnerHighlight(!params.filled);
  m_borderNode->setEditableIndexChanged(container.editableIndexChanged());
  m_borderNode->updateFromContainer<FilterTypes::EditablePolygon>(container);
  updateFillingNodes<FilterTypes::EditablePolygon>(params);
}

// The body lives in this source file, so other source files cannot instantiate it from the header.
template <FilterTypes F>
void MapPolygonNode::updateFillingNodes(const Params& params) {
  const MapPolygonGeometryContainer& container = *params.container;
  // A texture keeps its own colours and takes only the opacity: a colour with alpha 0.4 gives
  // white at 0.4.
  QColor tint(Qt::white);
  tint.setAlphaF(params.color.alphaF());
  const bool editableChanged = container.editableIndexChanged();
  if (m_texturedFillNode != nullptr) {
    m_texturedFillNode->setFillColor(tint);
    m_texturedFillNode->setVisible(params.filled);
    m_texturedFillNode->setTexture(params.fillTexture);
    m_texturedFillNode->setEditableIndexChanged(editableChanged);
    m_texturedFillNode->updateFromContainer<F>(container);
  } else if (m_coloredFillNode != nullptr) {
    m_coloredFillNode->setFillColor(params.color);
    m_coloredFillNode->setVisible(params.filled);
    m_coloredFillNode->setEditableIndexChanged(editableChanged);
    m_coloredFillNode->updateFromContainer<F>(container);
  }
  if (m_texturedHoleNode != nullptr) {
    m_texturedHoleNode->setFillColor(tint);
    // The reverse of the fill's visibility: a filled item hides its hole fills, an unfilled one
    // shows only them.
    m_texturedHoleNode->setVisible(!params.filled);
    m_texturedHoleNode->setTexture(params.holeTexture);
    m_texturedHoleNode->setEditableIndexChanged(editableChanged);
    m_texturedHoleNode->updateFromContainer<F>(container);
  } else if (m_coloredHoleNode != nullptr) {
    m_coloredHoleNode->setFillColor(params.color);
    m_coloredHoleNode->setVisible(!params.filled);
    m_coloredHoleNode->setEditableIndexChanged(editableChanged);
    m_coloredHoleNode->updateFromContainer<F>(container);
  }
}

MapMultiPolygonNode::MapMultiPolygonNode(FillType fillType, FillType holeType)
    : MapPolygonNode(fillType, holeType), m_holedBorderNode(new MapPolygonBorderNode) {
  appendChildNode(m_holedBorderNode);
}

void MapMultiPolygonNode::update(const Params& params) {
  const MapPolygonGeometryContainer& container = *params.container;
  // A single polygon under edit is left to MapPolygonNode. With three polygons and one under edit,
  // this subtree stays active.
  if (!container.isVisible() || (container.editableIsSet() && container.size() == 1)) {
    setSubtreeBlocked(true, this);
    return;
  }
  setSubtreeBlocked(false, this);
  updateFillingNodes<FilterTypes::AllPolygons>(params);
  const bool editableChanged = container.editableIndexChanged();
  m_borderNode->setBorderProperties(params.border);
  m_borderNode->setShowInnerHighlight(!params.filled);
  m_borderNode->setEditableIndexChanged(editableChanged);
  m_borderNode->updateFromContainer<FilterTypes::WithoutHoles>(container);
  // The highlight is set per node, hence two border nodes: polygons with holes go without it.
  // WithHoles and WithoutHoles are opposites, so a polygon matches just one of them.
  m_holedBorderNode->setBorderProperties(params.border);
  m_holedBorderNode->setShowInnerHighlight(false);
  m_holedBorderNode->setEditableIndexChanged(editableChanged);
  m_holedBorderNode->updateFromContainer<FilterTypes::WithHoles>(container);
}

}  // namespace mapwidgets
