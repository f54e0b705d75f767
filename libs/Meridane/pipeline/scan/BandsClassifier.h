#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/image/Band.h"

namespace quarn::pipeline {

// Groups capture events by their band set, whatever the order of the bands
// within an event, and picks the set carried by the most events. Bands are
// told apart only by `quarn::bandHash`, so bands with equal hash texts count
// as one band even when their other fields differ. Not synchronised.
class BandsClassifier {
 public:
  using Bands = std::vector<image::Band>;
  // One entry per band set: the set and the indices of its capture events.
  using BandsReport = std::vector<std::pair<Bands, std::vector<std::size_t>>>;

  // Depends on band order, which is why keys are sorted first.
  struct BandsHash {
    std::size_t operator()(const Bands& bands) const;
  };

  // Position by position, by hash text.
  struct BandsEqual {
    bool operator()(const Bands& a, const Bands& b) const;
  };

  // By hash text, byte-wise; not stable.
  static void sortBands(Bands& bands);

  // An index added twice is counted twice.
  void addBands(Bands bands, std::size_t index);

  // Most capture events first, then most bands; full ties are ordered by the
  // bands' hash texts so that the key does not depend on the hash map.
  BandsReport getCaptureEventBandsReport() const;

  // The band set of the report's first entry, sorted; empty when no capture
  // event was added.
  Bands computeKeyBandDefinition() const;

  // Stored as given: it must already be sorted, as a computed key is.
  void setKeyBandDefinition(const Bands& bands);

  // True when `bands`, in any order, is the stored key; the empty list is the
  // key until one is set.
  bool checkBandDefinition(Bands bands) const;

 private:
  std::unordered_map<Bands, std::vector<std::size_t>, BandsHash, BandsEqual> m_captureEventsByBands;
  Bands m_keyBandDefinition;
};

}  // namespace quarn::pipeline
