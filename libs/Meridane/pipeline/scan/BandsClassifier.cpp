/*
 * Turns each capture event's bands into a sorted list and uses that list as the key of a hash map
 * whose values are event indices. Sorting, hashing and comparing all go through bandHash, which is
 * what makes the map consistent: lists that compare equal also hash equal. The report copies the
 * map into a vector and sorts it, and the key band definition is the first entry.
 */
#include "Meridane/pipeline/scan/BandsClassifier.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "Common/image/metadataHelpers.h"

namespace quarn::pipeline {

namespace {

constexpr std::uint64_t kGoldenRatio = 0x9e3779b9;

bool hashLess(const image::Band& a, const image::Band& b) { return bandHash(a) < bandHash(b); }

bool hashEqual(const image::Band& a, const image::Band& b) { return bandHash(a) == bandHash(b); }

}  // namespace

std::size_t BandsClassifier::BandsHash::operator()(const Bands& bands) const {
  std::uint64_t seed = 0;
  for (const image::Band& band : bands) {
    const std::uint64_t h = std::hash<std::string>{}(bandHash(band));
    // Mixing in the shifted seed makes the result depend on position, so the same bands in another
    // order would normally land elsewhere.
    seed ^= h + kGoldenRatio + (seed << 6) + (seed >> 2);
  }
  return static_cast<std::size_t>(seed);
}

bool BandsClassifier::BandsEqual::operator()(const Bands& a, const Bands& b) const {
  // The form with both end iterators returns false for lists of different lengths instead of
  // reading past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), hashEqual);
}

void BandsClassifier::sortBands(Bands& bands) { std::sort(bands.begin(), bands.end(), hashLess); }

void BandsClassifier::addBands(Bands bands, std::size_t index) {
  sortBands(bands);
  m_captureEventsByBands[std::move(bands)].push_back(index);
}

BandsClassifier::BandsReport BandsClassifier::getCaptureEventBandsReport() const {
  BandsReport report(m_captureEventsByBands.begin(), m_captureEventsByBands.end());
  // Keys are distinct under BandsEqual, so the last criterion makes the order total.
  std::sort(report.begin(), report.end(), [](const auto& x, const auto& y) {
    // Event count decides first: a set of 4 bands with 10 events comes before a set of 5 bands
    // with 9.
    if (x.second.size() != y.second.size()) return x.second.size() > y.second.size();
    if (x.first.size() != y.first.size()) return x.first.size() > y.first.size();
    return std::lexicographical_compare(x.first.begin(), x.first.end(), y.first.begin(),
                                        y.first.end(), hashLess);
  });
  return report;
}

BandsClassifier::Bands BandsClassifier::computeKeyBandDefinition() const {
  const BandsReport report = getCaptureEventBandsReport();
  return report.empty() ? Bands{} : report.front().first;
}

void BandsClassifier::setKeyBandDefinition(const Bands& bands) { m_keyBandDefinition = bands; }

bool BandsClassifier::checkBandDefinition(Bands bands) const {
  // Sorts the by-value copy, so the caller's band order stays as it was.
  sortBands(bands);
  return BandsEqual{}(bands, m_keyBandDefinition);
}

}  // namespace quarn::pipeline
