#pragma once

// The QtQuick item with which the map draws area annotations: geographic
// polygons with holes, filled with a colour or a repeating texture (or not at
// all), bordered by antialiased lines of constant pixel width, one of them
// possibly under edit (drawn on top with its own border, without a fill while
// it is invalid), optionally framed by a dashed rectangle. Nothing is
// projected on the CPU per frame: the shaders place square-unit vertices from
// the origin and the zoom level.
//
// Sized to the map and placed by a MapQuickItem whose coordinate is the map
// centre (anchor (0, 0), zoom level following the map); origin is set to the
// map centre too. Properties and the polish step run on the GUI thread,
// updatePaintNode on the render thread while the GUI thread is blocked.

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QString>
#include <QVector>

#include "UiToolkit/mapwidgets/DashedBoundingBox.h"
#include "UiToolkit/mapwidgets/MapPolygonBorder.h"
#include "UiToolkit/mapwidgets/MapPolygonGeometryContainer.h"

class QSGTexture;

namespace mapwidgets {

class ComplexMapPolygonItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QVector<QGeoPolygon> geoPolygons READ geoPolygons WRITE setGeoPolygons NOTIFY
                 geoPolygonsChanged REQUIRED)
  Q_PROPERTY(QGeoCoordinate origin READ origin WRITE setOrigin NOTIFY originChanged REQUIRED)
  Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged REQUIRED)
  Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged REQUIRED)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged REQUIRED)
  Q_PROPERTY(VisualGeometryFillType fillType READ fillType WRITE setFillType NOTIFY fillTypeChanged)
  Q_PROPERTY(VisualGeometryFillType holeType READ holeType WRITE setHoleType NOTIFY holeTypeChanged)
  Q_PROPERTY(QString fillTexturePath READ fillTexturePath WRITE setFillTexturePath NOTIFY
                 fillTexturePathChanged REQUIRED)
  Q_PROPERTY(QString holeTexturePath READ holeTexturePath WRITE setHoleTexturePath NOTIFY
                 holeTexturePathChanged REQUIRED)
  Q_PROPERTY(QGeoShape visibleRegion READ visibleRegion WRITE setVisibleRegion NOTIFY
                 visibleRegionChanged REQUIRED)
  Q_PROPERTY(mapwidgets::MapBorderProperties* border READ border CONSTANT)
  Q_PROPERTY(mapwidgets::MapBorderProperties* editableBorder READ editableBorder CONSTANT)
  Q_PROPERTY(mapwidgets::DashedBoundingBoxProperties* boundingBox READ boundingBox CONSTANT)
  Q_PROPERTY(int editableIndex READ editableIndex WRITE setEditableIndex NOTIFY editableIndexChanged
                 REQUIRED)
  Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)

 public:
  enum class VisualGeometryFillType { INVISIBLE = 0, COLORED = 1, TEXTURED = 2 };
  Q_ENUM(VisualGeometryFillType)
  enum class VisualGeometryAttributes {
    FILL_TYPE = 0,
    HOLE_TYPE = 1,
    FILL_TEXTURE = 2,
    HOLE_TEXTURE = 3
  };
  Q_ENUM(VisualGeometryAttributes)

  // What the item hands to its polygon nodes.
  struct NodeUpdateParams {
    QColor color;
    bool filled = true;
    QSGTexture* fillTexture = nullptr;
    QSGTexture* holeTexture = nullptr;
    MapBorderProperties* border = nullptr;
    MapPolygonGeometryContainer* container = nullptr;
  };

  explicit ComplexMapPolygonItem(QQuickItem* parent = nullptr);
  ~ComplexMapPolygonItem() override;

  QVector<QGeoPolygon> geoPolygons() const { return m_geoPolygons; }
  void setGeoPolygons(const QVector<QGeoPolygon>& polygons);
  QGeoCoordinate origin() const { return m_origin; }
  void setOrigin(const QGeoCoordinate& origin);
  double zoomLevel() const { return m_zoomLevel; }
  void setZoomLevel(double zoomLevel);
  bool filled() const { return m_filled; }
  void setFilled(bool filled);
  QColor color() const { return m_color; }
  void setColor(const QColor& color);
  VisualGeometryFillType fillType() const { return m_fillType; }
  void setFillType(VisualGeometryFillType type);
  VisualGeometryFillType holeType() const { return m_holeType; }
  void setHoleType(VisualGeometryFillType type);
  QString fillTexturePath() const { return m_fillTexturePath; }
  void setFillTexturePath(const QString& path);
  QString holeTexturePath() const { return m_holeTexturePath; }
  void setHoleTexturePath(const QString& path);
  // The bounding rectangle of the shape last set.
  QGeoShape visibleRegion() const { return m_visibleRegion; }
  void setVisibleRegion(const QGeoShape& shape);
  MapBorderProperties* border() const { return m_border; }
  MapBorderProperties* editableBorder() const { return m_editableBorder; }
  DashedBoundingBoxProperties* boundingBox() const { return m_boundingBox; }
  // -1: no polygon is under edit.
  int editableIndex() const { return m_container.editablePolygonIndex(); }
  void setEditableIndex(int index);
  bool isValid() const { return m_isValid; }
  void setIsValid(bool valid);

  const MapPolygonGeometryContainer& container() const { return m_container; }

 signals:
  void geoPolygonsChanged();
  void originChanged();
  void zoomLevelChanged();
  void filledChanged();
  void colorChanged();
  void fillTypeChanged();
  void holeTypeChanged();
  void fillTexturePathChanged();
  void holeTexturePathChanged();
  void visibleRegionChanged();
  void editableIndexChanged();
  void isValidChanged();

 protected:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
  void releaseResources() override;

 private slots:
  void updateRenderGeometry();

 private:
  void onSizeChanged();
  void updateScreenPositionMatrix();
  void markAppearanceChanged();
  // Makes the texture of path when it has none, on the render thread; an
  // unreadable file gives an empty texture, which draws nothing.
  void ensureTexture(QSGTexture*& texture, QString& madeFrom, const QString& path);
  void releaseTextures();

  MapPolygonGeometryContainer m_container;
  QVector<QGeoPolygon> m_geoPolygons;
  QGeoCoordinate m_origin;
  double m_zoomLevel = 0.0;
  bool m_filled = true;
  QColor m_color;
  VisualGeometryFillType m_fillType = VisualGeometryFillType::COLORED;
  VisualGeometryFillType m_holeType = VisualGeometryFillType::INVISIBLE;
  QString m_fillTexturePath;
  QString m_holeTexturePath;
  QGeoRectangle m_visibleRegion;
  MapBorderProperties* m_border;
  MapBorderProperties* m_editableBorder;
  DashedBoundingBoxProperties* m_boundingBox;
  bool m_isValid = false;
  QMatrix4x4 m_matrix;

  // Render thread only; the paths they were made from, to remake them when a
  // path changes.
  QSGTexture* m_fillTexture = nullptr;
  QSGTexture* m_holeTexture = nullptr;
  QString m_fillTextureSource;
  QString m_holeTextureSource;

  bool m_polygonsChanged = false;
  bool m_appearanceChanged = false;
  bool m_matrixChanged = true;
  bool m_geometryUpdated = false;
  bool m_borderChanged = false;
  bool m_boundingBoxChanged = false;
  bool m_editableBorderChanged = false;
};

}  // namespace mapwidgets

Q_DECLARE_METATYPE(mapwidgets::ComplexMapPolygonItem::VisualGeometryFillType)
