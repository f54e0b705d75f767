#pragma once

// Statistics of an image layer (or of an annotation on it) computed on Qt's
// global thread pool, for QML and the exports.
//
// Every member is called on the thread that owns the object (the main
// thread); only the calculation functor runs on a pool thread. The functor
// works on copies of what it reads of the items, taken when it is built, and
// shares nothing with the object but its job's cancel, so a deleted object
// neither waits for its computations nor is reached by them: they end on
// their own (stopped where they can be) and their results are dropped.
// A computation that throws gives an all-invalid result (logged at ERROR).
//
// Only the result of the computation requested last, and not cancelled, is
// stored; once stored it stays (the object never computes again). A
// cancelled computation leaves the object as if nothing had been requested.

#include <cstdint>
#include <functional>
#include <memory>

#include <QObject>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/statistics/Measurement.h"
#include "domain/core/services/job/BackgroundJob.h"

class ImageLayerItem;

class AbstractAsyncStatistics : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

 public:
  // A computation; `keepRunning` answers false once it is cancelled, and
  // the computation passes it on to the measuring functions.
  using Calculation =
      std::function<application::Measurement(const std::function<bool(float)>& keepRunning)>;

  enum PixelMode : std::int32_t {
    ALL_PIXELS = 0,      // every valid pixel
    VISIBLE_PIXELS = 1,  // the valid pixels within the colour map's user range
  };

  // The layer is not owned and must outlive the object.
  AbstractAsyncStatistics(const ImageLayerItem& layer, QObject* parent, PixelMode pixelMode);
  // Cancels the computation, which finishes detached.
  ~AbstractAsyncStatistics() override;

  // Starts the computation unless one is requested or a result is ready.
  Q_INVOKABLE void requestStatistics();
  bool statisticsRequested() const { return m_requested; }
  // When requested: asks the computation to stop and drops its result, so
  // that the object is not ready and a later request computes anew.
  void cancelRequestStatistics();
  // When requested: blocks until the computation has finished and stores its
  // result; otherwise returns at once.
  void waitOnFinished();
  // When not ready: stores the record, sets ready and emits readyChanged().
  void storeResultAndSignalReadyness(const application::Measurement& measurement);

  bool ready() const { return m_ready; }
  const application::Measurement& measurement() const { return m_measurement; }
  PixelMode pixelMode() const { return m_pixelMode; }

  // LENGTH for a DSM layer (the figures are heights), NONE otherwise.
  Q_INVOKABLE application::LegendType legendType() const;
  // A stored value, or a quiet NaN when it is invalid or not ready.
  Q_INVOKABLE bool meanValid() const { return m_measurement.meanValid; }
  Q_INVOKABLE double mean() const;
  Q_INVOKABLE bool stddevValid() const { return m_measurement.stddevValid; }
  Q_INVOKABLE double stddev() const;
  Q_INVOKABLE bool areaValid() const { return m_measurement.areaValid; }
  Q_INVOKABLE double area() const;

 signals:
  void readyChanged();

 protected:
  // The work that the pool thread runs; it must hold what it reads by value.
  virtual Calculation makeCalculationFunctor() = 0;

  const ImageLayerItem& layer() const { return m_layer; }

 private:
  void onComputationFinished(std::uint64_t computation,
                             const application::Measurement& measurement);

  const ImageLayerItem& m_layer;
  const PixelMode m_pixelMode;
  bool m_requested = false;
  bool m_ready = false;
  application::Measurement m_measurement;
  // The computation whose result may be stored; a cancel moves it on too.
  std::uint64_t m_computation = 0;
  // Dropped, or cancelled, with the computation's result: one that was
  // cancelled stays stopped even when a new one is requested before it has
  // looked.
  jobs::JobHandle m_job;
  // Filled by the computation: waitOnFinished() reads it before the job
  // delivers.
  std::shared_ptr<application::Measurement> m_result;
};
