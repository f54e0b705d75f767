/*
 * Draws geographic polygons through the scene graph, with a separate node and border for the
 * editable one and a dashed frame. Setters store a value and emit; the constructor connects those
 * signals either to updateRenderGeometry, which feeds the container and asks for a polish, or to a
 * change flag and update(). updatePolish recomputes the container, then updatePaintNode refreshes
 * the nodes whose flags are set and clears the flags. Textures are created during painting and
 * given back through a render job.
 */
#include "UiToolkit/mapwidgets/ComplexMapPolygonItem.h"

#include <QImage>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGTexture>
#include <QSGTransformNode>
#include <QTransform>

#include "UiToolkit/mapwidgets/MapPolygonNode.h"

namespace mapwidgets {

namespace {
// Deletes textures on the render thread, where their window's context lives.
// The deletion is in the destructor: a window that goes drops the jobs it has
// not run yet, deleting them unrun, and the textures must go with them.
class TextureCleanup : public QRunnable {
 public:
  TextureCleanup(QSGTexture* fill, QSGTexture* hole) : m_fill(fill), m_hole(hole) {}
  ~TextureCleanup() override {
    delete m_fill;
    delete m_hole;
  }
  // The window deletes a job after running it, so the destructor does the work in that case too.
  void run() override {}

 private:
  QSGTexture* m_fill;
  QSGTexture* m_hole;
};
}  // namespace

ComplexMapPolygonItem::ComplexMapPolygonItem(QQuickItem* parent)
    : QQuickItem(parent),
      m_border(new MapBorderProperties(this)),
      m_editableBorder(new MapBorderProperties(this)),
      m_boundingBox(new DashedBoundingBoxProperties(this)) {
  // Without this flag Qt Quick never calls updatePaintNode.
  setFlag(ItemHasContents, true);
  // Keeps the item centred on its parent's origin whatever its size: a width of 200 gives x =
  // -100.
  connect(this, &QQuickItem::widthChanged, this, [this] {
    setX(-width() / 2);
    onSizeChanged();
  });
  connect(this, &QQuickItem::heightChanged, this, [this] {
    setY(-height() / 2);
    onSizeChanged();
  });
  // These four are the inputs of the geometry, so each leads to a new polish. The appearance
  // signals below only need the nodes updated.
  for (auto signal :
       {&ComplexMapPolygonItem::geoPolygonsChanged, &ComplexMapPolygonItem::originChanged,
        &ComplexMapPolygonItem::zoomLevelChanged, &ComplexMapPolygonItem::visibleRegionChanged}) {
    connect(this, signal, this, &ComplexMapPolygonItem::updateRenderGeometry);
  }
  for (auto signal :
       {&ComplexMapPolygonItem::colorChanged, &ComplexMapPolygonItem::filledChanged,
        &ComplexMapPolygonItem::fillTypeChanged, &ComplexMapPolygonItem::holeTypeChanged,
        &ComplexMapPolygonItem::fillTexturePathChanged,
        &ComplexMapPolygonItem::holeTexturePathChanged}) {
    connect(this, signal, this, &ComplexMapPolygonItem::markAppearanceChanged);
  }
  // The two borders have separate flags because they belong to different nodes: a new colour on
  // one leaves the other's node alone.
  auto onBorder = [this] {
    m_borderChanged = true;
    update();
  };
  auto onEditableBorder = [this] {
    m_editableBorderChanged = true;
    update();
  };
  auto onBoundingBox = [this] {
    m_boundingBoxChanged = true;
    update();
  };
  connect(m_border, &MapBorderProperties::widthChanged, this, onBorder);
  connect(m_border, &MapBorderProperties::colorChanged, this, onBorder);
  connect(m_border, &MapBorderProperties::highlightColorChanged, this, onBorder);
  connect(m_border, &MapBorderProperties::highlightEnabledChanged, this, onBorder);
  connect(m_editableBorder, &MapBorderProperties::widthChanged, this, onEditableBorder);
  connect(m_editableBorder, &MapBorderProperties::colorChanged, this, onEditableBorder);
  connect(m_editableBorder, &MapBorderProperties::highlightColorChanged, this, onEditableBorder);
  connect(m_editableBorder, &MapBorderProperties::highlightEnabledChanged, this, onEditableBorder);
  connect(m_boundingBox, &DashedBoundingBoxProperties::colorChanged, this, onBoundingBox);
  connect(m_boundingBox, &DashedBoundingBoxProperties::dashSizeChanged, this, onBoundingBox);
  connect(m_boundingBox, &DashedBoundingBoxProperties::gapSizeChanged, this, onBoundingBox);
  connect(m_boundingBox, &DashedBoundingBoxProperties::widthChanged, this, onBoundingBox);
  connect(m_boundingBox, &DashedBoundingBoxProperties::visibleChanged, this, onBoundingBox);
  connect(&m_container, &MapPolygonGeometryContainer::geometryUpdated, this, [this] {
    m_geometryUpdated = true;
    update();
  });
}

ComplexMapPolygonItem::~ComplexMapPolygonItem() {
  m_container.clear();
  // Called in the destructor body, while the QQuickItem part still exists and window() can be
  // asked.
  releaseTextures();
}

void ComplexMapPolygonItem::markAppearanceChanged() {
  m_appearanceChanged = true;
  update();
}

void ComplexMapPolygonItem::updateScreenPositionMatrix() {
  QTransform transform;
  // Moves the origin of the node coordinates to the middle of the item: at 200 by 100, (0, 0) is
  // drawn at (100, 50).
  transform.translate(width() / 2, height() / 2);
  m_matrix = QMatrix4x4(transform);
  m_matrixChanged = true;
}

void ComplexMapPolygonItem::onSizeChanged() {
  updateScreenPositionMatrix();
  // Fractions of a pixel are cut off: a width of 100.7 becomes 100.
  m_container.setViewPortDimension(QSize(static_cast<int>(width()), static_cast<int>(height())));
  updateRenderGeometry();
}

void ComplexMapPolygonItem::updateRenderGeometry() {
  // The polygons are handed over only when they have changed; a zoom or a pan passes just the
  // other values.
  if (m_polygonsChanged) m_container.setPolygons(m_geoPolygons);
  m_container.setOrigin(m_origin);
  m_container.setZoomLevel(m_zoomLevel);
  m_container.setVisibleRegion(m_visibleRegion);
  m_polygonsChanged = false;
  // polish() has updatePolish run before the next frame is synchronized, so several changes in one
  // frame cost one recomputation. update() makes sure updatePaintNode follows.
  polish();
  update();
}

void ComplexMapPolygonItem::setGeoPolygons(const QVector<QGeoPolygon>& polygons) {
  if (polygons == m_geoPolygons) return;
  m_geoPolygons = polygons;
  // Must be set before the signal: the connected updateRenderGeometry runs inside the emit and
  // reads it.
  m_polygonsChanged = true;
  emit geoPolygonsChanged();
}

void ComplexMapPolygonItem::setOrigin(const QGeoCoordinate& origin) {
  if (origin == m_origin) return;
  m_origin = origin;
  emit originChanged();
}

void ComplexMapPolygonItem::setZoomLevel(double zoomLevel) {
  if (zoomLevel == m_zoomLevel) return;
  m_zoomLevel = zoomLevel;
  emit zoomLevelChanged();
}

void ComplexMapPolygonItem::setFilled(bool filled) {
  if (filled == m_filled) return;
  m_filled = filled;
  emit filledChanged();
}

void ComplexMapPolygonItem::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  emit colorChanged();
}

void ComplexMapPolygonItem::setFillType(VisualGeometryFillType type) {
  if (type == m_fillType) return;
  m_fillType = type;
  emit fillTypeChanged();
}

void ComplexMapPolygonItem::setHoleType(VisualGeometryFillType type) {
  if (type == m_holeType) return;
  m_holeType = type;
  emit holeTypeChanged();
}

void ComplexMapPolygonItem::setFillTexturePath(const QString& path) {
  if (path == m_fillTexturePath) return;
  m_fillTexturePath = path;
  emit fillTexturePathChanged();
}

void ComplexMapPolygonItem::setHoleTexturePath(const QString& path) {
  if (path == m_holeTexturePath) return;
  m_holeTexturePath = path;
  emit holeTexturePathChanged();
}

void ComplexMapPolygonItem::setVisibleRegion(const QGeoShape& shape) {
  // Only the bounding rectangle is kept, so another shape with the same box counts as no change.
  const QGeoRectangle box = shape.boundingGeoRectangle();
  if (box == m_visibleRegion) return;
  m_visibleRegion = box;
  emit visibleRegionChanged();
}

void ComplexMapPolygonItem::setEditableIndex(int index) {
  // The container holds the index, so the old one is read before it is replaced. No flag is needed
  // here: updatePaintNode asks the container whether the index changed.
  const int previous = m_container.editablePolygonIndex();
  m_container.setEditablePolygon(index);
  if (index != previous) emit editableIndexChanged();
  update();
}

void ComplexMapPolygonItem::setIsValid(bool valid) {
  if (valid == m_isValid) return;
  m_isValid = valid;
  emit isValidChanged();
}

// Runs on the GUI thread, so setIsValid can notify QML bindings directly. The flag then has all
// three nodes refreshed from the new geometry.
void ComplexMapPolygonItem::updatePolish() {
  m_container.update();
  setIsValid(m_container.isValid());
  m_geometryUpdated = true;
}

// Takes both members by reference and replaces them together, so madeFrom names the path the
// texture was made from. Called from updatePaintNode, where the graphics context is current and a
// texture can be deleted directly.
void ComplexMapPolygonItem::ensureTexture(QSGTexture*& texture, QString& madeFrom,
                                          const QString& path) {
  if (texture != nullptr && madeFrom == path) return;
  delete texture;
  texture = nullptr;
  madeFrom = path;
  // An empty path means no texture, and the pointer stays null.
  if (path.isEmpty()) return;
  // Kept out of the atlas: a texture inside an atlas cannot repeat.
  texture = window()->createTextureFromImage(QImage(path), {});
  texture->setHorizontalWrapMode(QSGTexture::Repeat);
  texture->setVerticalWrapMode(QSGTexture::Repeat);
}

QSGNode* ComplexMapPolygonItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  // The change flags are not cleared on this way out, so they still stand when polygons return.
  if (m_geoPolygons.isEmpty()) {
    delete oldNode;
    return nullptr;
  }
  // The old node is the one returned last time, which is always the transform node made below.
  auto* root = static_cast<QSGTransformNode*>(oldNode);
  const bool isNew = root == nullptr;
  if (isNew) {
    m_container.markDirty();
    root = new QSGTransformNode;
  }
  // A new root starts with the identity matrix and needs the current one even if the size has not
  // changed.
  if (isNew || m_matrixChanged) {
    root->setMatrix(m_matrix);
    root->markDirty(QSGNode::DirtyMatrix);
  }

  // Comes before the parameters are filled, as they copy the pointers. A changed path also sets
  // m_appearanceChanged, so both polygon nodes get the new texture in this same pass.
  ensureTexture(m_holeTexture, m_holeTextureSource, m_holeTexturePath);
  ensureTexture(m_fillTexture, m_fillTextureSource, m_fillTexturePath);

  NodeUpdateParams params;
  params.color = m_color;
  params.filled = m_filled;
  params.fillTexture = m_fillTexture;
  params.holeTexture = m_holeTexture;
  params.border = m_border;
  params.container = &m_container;

  const bool editableChanged = m_container.editableIndexChanged();
  if (root->childCount() == 0) {
    // The order is fixed: the casts below rely on it, and later children are drawn over earlier
    // ones, so the edited polygon lies above the others and the frame above both.
    root->appendChildNode(new MapMultiPolygonNode(m_fillType, m_holeType));
    root->appendChildNode(new MapPolygonNode(m_fillType, m_holeType));
    root->appendChildNode(new DashedBoundingBoxNode);
  }
  auto* others = static_cast<MapMultiPolygonNode*>(root->childAtIndex(0));
  auto* edited = static_cast<MapPolygonNode*>(root->childAtIndex(1));
  auto* frame = static_cast<DashedBoundingBoxNode*>(root->childAtIndex(2));

  // A new editable index updates both polygon nodes, since one polygon leaves the group and
  // another may join it. A border change reaches only the node with that border.
  if (m_geometryUpdated || m_appearanceChanged || m_borderChanged || editableChanged)
    others->update(params);
  if (m_geometryUpdated || m_appearanceChanged || m_editableBorderChanged || editableChanged) {
    NodeUpdateParams editedParams = params;
    editedParams.border = m_editableBorder;
    edited->update(editedParams);
  }
  if (m_geometryUpdated || m_boundingBoxChanged) {
    frame->setProperties(m_boundingBox);
    frame->refresh(m_container);
  }

  // The GUI thread is blocked during this call, so no change can slip in between reading the flags
  // and clearing them.
  m_matrixChanged = false;
  m_geometryUpdated = false;
  m_borderChanged = false;
  m_boundingBoxChanged = false;
  m_editableBorderChanged = false;
  m_appearanceChanged = false;
  m_container.resetEditableIndexState();
  return root;
}

void ComplexMapPolygonItem::releaseResources() { releaseTextures(); }

void ComplexMapPolygonItem::releaseTextures() {
  if (m_fillTexture == nullptr && m_holeTexture == nullptr) return;
  if (window() != nullptr) {
    // The job takes ownership of both textures, either of which may be null.
    window()->scheduleRenderJob(new TextureCleanup(m_fillTexture, m_holeTexture),
                                QQuickWindow::BeforeSynchronizingStage);
  } else {
    delete m_fillTexture;
    delete m_holeTexture;
  }
  // The textures now belong to someone else or are gone. Null pointers keep a second call, such as
  // the destructor's after releaseResources, from deleting them again, and make ensureTexture
  // create new ones if the item is painted again.
  m_fillTexture = nullptr;
  m_holeTexture = nullptr;
  m_fillTextureSource.clear();
  m_holeTextureSource.clear();
}

}  // namespace mapwidgets
