#pragma once

// Renders a project's snapshot picture and writes it so that the picture on
// disk is always whole and always the newest one: a rendering saves into a
// temporary file beside the picture and renames it over the old one, and
// only the rendering started last may do so. An earlier rendering that is
// still running when a new one starts stops at its next step, or at the
// latest before the rename, and leaves the picture alone.
//
// Threads: every member may be called from any thread; renderings run on
// pool threads while the owner starts, removes and supersedes them on the
// main thread. One mutex orders the renames and the removal of the picture.

#include <QImage>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <mutex>

class GeoTiffImage;

class SnapshotWriter {
 public:
  using Ticket = std::uint64_t;

  enum class Outcome : std::int32_t {
    WRITTEN = 0,     // the picture was replaced
    SUPERSEDED = 1,  // a newer rendering or a removal came first; nothing written
    FAILED = 2       // reading, converting or writing failed, after an ERROR line
  };

  // The picture's larger side, in pixels.
  static constexpr int kSizePx = 512;

  // A ticket for a new rendering; every rendering holding an older ticket is
  // superseded.
  Ticket start();
  bool isCurrent(Ticket ticket) const;

  // Supersedes every rendering and deletes the picture (a missing file is no
  // error); false when a file stays.
  bool remove(const QString& filePath);

  // The rendering task: reads the raster whole within one megapixel from its
  // overviews, converts it to 8-bit RGBA (a single float band, a DSM or an
  // index map, over the raster's own value range), scales it without
  // smoothing to kSizePx on its larger side and renames it over filePath.
  // Never throws; an old picture stays on every outcome but WRITTEN.
  Outcome render(const GeoTiffImage& image, const QUuid& layerId, const QString& filePath,
                 Ticket ticket);

  // The picture of `image` as render() scales it, before any writing; a null
  // image after an ERROR line when the raster cannot be read or converted.
  static QImage renderImage(const GeoTiffImage& image, const QUuid& layerId);

 private:
  Outcome save(const QImage& picture, const QUuid& layerId, const QString& filePath, Ticket ticket);

  mutable std::mutex m_mutex;  // guards m_current and every rename or removal of the picture
  Ticket m_current = 0;
};
