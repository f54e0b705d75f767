#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"

#include <exception>
#include <limits>

#include "Common/utils/Log.h"
#include "domain/core/helpers/statistics/MeasureFunctions.h"

using quarn::log::LogLevel;

namespace {

double valueOrNaN(bool valid, double value) {
  return valid ? value : std::numeric_limits<double>::quiet_NaN();
}

// The pool thread's work: a computation that throws gives an all-invalid
// result, told in the log as this object's.
application::Measurement runGuarded(const AbstractAsyncStatistics::Calculation& calculation,
                                    jobs::JobFeedback& feedback) {
  try {
    return calculation(feedback.progressCallback());
  } catch (const std::exception& error) {
    QUARN_LOG(LogLevel::ERROR) << "AbstractAsyncStatistics: computation failed: " << error.what();
  } catch (...) {
    QUARN_LOG(LogLevel::ERROR) << "AbstractAsyncStatistics: computation failed";
  }
  return {};
}

}  // namespace

AbstractAsyncStatistics::AbstractAsyncStatistics(const ImageLayerItem& layer, QObject* parent,
                                                 PixelMode pixelMode)
    : QObject(parent), m_layer(layer), m_pixelMode(pixelMode) {}

// The computations hold their inputs by value; the job, cancelled, goes with
// this object without waiting.
AbstractAsyncStatistics::~AbstractAsyncStatistics() = default;

void AbstractAsyncStatistics::requestStatistics() {
  if (m_requested || m_ready) return;
  m_requested = true;
  const std::uint64_t computation = ++m_computation;

  // Shared, so that no copy of the computation is made on the pool thread.
  const auto functor = std::make_shared<const Calculation>(makeCalculationFunctor());
  const auto result = std::make_shared<application::Measurement>();
  m_result = result;
  auto work = [functor, result](jobs::JobFeedback& feedback) {
    *result = runGuarded(*functor, feedback);
  };
  auto done = [this, computation, result](jobs::JobResult<jobs::NoValue>) {
    onComputationFinished(computation, *result);
  };
  // A computation replaced here was cancelled: its result would be dropped.
  m_job = jobs::runJob(this, std::move(work), std::move(done));
}

void AbstractAsyncStatistics::cancelRequestStatistics() {
  if (!m_requested) return;
  m_job.cancel();
  m_requested = false;
  // A stopped computation's figures are partial or none: never the result.
  ++m_computation;
}

void AbstractAsyncStatistics::waitOnFinished() {
  if (!m_requested) return;
  m_job.waitForFinished();
  storeResultAndSignalReadyness(*m_result);
}

void AbstractAsyncStatistics::onComputationFinished(std::uint64_t computation,
                                                    const application::Measurement& measurement) {
  if (computation == m_computation) storeResultAndSignalReadyness(measurement);
}

void AbstractAsyncStatistics::storeResultAndSignalReadyness(
    const application::Measurement& measurement) {
  if (m_ready) return;
  m_measurement = measurement;
  m_requested = false;
  m_ready = true;
  emit readyChanged();
}

application::LegendType AbstractAsyncStatistics::legendType() const {
  return application::layerSource(m_layer).type == application::ImageLayerType::DSM
             ? application::LegendType::LENGTH
             : application::LegendType::NONE;
}

double AbstractAsyncStatistics::mean() const {
  return valueOrNaN(m_measurement.meanValid, m_measurement.mean);
}

double AbstractAsyncStatistics::stddev() const {
  return valueOrNaN(m_measurement.stddevValid, m_measurement.stddev);
}

double AbstractAsyncStatistics::area() const {
  return valueOrNaN(m_measurement.areaValid, m_measurement.area);
}
