#pragma once

// The captures that sampling reads: their band images, kept across tiles by a cache sized by
// memory since neighbouring tiles read the same captures, and one capture's share of the tile being
// sampled, loaded by the first worker that needs it and let go when its last row band is sampled.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Image.h"
#include "Common/image/ImageBase.h"
#include "Meridane/geocamera/GeolocatedCamera.h"
#include "Meridane/geocamera/RigManager.h"
#include "Meridane/stitching/include/stitching/ImageProjection.h"
#include "Meridane/stitching/include/stitching/InvalidInputError.h"
#include "Meridane/stitching/include/stitching/RadiometryWrapper.h"
#include "Meridane/stitching/src/balancingBlending.h"
#include "Meridane/stitching/src/debugOutputs.h"
#include "Meridane/stitching/src/imageLoading.h"

namespace quarn::stitching {

// The kernel radius, in source pixels, that matches a mosaic pixel of `mosaicGsd` on a source
// image of `imageGsd`: at least 1, at most half the image height.
inline float samplingKernelRadius(double mosaicGsd, double imageGsd, long imageRows) {
  const auto halfHeight = static_cast<float>(imageRows / 2);
  return std::max(1.0f, std::min(halfHeight, static_cast<float>(mosaicGsd / imageGsd)));
}

// A capture's loaded band images and its projector; no image when its correction failed.
struct LoadedCapture {
  // Throws InvalidInputError when the images do not match the capture's geometries and the
  // mosaic's `layers`.
  LoadedCapture(geocamera::RigManager& rigManager, geocamera::GeolocatedCamera& capture,
                unsigned long id, const RadiometryWrapper* radiometry, std::size_t layers)
      : images(loadCorrectedCapture(rigManager, capture, radiometry)), projector(capture) {
    std::size_t imageLayers = 0;
    for (const auto& image : images) imageLayers += image->numLayers();
    // held images are not checked on loading; a mismatch would write beyond the mosaic layers
    if (!images.empty() && (images.size() != capture.numGeometries() || imageLayers != layers))
      throw InvalidInputError("The images of capture " + std::to_string(id) +
                              " do not match its geometries and the mosaic's layers");
  }

  std::vector<std::unique_ptr<image::ImageBase>> images;
  CaptureProjector projector;
};

// The captures loaded last, as many as `capacityBytes` of images hold, for the tiles that
// follow; shared by the workers of one tile at a time. A capture larger than the whole capacity
// is not kept. With `lastTiles` (per capture, the position in the run of the last tile that may
// sample it), the cache lets go of a capture when its last tile takes it, or at the latest when
// that tile is done, so no memory holds what no later tile will read; a capture not named there
// stays until its room is needed. The tiles are sampled in run order.
class CaptureImageCache {
 public:
  explicit CaptureImageCache(std::uint64_t capacityBytes,
                             std::map<unsigned long, std::size_t> lastTiles = {})
      : m_capacity(capacityBytes), m_lastTiles(std::move(lastTiles)) {}

  // A capture found for its last tile leaves the cache: it goes once that tile has sampled it.
  std::shared_ptr<const LoadedCapture> find(unsigned long id) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
      if (entry->id != id) continue;
      std::shared_ptr<const LoadedCapture> loaded = entry->loaded;
      if (neededAfterCurrentTile(id)) {
        m_entries.splice(m_entries.begin(), m_entries, entry);
      } else {
        m_bytes -= entry->bytes;
        m_entries.erase(entry);
      }
      return loaded;
    }
    return nullptr;
  }

  void keep(unsigned long id, std::shared_ptr<const LoadedCapture> loaded) {
    std::uint64_t bytes = 0;
    for (const auto& image : loaded->images) bytes += 1024u * image->kBytesInMemory();
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (bytes > m_capacity || !neededAfterCurrentTile(id)) return;
    m_entries.push_front({id, std::move(loaded), bytes});
    m_bytes += bytes;
    while (m_bytes > m_capacity) {
      m_bytes -= m_entries.back().bytes;
      m_entries.pop_back();
    }
  }

  // The tile at `position` in the run is sampled: lets go of the captures no later tile samples.
  void tileDone(std::size_t position) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_doneTiles = std::max(m_doneTiles, position + 1);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
      if (neededAfterDoneTiles(entry->id)) {
        ++entry;
        continue;
      }
      m_bytes -= entry->bytes;
      entry = m_entries.erase(entry);
    }
  }

 private:
  struct Entry {
    unsigned long id;
    std::shared_ptr<const LoadedCapture> loaded;
    std::uint64_t bytes;
  };

  // whether a tile after those done samples it
  bool neededAfterDoneTiles(unsigned long id) const {
    const auto last = m_lastTiles.find(id);
    return last == m_lastTiles.end() || last->second >= m_doneTiles;
  }
  // whether a tile after the one being sampled, the first not done, samples it
  bool neededAfterCurrentTile(unsigned long id) const {
    const auto last = m_lastTiles.find(id);
    return last == m_lastTiles.end() || last->second > m_doneTiles;
  }

  std::uint64_t m_capacity;
  const std::map<unsigned long, std::size_t> m_lastTiles;
  std::size_t m_doneTiles = 0;  // the tiles before this position are done
  std::uint64_t m_bytes = 0;
  std::mutex m_mutex;
  std::list<Entry> m_entries;  // the most recently used first
};

// The colour balance the sampling applies: one functor per band (none: no balance), and whether
// positions count from the point below the camera.
struct SampleBalance {
  const std::vector<colorbalance::BalanceFunctor>* functors = nullptr;
  bool verticalCenter = false;
};

// The tile pixels, rows firstRow to endRow and columns firstCol to endCol, that a capture may
// sample: those inside its footprint.
struct SampledWindow {
  long firstRow = 0;
  long endRow = 0;
  long firstCol = 0;
  long endCol = 0;
};

template <typename T>
class SampledCapture {
 public:
  // Capture `captureId`, sampling `tileWindow` with kernels of `kernelRadii` (one per band image),
  // split into `bands` row bands.
  SampledCapture(unsigned long captureId, geocamera::GeolocatedCamera& camera,
                 const SampledWindow& tileWindow, std::vector<float> kernelRadii, std::size_t bands)
      : id(captureId),
        window(tileWindow),
        radii(std::move(kernelRadii)),
        m_camera(&camera),
        m_bandsLeft(bands) {}
  SampledCapture(const SampledCapture&) = delete;
  SampledCapture& operator=(const SampledCapture&) = delete;

  // Takes the images from `cache` or loads them, unless that was done before; throws what
  // loading threw, at every call once it failed. A capture corrected here is saved in
  // radiometryDebug's folder when it names one.
  void load(CaptureImageCache& cache, geocamera::RigManager& rigManager,
            const RadiometryWrapper* radiometry, const RadiometryDebugParameters* radiometryDebug,
            std::size_t layers) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_error) std::rethrow_exception(m_error);
    if (m_state != State::PENDING) return;
    try {
      m_loaded = cache.find(id);
      if (!m_loaded) {
        m_loaded =
            std::make_shared<const LoadedCapture>(rigManager, *m_camera, id, radiometry, layers);
        cache.keep(id, m_loaded);
        if (radiometry && radiometryDebug && !radiometryDebug->correctedPath.empty() &&
            !m_loaded->images.empty())
          saveCorrectedImages(m_loaded->images, *m_camera, *radiometryDebug);
      }
      for (const auto& image : m_loaded->images)
        m_bandImages.push_back(&image::imageCast<T>(*image));
      m_state = State::LOADED;
    } catch (...) {
      m_error = std::current_exception();
      throw;
    }
  }

  // The loaded images; null when the capture gave none (its correction failed) or was let go.
  const LoadedCapture* loaded() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_state == State::LOADED && !m_loaded->images.empty() ? m_loaded.get() : nullptr;
  }
  // Its band images as T, once loaded.
  const std::vector<const image::Image<T>*>& bandImages() const { return m_bandImages; }

  // One row band done; the images go with the last, unless the cache keeps them.
  void bandDone() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bandsLeft > 0 && --m_bandsLeft > 0) return;
    m_bandImages.clear();
    m_loaded.reset();
    m_state = State::RELEASED;
  }

  const unsigned long id;
  const SampledWindow window;
  const std::vector<float> radii;
  std::optional<CameraBalance> balance;  // of the samples, when the sampling balances them

 private:
  enum class State { PENDING, LOADED, RELEASED };

  geocamera::GeolocatedCamera* m_camera;
  mutable std::mutex m_mutex;
  State m_state = State::PENDING;
  std::exception_ptr m_error;
  std::size_t m_bandsLeft;
  std::shared_ptr<const LoadedCapture> m_loaded;
  std::vector<const image::Image<T>*> m_bandImages;
};

}  // namespace quarn::stitching
