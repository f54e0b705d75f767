#pragma once

// The state of the US National Grid overlay of the left map: the grid
// precision that suits the zoom, the references of the cells around the
// visible region, their corners as positions and as map pixels relative to
// the map centre, and the one highlighted cell. It follows the map through
// MapService and tells the drawing items when to redraw. The cell list is
// built for a region 1.2 times the visible one, so that pans inside it at an
// unchanged precision only move the pixel cells. Main thread; the line item
// reads the pixel cells during the scene-graph synchronisation, while the
// main thread waits.

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QObject>

#include <string>
#include <vector>

#include "Common/coordinates/LatLng.h"
#include "Common/coordinates/Usng.h"
#include "application/desktop_common/ApplicationEnums.h"

class MapService;

class UsngRenderBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(int gridPrecision READ gridPrecision NOTIFY gridPrecisionChanged)

 public:
  // Map pixels at the current zoom, relative to the map centre, x to the
  // right and y downwards.
  struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint& other) const { return x == other.x && y == other.y; }
  };
  // The corners of one cell in the order of its geographic corners: the
  // lower-left first, then the lower-right, ..., the upper-left last.
  struct UsngCellInPixel {
    std::vector<PixelPoint> corners;
  };

  // Connects to the map's signals and asks the left map for its viewport.
  // The service must outlive the backend.
  explicit UsngRenderBackend(MapService& mapService, QObject* parent = nullptr);

  // -1 until the first viewport; then 0 (grid zones) to 6 (1 m cells).
  int gridPrecision() const { return m_gridPrecision; }
  const std::vector<std::string>& usngCodes() const { return m_usngCodes; }
  const std::vector<UsngCellInPixel>& usngCellsInPixel() const { return m_usngCellsInPixel; }
  // The highlighted cell's position in usngCodes; -1 when it is not visible.
  int highlightedCodeIndex() const { return m_highlightedIndex; }

  // Makes `code` (a canonical, valid reference) the highlighted cell and
  // answers the bounding rectangle of its corners. The highlight stays set
  // and is found again whenever the cell is visible at the grid precision.
  QGeoRectangle highlightCell(const std::string& code);

  // The grid precision at a map centre latitude and zoom level.
  static int computeGridPrecision(double latitude, double zoomLevel);
  // The precision for a map resolution in metres per pixel; each bound of
  // the table belongs to the finer level.
  static int gridPrecisionForMetresPerPixel(double metresPerPixel);

 public slots:
  // Follows the map; the map position is not examined.
  void processMapVisibleRegionChanged(application::MapPosition map, const QGeoShape& visibleRegion,
                                      const QGeoCoordinate& center, double zoomLevel);

 signals:
  void gridChanged();
  void highlightedCodeChanged();
  void gridPrecisionChanged();

 private:
  void updateUsngRegionInfos();
  void findAndSetHighlightedCodeIndex();
  UsngCellInPixel usngCellToUsngCellInPixel(const std::vector<quarn::coordinates::LatLng>& cell,
                                            double zoomLevel) const;

  MapService& m_mapService;
  std::vector<std::string> m_usngCodes;
  std::vector<std::vector<quarn::coordinates::LatLng>> m_usngCells;
  std::vector<UsngCellInPixel> m_usngCellsInPixel;
  QGeoCoordinate m_mapCenter;
  QGeoRectangle m_coveredRegion;
  quarn::coordinates::UsngCache m_cache;
  int m_gridPrecision = -1;
  std::string m_highlightedCode;
  int m_highlightedIndex = -1;
};
