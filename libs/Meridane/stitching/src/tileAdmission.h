#pragma once

// How many tiles the CPU pipeline has in flight: a tile is admitted when it starts loading and
// leaves when blending is done with it, so that the tiles' mapping layers, weights and sampled
// images held at once stay within a bound.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace quarn::stitching {

// The bytes that the tiles in flight and the captures kept for them may hold between them.
constexpr std::uint64_t kTilesInFlightBytes = 1ULL << 30;
// Two tiles: one is loaded and mapped while the other is sampled and blended. Each step works on
// many threads, so a tile per step composed no sooner; it only held twice the records (a tile
// of two inputs at 2048 x 2048 pixels holds about 100 MiB).
constexpr std::size_t kPipelineTiles = 2;

// The bytes one tile of `pixels` holds while it is blended: per blender input a camera id, a
// 16-bit weight and a sample of every layer; the composite with its alpha and the elevations.
inline std::uint64_t tileRecordBytes(std::uint64_t pixels, std::uint64_t inputs,
                                     std::uint64_t layers, std::uint64_t sampleBytes) {
  const std::uint64_t perInput =
      sizeof(std::int32_t) + sizeof(std::uint16_t) + layers * sampleBytes;
  return pixels * (inputs * perInput + (layers + 1) * sampleBytes + sizeof(float));
}

// As many tiles as the budget holds, up to kPipelineTiles, and at least one.
inline std::size_t tilesInFlight(std::uint64_t recordBytes) {
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(
      kTilesInFlightBytes / std::max<std::uint64_t>(1, recordBytes), 1, kPipelineTiles));
}

// What the budget leaves for the captures kept between tiles once the tiles in flight have theirs.
inline std::uint64_t captureCacheBytes(std::uint64_t recordBytes) {
  const std::uint64_t tiles = tilesInFlight(recordBytes) * recordBytes;
  return tiles < kTilesInFlightBytes ? kTilesInFlightBytes - tiles : 0;
}

class TileAdmission {
 public:
  // Leaves its admission when destroyed.
  class Slot {
   public:
    explicit Slot(TileAdmission& admission) : m_admission(&admission) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() { m_admission->leave(); }

   private:
    TileAdmission* m_admission;
  };

  explicit TileAdmission(std::size_t tiles) : m_free(std::max<std::size_t>(1, tiles)) {}
  TileAdmission(const TileAdmission&) = delete;
  TileAdmission& operator=(const TileAdmission&) = delete;

  // Waits until a tile leaves when `tiles` are in flight. Every slot must end before the
  // admission does.
  std::unique_ptr<Slot> admit() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_left.wait(lock, [this] { return m_free > 0; });
    --m_free;
    return std::make_unique<Slot>(*this);
  }

 private:
  void leave() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      ++m_free;
    }
    m_left.notify_one();
  }

  std::mutex m_mutex;
  std::condition_variable m_left;
  std::size_t m_free;
};

}  // namespace quarn::stitching
