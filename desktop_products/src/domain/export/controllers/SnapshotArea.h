#pragma once

// The frame of a map snapshot on the left map view: its pixel rectangle,
// set by the snapshot controller, and the map coordinates under its
// top-left and bottom-right pixels, written back by the map overlay after
// each change of the rectangle. Every setter signals only a change; both
// corners share coordinatesChanged. GUI thread only.

#include <QGeoCoordinate>
#include <QObject>
#include <QPoint>
#include <QSize>

namespace application::exports {

class SnapshotArea : public QObject {
  Q_OBJECT
  Q_PROPERTY(QPoint originInPixels READ originInPixels WRITE setOriginInPixels NOTIFY
                 originInPixelsChanged)
  Q_PROPERTY(
      QSize sizeInPixels READ sizeInPixels WRITE setSizeInPixels NOTIFY sizeInPixelsChanged)
  Q_PROPERTY(QGeoCoordinate topLeftCorner READ topLeftCorner WRITE setTopLeftCorner NOTIFY
                 coordinatesChanged)
  Q_PROPERTY(QGeoCoordinate bottomRightCorner READ bottomRightCorner WRITE
                 setBottomRightCorner NOTIFY coordinatesChanged)

 public:
  explicit SnapshotArea(QObject* parent = nullptr);

  QPoint originInPixels() const { return m_originInPixels; }
  QSize sizeInPixels() const { return m_sizeInPixels; }
  QGeoCoordinate topLeftCorner() const { return m_topLeftCorner; }
  QGeoCoordinate bottomRightCorner() const { return m_bottomRightCorner; }

  void setOriginInPixels(const QPoint& origin);
  void setSizeInPixels(const QSize& size);
  void setTopLeftCorner(const QGeoCoordinate& corner);
  void setBottomRightCorner(const QGeoCoordinate& corner);

 signals:
  void originInPixelsChanged();
  void sizeInPixelsChanged();
  void coordinatesChanged();

 private:
  QPoint m_originInPixels;
  QSize m_sizeInPixels{0, 0};
  QGeoCoordinate m_topLeftCorner;
  QGeoCoordinate m_bottomRightCorner;
};

}  // namespace application::exports
