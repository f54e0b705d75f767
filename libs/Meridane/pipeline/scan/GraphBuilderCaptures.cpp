// From scanned records to capture events: duplicates, rig keys, grouping of
// band files, rig registration, filters and positions.

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/DateTime.h"
#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/BandsClassifier.h"
#include "Meridane/pipeline/scan/RepeatedWarnings.h"
#include "Velmora/sys/File.h"

namespace quarn::pipeline {

using ScanningMetadata = GraphBuilderImpl::ScanningMetadata;
using CaptureItem = GraphBuilderImpl::CaptureItem;

namespace {

// The finest field is the second, so parsed times cannot tell apart files written within the same
// second.
constexpr const char* kCaptureTimeFormat = "%Y:%m:%d %H:%M:%S";
// Serial number given to all records that mergeSingleBandRigs joins; sharing it lets them sort
// next to each other and form common events.
constexpr const char* kAutoMergedRig = "AutoMergedRig";

std::string shown(const std::string& text) { return utils::withoutControlCharacters(text); }

// Whether the two files hold the same bytes; false when either cannot be read.
bool sameContents(const std::string& a, const std::string& b) {
  try {
    // Comparing sizes first avoids reading files that cannot be equal. file_size may throw, for
    // instance for a missing file, and that counts as not the same.
    if (velmora::sys::file::file_size(a) != velmora::sys::file::file_size(b)) return false;
  } catch (const std::exception&) {
    return false;
  }
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  if (!first || !second) return false;
  constexpr std::streamsize kChunk = 1 << 16;
  std::vector<char> x(kChunk), y(kChunk);
  while (first && second) {
    first.read(x.data(), kChunk);
    second.read(y.data(), kChunk);
    // The last read is usually short, so only gcount() bytes are compared. A file of 100000 bytes
    // gives 65536 and then 34464 bytes; the rest of the buffer still holds old data.
    if (first.gcount() != second.gcount() ||
        !std::equal(x.begin(), x.begin() + first.gcount(), y.begin())) {
      return false;
    }
  }
  // The loop also ends on a read error. Only when both streams stopped at their end have all bytes
  // been compared.
  return first.eof() && second.eof();
}

// Exact comparison without tolerance: a rotation that differs from identity by the smallest
// rounding counts as a real one.
bool isIdentity(const Eigen::Matrix3d& rotation) { return rotation == Eigen::Matrix3d::Identity(); }

// NaN components sort last, so that the order is strict also for positions
// without GPS.
bool lessNanLast(double a, double b) {
  // With a plain < a NaN would seem equivalent to each number, while the numbers still differ
  // among themselves. That breaks the ordering std::sort requires, and its behaviour would be
  // undefined.
  if (std::isnan(a) || std::isnan(b)) return !std::isnan(a) && std::isnan(b);
  return a < b;
}

// Takes a copy because it sorts. The list must not be empty, which holds for events as they start
// with their first file. A single position is returned untouched.
GpsCoordinates meanPosition(std::vector<GpsCoordinates> positions) {
  if (positions.size() == 1) return positions.front();
  // A fixed order of summation gives the same mean to the last bit, whatever order the files were
  // scanned in.
  std::sort(positions.begin(), positions.end(),
            [](const GpsCoordinates& a, const GpsCoordinates& b) {
              if (lessNanLast(a.altitude, b.altitude)) return true;
              if (lessNanLast(b.altitude, a.altitude)) return false;
              if (lessNanLast(a.latitude, b.latitude)) return true;
              if (lessNanLast(b.latitude, a.latitude)) return false;
              return lessNanLast(a.longitude, b.longitude);
            });
  // compensated sums, so that the mean does not depend on the magnitudes' order
  std::array<double, 3> sum{0.0, 0.0, 0.0};
  std::array<double, 3> compensation{0.0, 0.0, 0.0};
  for (const GpsCoordinates& p : positions) {
    const std::array<double, 3> values{p.latitude, p.longitude, p.altitude};
    for (std::size_t c = 0; c < 3; ++c) {
      const double y = values[c] - compensation[c];
      const double t = sum[c] + y;
      // Keeps what rounding lost in this addition, for the next round to put back. With a sum of
      // 1e16 and y = 1, t is still 1e16, so the compensation becomes -1 and the next value is
      // raised by 1. Rearranging the expression algebraically would turn it into zero.
      compensation[c] = (t - sum[c]) - y;
      sum[c] = t;
    }
  }
  const double n = static_cast<double>(positions.size());
  // The components are averaged separately, so a NaN altitude in one file spoils only the mean
  // altitude and leaves latitude and longitude usable.
  return {sum[0] / n, sum[1] / n, sum[2] / n};
}

bool pixelTypesAgree(velmora::ioimage::PixelType first, velmora::ioimage::PixelType other) {
  using velmora::ioimage::PixelType;
  const auto sixteenBit = [](PixelType t) {
    return t == PixelType::UInt12 || t == PixelType::UInt16;
  };
  // UInt12 and UInt16 may be mixed within one capture; other types must match exactly, so UInt8
  // beside UInt16 is refused.
  return first == other || (sixteenBit(first) && sixteenBit(other));
}

bool acceptable(const CaptureItem& item, const std::vector<velmora::ioimage::PixelType>& types) {
  // One camera without parameters makes the whole event unacceptable, not just its own file.
  for (const auto& source : item.cameraSources) {
    if (source.parameterSource == cameradb::CameraParameterSource::NOT_AVAILABLE) return false;
  }
  for (const auto type : types) {
    // Comparing with the first file is enough, since agreement carries over from one type to the
    // next. front() needs at least one file, which each event has.
    if (!pixelTypesAgree(item.pixelSettings.front().pixelType, type)) return false;
  }
  return true;
}

// An event still being grouped, with the lists its rig is made of.
struct EventUnderConstruction {
  // The lists here and in the item run in parallel, with entry i belonging to file i. The
  // exception is item.bands, a flat list over all files.
  CaptureItem item;
  std::vector<std::vector<image::Band>> fileBands;
  std::vector<rig::RigCamera> rigCameras;
  std::vector<Eigen::Matrix3d> rotations;
  std::vector<GpsCoordinates> positions;

  // Appends to each list in one go, which keeps them the same length. A new per-file list has to
  // be filled here and also reordered in sortCaptureAndRigInfo.
  void add(const ScanningMetadata& record) {
    item.imagePaths.push_back(record.imagePath);
    item.cameraSources.push_back({record.parameterSource, record.cameraDescription});
    item.bands.insert(item.bands.end(), record.bands.begin(), record.bands.end());
    item.linearTransformations.push_back({record.linearScale, record.linearOffset});
    item.pixelSettings.push_back({record.pixelType, record.pixelRanges, record.bandWeights});
    item.sensorInfos.push_back(record.sensorInfo);
    // Once one file has a rotation of its own, the flag stays set for the event.
    item.hasRigRelativeRotation =
        item.hasRigRelativeRotation || !isIdentity(record.rigRelativeRotation);
    // Keeps the borders between files that item.bands loses; sortCaptureAndRigInfo needs them to
    // rebuild the flat list.
    fileBands.push_back(record.bands);
    rigCameras.push_back({record.lensType, record.lensParameters,
                          image::Dimensions(record.rows, record.cols), record.bands});
    rotations.push_back(record.rigRelativeRotation);
    positions.push_back(record.gps);
  }
};

}  // namespace

// Keeps the first record of each set of identical files, in input order. A matching duplicateKey
// alone is not enough to discard a file; its bytes must match too. `duplicates` may be null.
std::deque<ScanningMetadata> GraphBuilderImpl::removeDuplicatedFiles(
    const std::deque<ScanningMetadata>& records, std::vector<DuplicateFile>* duplicates) {
  std::deque<ScanningMetadata> result;
  // per key the kept records; their files are compared only when keys match
  std::unordered_map<std::string, std::vector<std::size_t>> keptByKey;
  for (const ScanningMetadata& record : records) {
    std::vector<std::size_t>& kept = keptByKey[record.duplicateKey];
    // The stored numbers are positions in `result`, not in `records`; the two drift apart after
    // the first discarded copy.
    const auto copy = std::find_if(kept.begin(), kept.end(), [&](std::size_t k) {
      return sameContents(result[k].imagePath, record.imagePath);
    });
    if (copy != kept.end()) {
      QUARN_LOG(log::LogLevel::NOTICE)
          << "Duplicated images found. Keeping '" << shown(result[*copy].imagePath)
          << "' and discarding '" << shown(record.imagePath) << "'";
      if (duplicates) duplicates->push_back({record.imagePath, result[*copy].imagePath});
      continue;
    }
    if (!kept.empty()) {
      QUARN_LOG(log::LogLevel::WARNING)
          << "Images '" << shown(result[kept.front()].imagePath) << "' and '"
          << shown(record.imagePath)
          << "' carry the same metadata but are different files; keeping both";
    }
    // The size before the push is the position the record is about to get, so this line must come
    // first.
    kept.push_back(result.size());
    result.push_back(record);
  }
  return result;
}

// Gives records that share a captureId but come from several serial numbers one common serial
// number, so that the later grouping sees them as one rig.
void GraphBuilderImpl::mergeSameUUIDRigs(std::deque<ScanningMetadata>& records) {
  std::map<std::string, std::pair<std::vector<std::size_t>, std::set<std::string>>> byCapture;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Shorter ids, the empty one included, take no part in the merge, so records without an id are
    // not thrown together.
    if (records[i].captureId.size() < 6) continue;
    auto& [positions, serials] = byCapture[records[i].captureId];
    positions.push_back(i);
    serials.insert(records[i].serialNumber);
  }
  for (const auto& entry : byCapture) {
    const auto& [positions, serials] = entry.second;
    if (serials.size() < 2) continue;
    std::string merged;
    // The set iterates in sorted order, so the name does not depend on file order: serials B2 and
    // A1 give "A1_B2_" for each capture they share.
    for (const std::string& serial : serials) merged += serial + "_";
    for (const std::size_t i : positions) records[i].serialNumber = merged;
  }
}

// Joins cameras that each deliver one band under their own serial number into one rig. This
// happens for all of them or for none, and records with no band or several bands are left alone.
void GraphBuilderImpl::mergeSingleBandRigs(std::deque<ScanningMetadata>& records) {
  std::map<std::string, std::pair<std::vector<std::size_t>, std::set<std::string>>> bySerial;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].bands.size() != 1) continue;
    auto& [positions, bands] = bySerial[records[i].serialNumber];
    positions.push_back(i);
    bands.insert(bandHash(records[i].bands.front()));
  }
  std::set<std::string> bandsSeen;
  std::vector<const std::vector<std::size_t>*> mergeable;
  for (const auto& entry : bySerial) {
    const auto& [positions, bands] = entry.second;
    // A serial number seen with different bands already stands for several cameras, so it is not a
    // candidate. This includes serials that mergeSameUUIDRigs has just combined from different
    // bands.
    if (bands.size() != 1) continue;
    // Two serial numbers with the same band leave it open which one belongs to which rig.
    // Returning here leaves all records unchanged, because serial numbers are rewritten only after
    // this loop.
    if (!bandsSeen.insert(*bands.begin()).second) {
      QUARN_LOG(log::LogLevel::DEBUG) << "Cannot merge different rig ids with the same band";
      return;
    }
    // The pointers into the map stay valid, as the map is not changed any more.
    mergeable.push_back(&positions);
  }
  if (mergeable.size() < 2) return;
  for (const auto* positions : mergeable) {
    for (const std::size_t i : *positions) records[i].serialNumber = kAutoMergedRig;
  }
}

// Puts the files of an event in band order, so that captures of one rig list their cameras alike
// however the files were named or scanned. All parallel lists must have one entry per entry of
// fileBands.
void GraphBuilderImpl::sortCaptureAndRigInfo(const std::vector<std::vector<image::Band>>& fileBands,
                                             CaptureItem& item,
                                             std::vector<rig::RigCamera>& rigCameras,
                                             std::vector<Eigen::Matrix3d>& rotations) {
  std::vector<image::Band> representative;
  for (const auto& bands : fileBands) {
    // The first band stands for the whole file; a file without bands is placed by a default Band.
    representative.push_back(bands.empty() ? image::Band() : bands.front());
  }
  std::vector<std::size_t> order(fileBands.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const image::Band& x = representative[a];
    const image::Band& y = representative[b];
    // Wavelength decides, then bandwidth; the hash text settles the order of bands that agree in
    // both.
    if (x.centralWavelength != y.centralWavelength)
      return x.centralWavelength < y.centralWavelength;
    if (x.bandwidth != y.bandwidth) return x.bandwidth < y.bandwidth;
    return bandHash(x) < bandHash(y);
  });

  // Entry k of the result is the old entry order[k]: the order {2, 0, 1} turns {a, b, c} into {c,
  // a, b}. Using one order for all lists keeps each file's data together.
  const auto permuted = [&order](const auto& list) {
    std::decay_t<decltype(list)> result;
    result.reserve(list.size());
    for (const std::size_t i : order) result.push_back(list[i]);
    return result;
  };
  item.imagePaths = permuted(item.imagePaths);
  item.cameraSources = permuted(item.cameraSources);
  item.linearTransformations = permuted(item.linearTransformations);
  item.pixelSettings = permuted(item.pixelSettings);
  item.sensorInfos = permuted(item.sensorInfos);
  rigCameras = permuted(rigCameras);
  rotations = permuted(rotations);
  // This list has one entry per band, not per file, so it cannot be permuted like the others and
  // is rebuilt file by file.
  item.bands.clear();
  for (const std::size_t i : order) {
    item.bands.insert(item.bands.end(), fileBands[i].begin(), fileBands[i].end());
  }
}

RigCameraTable<velmora::ioimage::LinearTransformation> GraphBuilderImpl::getLinearTransformations(
    const std::deque<CaptureItem>& items) {
  RigCameraTable<velmora::ioimage::LinearTransformation> table;
  std::set<std::uint64_t> handled;
  for (const CaptureItem& item : items) {
    // The first capture of a rig supplies the transformations for the whole rig; later captures
    // with the same id are passed over.
    if (!handled.insert(item.rigId).second) continue;
    for (std::size_t j = 0; j < item.linearTransformations.size(); ++j) {
      // j is the camera's place in the rig after sorting by band, the same order in which the rig
      // was registered.
      table[{item.rigId, j}] = item.linearTransformations[j];
    }
  }
  return table;
}

// Turns records into numbered captures: remove copies, unify serial numbers, sort, cut the sorted
// list into events, register their rigs, and number what is accepted. Events that fail go to
// invalidCaptures without a capture index being assigned.
GraphBuilderImpl::CaptureItemQueues GraphBuilderImpl::scanningMetadataIntoCaptureItems(
    std::deque<ScanningMetadata> records, std::uint64_t firstIndex,
    std::set<std::uint64_t> usedRigIds, geocamera::RigManager& rigManager) {
  CaptureItemQueues queues;
  // Copies have to go before grouping, since a copied file has the same metadata and would join
  // the event as an extra camera.
  records = removeDuplicatedFiles(records, &queues.duplicates);
  // Both merges rewrite serial numbers, the first key of the sort below, and so must run before
  // it.
  mergeSameUUIDRigs(records);
  mergeSingleBandRigs(records);
  // Brings the files of one event next to each other, earliest first, which lets the loop below
  // group them in a single pass. Times are compared as text, which follows the clock for the
  // year-first format above.
  std::sort(records.begin(), records.end(),
            [](const ScanningMetadata& a, const ScanningMetadata& b) {
              if (a.serialNumber != b.serialNumber) return a.serialNumber < b.serialNumber;
              if (a.captureId != b.captureId) return a.captureId < b.captureId;
              return a.captureTime < b.captureTime;
            });

  std::multimap<std::string, CaptureItem> accepted;
  std::size_t next = 0;
  while (next < records.size()) {
    // The reference stays valid through the round because `records` is no longer changed.
    const ScanningMetadata& head = records[next];
    EventUnderConstruction event;
    event.item.captureTime = head.captureTime;
    event.item.usesDjiCalibration = head.usesDjiCalibration;
    event.add(head);
    ++next;
    // Without a captureId nothing ties files together, so such a record forms an event by itself.
    if (!head.captureId.empty()) {
      const long headTime = utils::parseDateTime(head.captureTime, kCaptureTimeFormat, false);
      while (next < records.size()) {
        const ScanningMetadata& record = records[next];
        const long time = utils::parseDateTime(record.captureTime, kCaptureTimeFormat, false);
        // Times are measured against the head, not the previous file, so an event cannot grow by
        // small steps. With parsed times 10, 11 and 12 the first two form an event and the third
        // starts a new one. The window also separates captures that reuse an id.
        if (record.serialNumber != head.serialNumber || record.captureId != head.captureId ||
            !(std::abs(static_cast<double>(time - headTime)) < 2.0)) {
          break;
        }
        event.add(record);
        using Source = cameradb::CameraParameterSource;
        event.item.useRtkAccuracy =
            event.item.useRtkAccuracy && (record.parameterSource == Source::EXIF_DJI ||
                                          record.parameterSource == Source::EXIF_SPECIALIZED);
        // Stays true only if all files of the event use the DJI calibration.
        event.item.usesDjiCalibration = event.item.usesDjiCalibration && record.usesDjiCalibration;
        ++next;
      }
      event.item.gps = meanPosition(event.positions);
    } else {
      event.item.gps = head.gps;
    }

    CaptureItem& item = event.item;
    // Must come before the rig is registered, so that the camera order in the rig matches the
    // order of the item's lists.
    sortCaptureAndRigInfo(event.fileBands, item, event.rigCameras, event.rotations);
    std::vector<velmora::ioimage::PixelType> types;
    for (const PixelSettings& settings : item.pixelSettings) types.push_back(settings.pixelType);
    std::optional<unsigned long> rigId;
    // Unacceptable events never reach the rig manager, and an empty result from addRig rejects the
    // event as well.
    if (acceptable(item, types))
      rigId = rigManager.addRig(event.rigCameras, event.rotations, false);
    if (!rigId) {
      queues.invalidCaptures.push_back(std::move(item));
      continue;
    }
    item.rigId = *rigId;
    usedRigIds.insert(*rigId);
    // the head's serial number is the first file's before the files were put in band order
    accepted.emplace(head.serialNumber + "_" + head.captureTime, std::move(item));
  }
  // usedRigIds began with the caller's ids and now also holds those of the accepted events, so
  // rigs already in use before this call are kept.
  rigManager.removeUnusedRigs(usedRigIds);
  std::uint64_t index = firstIndex;
  for (auto& entry : accepted) {
    // Indices follow serial number and time, without gaps: from firstIndex 100 three captures get
    // 100, 101 and 102. Entries with equal keys keep the order in which they were inserted.
    entry.second.captureIndex = index++;
    queues.validCaptures.push_back(std::move(entry.second));
  }
  return queues;
}

// Calls `keep` exactly once per item, from front to back, which filterConnected relies on. The
// order of the kept items does not change, and `keep` may modify an item before it is stored. With
// an empty reason items are dropped silently.
void GraphBuilderImpl::filterCaptures(std::deque<CaptureItem>& items,
                                      const std::function<bool(CaptureItem&)>& keep,
                                      const std::string& reason) {
  std::deque<CaptureItem> kept;
  std::vector<std::string> discarded;  // the files of each discarded event, in brackets
  while (!items.empty()) {
    CaptureItem item = std::move(items.front());
    items.pop_front();
    if (keep(item)) {
      kept.push_back(std::move(item));
    } else if (!reason.empty()) {
      discarded.push_back("[" + shown(utils::join(item.imagePaths, ", ")) + "]");
    }
  }
  items = std::move(kept);
  // All discarded events share one warning, so a large dataset does not flood the log.
  if (discarded.size() == 1) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Discarding capture event with files " << discarded.front() << " due to " << reason;
  } else if (discarded.size() > 1) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Discarding " << discarded.size() << " capture events due to " << reason << ": "
        << firstNames(discarded, RepeatedWarnings::kNamesShown);
  }
}

bool GraphBuilderImpl::hasValidGps(const CaptureItem& item) {
  const double latitude = item.gps.latitude;
  const double longitude = item.gps.longitude;
  // Exactly 0, 0 is treated as a missing position, while a single zero is fine, as on the equator.
  // The altitude is not looked at, so a valid item may still have a NaN altitude.
  return std::isfinite(latitude) && std::isfinite(longitude) &&
         !(latitude == 0.0 && longitude == 0.0);
}

void GraphBuilderImpl::filterValidGps(std::deque<CaptureItem>& items) {
  filterCaptures(items, hasValidGps, "missing GPS info");
}

void GraphBuilderImpl::filterValidBands(std::deque<CaptureItem>& items) {
  // Returning before the flag is set means that an empty batch does not fix an empty key for the
  // batches after it.
  if (items.empty()) return;
  // The first batch with items decides the key, and later batches are held to it even if another
  // band set is more frequent there. The flag also limits the coordinate system message to one
  // output.
  if (!m_keyBandDefinitionComputed) {
    m_keyBandDefinitionComputed = true;
    BandsClassifier classifier;
    for (std::size_t i = 0; i < items.size(); ++i) classifier.addBands(items[i].bands, i);
    m_keyBandDefinition = classifier.computeKeyBandDefinition();
    if (m_results.projectedCoordinates) {
      QUARN_LOG(log::LogLevel::NOTICE) << "Projected Coordinate System:\n"
                                       << m_results.projectedCoordinates->getWkt(true);
    }
  }
  BandsClassifier classifier;
  classifier.setKeyBandDefinition(m_keyBandDefinition);
  filterCaptures(
      items,
      [&classifier](CaptureItem& item) { return classifier.checkBandDefinition(item.bands); },
      "inconsistent bands");
}

void GraphBuilderImpl::processCaptureLocations(
    std::deque<CaptureItem>& items, std::optional<coordinates::ProjectedCoordinates>& system,
    coordinates::TransverseMercatorType type) {
  if (items.empty()) return;
  // The first item's position fixes the system only when the caller has none yet. Passing the same
  // optional again keeps later batches in the same flat coordinates. Items need a valid position
  // by now, hence filterValidGps comes first.
  if (!system)
    system.emplace(coordinates::LatLng{items.front().gps.latitude, items.front().gps.longitude},
                   type);
  const bool swapped = system->isLeftHanded();
  for (CaptureItem& item : items) {
    const Eigen::Vector2d flat = system->toFlat({item.gps.latitude, item.gps.longitude});
    // For a left-handed system the flat axes are exchanged, so (10, 20) is stored as (20, 10). The
    // altitude passes through unchanged, NaN included.
    item.localPosition = swapped ? Eigen::Vector3d(flat.y(), flat.x(), item.gps.altitude)
                                 : Eigen::Vector3d(flat.x(), flat.y(), item.gps.altitude);
  }
}

void GraphBuilderImpl::filterConnected(std::deque<CaptureItem>& items) const {
  std::vector<bool> dropped(items.size(), false);
  // The groups hold positions in `items`, which stay meaningful only until filterCaptures starts
  // emptying the queue; hence the flags are collected beforehand.
  for (const auto& group : capturesNotConnected(items)) {
    for (const std::size_t i : group) dropped[i] = true;
  }
  std::size_t next = 0;
  // The predicate ignores the item and counts its calls instead, so it matches flags to items
  // purely by order.
  filterCaptures(
      items, [&](CaptureItem&) { return !dropped[next++]; },
      "no connection to the largest group of overlapping images");
}

void GraphBuilderImpl::setGraphCenterFromCaptures() {
  const Eigen::Vector3d& centre = m_results.graphCentre;
  // Leaves the centre alone once it is non-zero or the graph has nodes, and does nothing without
  // captures, whose mean would be undefined.
  if (!(centre.array() == 0.0).all() || !m_results.graph.nodes().empty() ||
      m_parsedPathsQueue.empty()) {
    return;
  }
  Eigen::Vector3d mean = Eigen::Vector3d::Zero();
  double k = 0.0;
  for (const CaptureItem& item : m_parsedPathsQueue) {
    k += 1.0;
    // Running mean: the values 2, 4 and 9 give 2, then 3, then 5. It avoids building a large sum
    // over many captures.
    mean += (item.localPosition - mean) / k;
  }
  m_results.graphCentre = mean;
  QUARN_LOG(log::LogLevel::INFO) << "Setting graph center to: " << mean.x() << "\n"
                                 << mean.y() << "\n"
                                 << mean.z();
}

}  // namespace quarn::pipeline
