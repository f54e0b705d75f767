/*
 * Keeps the frame's rectangle and corners; each setter compares, stores, then emits, so a slot
 * reading the area back already sees the new value, and writing that same value again ends the
 * round instead of signalling forever.
 */
#include "domain/export/controllers/SnapshotArea.h"

namespace application::exports {

namespace {

// QGeoCoordinate's == compares invalid coordinates as different from each
// other; two invalid corners are the same corner here.
bool sameCorner(const QGeoCoordinate& a, const QGeoCoordinate& b) {
  // With one corner invalid the two validities differ and the corners count as different; only two
  // valid corners get as far as the coordinate comparison.
  if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
  return a == b;
}

}  // namespace

SnapshotArea::SnapshotArea(QObject* parent) : QObject(parent) {}

void SnapshotArea::setOriginInPixels(const QPoint& origin) {
  if (origin == m_originInPixels) return;
  m_originInPixels = origin;
  emit originInPixelsChanged();
}

void SnapshotArea::setSizeInPixels(const QSize& size) {
  if (size == m_sizeInPixels) return;
  m_sizeInPixels = size;
  emit sizeInPixelsChanged();
}

void SnapshotArea::setTopLeftCorner(const QGeoCoordinate& corner) {
  if (sameCorner(corner, m_topLeftCorner)) return;
  m_topLeftCorner = corner;
  emit coordinatesChanged();
}

void SnapshotArea::setBottomRightCorner(const QGeoCoordinate& corner) {
  if (sameCorner(corner, m_bottomRightCorner)) return;
  m_bottomRightCorner = corner;
  emit coordinatesChanged();
}

}  // namespace application::exports
