/*
 * Detects features image by image, on several threads if asked, and passes each image's selected
 * features to a callback in index order. Selection stays on the calling thread because each one
 * starts from the hint left by the one before. Workers put results into per-image slots, and the
 * caller takes them in turn, waiting where one is not ready.
 */
#include "Meridane/pipeline/rigAlignment/BandFeatureChain.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <numeric>
#include <stdexcept>

#include "Common/utils/CanceledException.h"
#include "Meridane/pipeline/graphBuilding/ParallelForEach.h"

namespace quarn::pipeline {

namespace {

// What the workers leave for the chain, image by image.
struct Detections {
  // A finished slot holds a detection, an error, or neither when the image did not load.
  struct Slot {
    bool done = false;
    std::optional<features::AkazeDetection> detection;  // none: the image did not load
    std::exception_ptr error;
  };

  explicit Detections(std::size_t count) : slots(count) {}

  void put(std::size_t i, Slot slot) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      slot.done = true;
      slots[i] = std::move(slot);
    }
    changed.notify_all();
  }

  // Wakes a chain that waits for a slot no worker will fill; without it take() could block for
  // good.
  void endWorkers(std::exception_ptr error) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      workersEnded = true;
      workersError = std::move(error);
    }
    changed.notify_all();
  }

  // Waits for image i and hands its detection over; rethrows its failure.
  std::optional<features::AkazeDetection> take(std::size_t i) {
    std::unique_lock<std::mutex> lock(mutex);
    // A filled slot is used even if the workers have ended, so results finished before a stop
    // still reach the chain.
    changed.wait(lock, [&] { return slots[i].done || workersEnded; });
    if (!slots[i].done) {
      // Workers end before every image only when they could not run.
      if (workersError) std::rethrow_exception(workersError);
      throw std::logic_error("Band feature detection ended before image " + std::to_string(i));
    }
    if (slots[i].error) std::rethrow_exception(slots[i].error);
    return std::move(slots[i].detection);
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Slot> slots;
  bool workersEnded = false;
  std::exception_ptr workersError;
  // Atomic because it is set and read without holding the mutex above.
  std::atomic<bool> stop{false};
};

// An image without a detection yields no features and leaves the hint as it was for the next
// image.
std::vector<features::Feature> selectFrom(const std::optional<features::AkazeDetection>& detection,
                                          float& hint,
                                          const features::FeatureExtractionParameters& parameters) {
  std::vector<features::Feature> found;
  if (!detection) return found;
  float next = hint;
  features::selectFeaturesAkaze(*detection, image::Mask(0, 0), hint, found, next, parameters);
  hint = next;
  return found;
}

}  // namespace

void extractBandFeatureChain(std::size_t count, const BandPlaneLoader& load, float initialHint,
                             const features::FeatureExtractionParameters& parameters,
                             std::size_t threads, const BandFeaturesReady& ready) {
  parameters.check();
  float hint = initialHint;
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      std::optional<features::AkazeDetection> detection;
      if (const std::optional<image::U8Plane> plane = load(i)) {
        detection = features::detectFeaturesAkaze(*plane, parameters);
      }
      ready(i, selectFrom(detection, hint, parameters));
    }
    return;
  }

  // Declared before the future, so it is destroyed after it; the workers refer to it until they
  // end.
  Detections detections(count);
  // Runs on several threads at once, so `load` must allow concurrent calls. A failure is kept in
  // the image's slot and surfaces only when the chain reaches that image.
  const auto detect = [&](std::size_t i) {
    Detections::Slot slot;
    try {
      if (const std::optional<image::U8Plane> plane = load(i)) {
        slot.detection = features::detectFeaturesAkaze(*plane, parameters);
      }
    } catch (...) {
      slot.error = std::current_exception();
      detections.stop.store(true);
    }
    detections.put(i, std::move(slot));
  };
  // The async policy is essential: a deferred task would start only at wait(), after the loop that
  // needs its results.
  std::future<void> workers = std::async(std::launch::async, [&] {
    std::vector<std::size_t> images(count);
    std::iota(images.begin(), images.end(), std::size_t{0});
    std::exception_ptr error;
    try {
      // Items are handed out in order and those started run to their end, so when image 5 fails,
      // images 0 to 4 still fill their slots and the chain meets the error of 5 before any empty
      // slot.
      parallelForEach(
          images.begin(), images.end(), threads, [&](float) { return !detections.stop.load(); },
          detect);
    } catch (const utils::CanceledException&) {
      // Stopped by a failed image, which the chain reports when it gets there.
    } catch (...) {
      error = std::current_exception();
    }
    detections.endWorkers(error);
  });

  try {
    for (std::size_t i = 0; i < count; ++i) {
      ready(i, selectFrom(detections.take(i), hint, parameters));
    }
  } catch (...) {
    // Reached when an image failed or `ready` threw. The workers use locals of this call, so they
    // must finish before the exception leaves it.
    detections.stop.store(true);
    workers.wait();
    throw;
  }
  workers.wait();
}

}  // namespace quarn::pipeline
