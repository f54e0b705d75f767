#pragma once

// Tells the export and sharing panels, before anything is written, about how
// many bytes an export of a raster layer or a map snapshot will take. The
// only costly figure, a layer's RGB compression ratio (a small preview
// encoded as JPEG at quality 80 over its uncompressed size), is computed once
// per layer in the background; the estimates themselves are arithmetic on
// the layer's metadata.
//
// Usage: monitor the layers concerned, wait for isReadyChanged() with
// isReady() true, then ask for estimates. A layer holds readiness back until
// its ratio is known or its computation failed, also while its raster still
// waits for overviews; a failed layer counts at its size in memory.
//
// Threads: everything but the preview's reading and encoding runs on the
// owner's thread. A computation is a background job handed the raster's path
// and kind there; its outcome comes back to the estimator's thread. The
// destructor cancels the computations running and waits for them, so that no
// raster is still read once the estimator is gone; they store nothing.

#include <QGeoRectangle>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVector>

#include <map>
#include <optional>

#include "domain/core/services/job/BackgroundJob.h"

class AbstractLayerItem;
class AbstractProject;

class FileSizeEstimator : public QObject {
  Q_OBJECT

 public:
  explicit FileSizeEstimator(AbstractProject* project, QObject* parent = nullptr);
  ~FileSizeEstimator() override;

  // Replaces the monitored layers (null items, layers without image and
  // layers whose raster is not loaded are left out), starts the missing
  // computations, once a raster has overviews or has reported a change of
  // them, and runs the readiness step.
  void monitor(QVector<AbstractLayerItem*> layers);
  // Recomputes readiness and emits isReadyChanged(), changed or not.
  void examineReadiness();
  bool isReady() const { return m_ready; }
  // Starts the ratio computation of one layer, again if it ran before.
  void calculateRGBSize(AbstractLayerItem* layer);

  // Bytes of exporting the layer: its data file as it is (`rgb` false) or a
  // colour rendering of it (its size in memory times its ratio; 0 before the
  // ratio is known), a third more with embedded overviews, divided by the
  // square of the linear reduction `scale`.
  float estimate(const QUuid& layerId, double scale, bool rgb, bool withOverviews) const;
  // Bytes of a snapshot of `area` of `megapixels` (pixels / 2^20) showing the
  // layer: its bytes per pixel times the pixels, for the part of its
  // footprint in view (0 when the view misses it), times its ratio for JPEG
  // (0 before it is known), half as much again with the basemap.
  float estimateSnapshotSize(const QGeoRectangle& area, const QUuid& layerId, double megapixels,
                             bool includeBasemap, bool jpeg) const;

 signals:
  void isReadyChanged();

 private:
  // The outcome of one computation: the ratio, or none when it failed.
  void storeOutcome(const QUuid& layerId, std::optional<double> ratio);
  // The ratio to use for the layer: the computed one, 1 for a failed one.
  std::optional<double> ratioOf(const QUuid& layerId) const;
  double layerSizeInMemory(const QUuid& layerId, double megapixels) const;
  void waitForOverviews(AbstractLayerItem* layer);

  QPointer<AbstractProject> m_project;
  QVector<QUuid> m_monitoredLayers;  // in order of arrival
  QHash<QUuid, double> m_rgbRatios;
  QSet<QUuid> m_failedLayers;
  QHash<QUuid, QMetaObject::Connection> m_overviewWaits;
  // The computations running, by number of start, until their outcome is stored.
  std::map<quint64, jobs::JobHandle> m_computations;
  quint64 m_started = 0;
  bool m_ready = false;
};
