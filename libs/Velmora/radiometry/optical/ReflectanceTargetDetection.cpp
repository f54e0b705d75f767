/*
 * Examines candidate images for reflectance targets, then picks the image to use for each sensor.
 * detectReflectanceTargets comes first: it reads images, calls the finder and stores an outcome in
 * the candidates. It passes over those that already have one, so a cancelled run can be continued
 * on the same groups. selectReflectanceTargets only reads these outcomes and ranks them by score.
 * It compares captures that have the same set of sensors, and prefers one fully usable capture to
 * images picked sensor by sensor.
 */
#include "Velmora/radiometry/optical/ReflectanceTargetDetection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Velmora/ioimage/converters/DefaultParameters.h"
#include "Velmora/ioimage/converters/Luminance.h"
#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/ioimage/types/Exceptions.h"
#include "Velmora/radiometry/optical/SensorConsistency.h"

namespace velmora::radiometry::optical {
namespace {

// Both limits apply to each band: 95 valid pixels of 100 pass and 94 fail, while 2 of 2 fail on
// the count despite a full share.
constexpr double kMinimumValidShare = 0.95;
constexpr std::uint64_t kMinimumValidPixels = 3;
constexpr double kDirectSunlightFraction = 0.5;

using Failure = ReflectanceTargetFailureReason;

std::uint64_t sensorId(const ReflectanceTargetCandidateImage& candidate) {
  return candidate.sensorParameters.sensorId;
}

bool hasFailure(const ReflectanceTargetCandidateImage& candidate, Failure reason) {
  const auto* failure = std::get_if<ReflectanceTargetFailure>(&candidate.outcome);
  return failure && failure->reason == reason;
}

// Looks through the outcomes of all groups, so it sees what the running detection has already
// written as well as results of an earlier run.
bool sensorHasIncompatibleImage(const ReflectanceTargetCandidateGroups& groups, std::uint64_t id) {
  for (const auto& group : groups) {
    for (const auto& candidate : group) {
      if (sensorId(candidate) == id && hasFailure(candidate, Failure::IncompatibleImage)) {
        return true;
      }
    }
  }
  return false;
}

// Expects luminance in 0 to 1: 0.5 becomes 127.5 and rounds to 128. Clamping comes before the cast
// because converting a float outside the range of unsigned char is undefined.
GrayImage toGray(const velmora::ioimage::converters::FloatPlane& luminance) {
  return (luminance.array() * 255.0f).round().max(0.0f).min(255.0f).cast<unsigned char>();
}

bool isWellExposed(const std::vector<TargetChannelStatistics>& statistics) {
  return std::all_of(statistics.begin(), statistics.end(), [](const auto& band) {
    // The count is tested first, so a band without valid pixels fails before the division is
    // reached.
    return band.validPixelCount >= kMinimumValidPixels &&
           static_cast<double>(band.validPixelCount) / static_cast<double>(band.pixelCount) >=
               kMinimumValidShare;
  });
}

// Runs one candidate through reading, detection, correction and the exposure check, and returns
// the first failure met. Exceptions are left to detectReflectanceTargets, which turns them into
// outcomes.
ReflectanceTargetOutcome examine(const ReflectanceTargetCandidateImage& candidate,
                                 MissingInformation missing,
                                 const velmora::ioimage::readers::ImageReader& reader,
                                 const ReflectanceTargetFinder& finder) {
  namespace converters = velmora::ioimage::converters;
  const velmora::ioimage::readers::Image image =
      reader.read(candidate.imagePath, velmora::ioimage::DriverFeatures::None);
  const converters::Parameters parameters =
      velmora::ioimage::estimateParameters(image.metadata().properties);
  const GrayImage gray =
      toGray(converters::toLuminance(image, parameters, velmora::ioimage::OutputRange::ZeroToOne));

  const std::optional<DetectedReflectanceTarget> detected =
      finder(candidate.sensorParameters, candidate.shutterParameters, gray);
  // Detection is tested before missing information, so IncompatibleImage is reported only for an
  // image that does show a target. An image without one says nothing against its sensor.
  if (!detected) return ReflectanceTargetFailure{Failure::NoTargetDetected, {}};
  if (missing != 0) return ReflectanceTargetFailure{Failure::IncompatibleImage, {}};

  Inputs inputs;
  inputs.sensorInfo = candidate.sensorInfo;
  inputs.location = candidate.sensorInfo.location.value_or(Location{});
  // The same normalization is applied to the pixels below, so the inputs describe the values that
  // are actually corrected.
  inputs.normalization = candidate.normalization;
  const ReflectanceTarget target{detected->reflectArea, {}, detected->cameraOrientation};
  auto statistics = computeReflectanceTargetStats(
      target, inputs, CoordinateSystemInfo{}, kDirectSunlightFraction,
      UserSettings{candidate.correctionType},
      converters::toNormalized(image, candidate.normalization), Eigen::Vector2i::Zero());
  // A failed correction arrives here as a returned value, not as an exception, and keeps its
  // message.
  if (const auto* error = std::get_if<Error>(&statistics)) {
    return ReflectanceTargetFailure{Failure::CorrectionFailed, error->what()};
  }
  auto& channels = std::get<std::vector<TargetChannelStatistics>>(statistics);
  if (!isWellExposed(channels)) return ReflectanceTargetFailure{Failure::BadExposure, {}};
  return AutoDetectedReflectanceTarget{*detected, std::move(channels)};
}

// Selection: lower scores are better.
struct Entry {
  std::uint64_t sensorId = 0;
  // Means something only when usable is true; otherwise it is 0, which must not be read as the
  // best score.
  double score = 0.0;
  bool usable = false;
};

struct CaptureRecord {
  std::size_t groupIndex = 0;
  // In the order of the group's candidates, one entry each; the log pairs them by index.
  std::vector<Entry> entries;
  // Empty as soon as one candidate of the group is unusable.
  std::optional<double> captureScore;
};

double targetScore(const AutoDetectedReflectanceTarget& detected, std::uint64_t pixels) {
  double score = 0.0;
  for (const TargetChannelStatistics& band : detected.statistics) {
    // A mean near zero cannot serve as divisor. The band pushes the score to the largest double,
    // where ordinary terms of later bands no longer change it; the entry stays usable but ranks
    // last.
    if (std::abs(band.meanAfterCorrection) < 2.220446e-16f || pixels == 0) {
      score = std::numeric_limits<double>::max();
      continue;
    }
    const double validShare =
        static_cast<double>(band.validPixelCount) / static_cast<double>(pixels);
    // Spread relative to the mean, so that bright and dark targets compare: a deviation of 0.02 at
    // a mean of 0.2 gives 0.1 and adds 10 * 0.01 = 0.1 to the score.
    const double variation =
        static_cast<double>(band.stdDevAfterCorrection / band.meanAfterCorrection);
    score += validShare * validShare + 10.0 * variation * variation;
  }
  return score;
}

Entry entryOf(const ReflectanceTargetCandidateImage& candidate) {
  const auto* detected = std::get_if<AutoDetectedReflectanceTarget>(&candidate.outcome);
  if (!detected) return {sensorId(candidate), 0.0, false};
  // Widened before multiplying, so the product is formed in 64 bits.
  const std::uint64_t pixels = static_cast<std::uint64_t>(candidate.sensorParameters.width) *
                               static_cast<std::uint64_t>(candidate.sensorParameters.height);
  return {sensorId(candidate), targetScore(*detected, pixels), true};
}

CaptureRecord recordOf(const std::vector<ReflectanceTargetCandidateImage>& group,
                       std::size_t groupIndex) {
  // The sum starts at 0 and, once reset, stays empty for the rest of the group. Scores 3 and 4
  // give 9 + 16 = 25; a group without candidates keeps 0.
  CaptureRecord record{groupIndex, {}, 0.0};
  for (const auto& candidate : group) {
    const Entry entry = entryOf(candidate);
    record.entries.push_back(entry);
    if (!entry.usable) {
      record.captureScore.reset();
    } else if (record.captureScore) {
      *record.captureScore += entry.score * entry.score;
    }
  }
  return record;
}

// The candidate must hold a detected target, otherwise std::get throws; callers establish this
// through the entry's usable flag or the capture score.
SelectedReflectanceTarget selectedFrom(const ReflectanceTargetCandidateImage& candidate) {
  return {candidate.imagePath, candidate.sensorInfo.camera.bands,
          std::get<AutoDetectedReflectanceTarget>(candidate.outcome)};
}

// Considers complete captures only and returns null when there is none. On equal scores the
// earlier record stays. The pointer refers into records, which must not change while it is used.
const CaptureRecord* bestCapture(const std::vector<CaptureRecord>& records) {
  const CaptureRecord* best = nullptr;
  for (const CaptureRecord& record : records) {
    if (record.captureScore && (!best || *record.captureScore < *best->captureScore)) {
      best = &record;
    }
  }
  return best;
}

// The first entry of the record for the sensor, when the record has one.
const Entry* entryFor(const CaptureRecord& record, std::uint64_t id) {
  for (const Entry& entry : record.entries) {
    if (entry.sensorId == id) return &entry;
  }
  return nullptr;
}

// A usable entry beats an unusable one whatever the scores. Two unusable entries both score 0, so
// neither is better.
bool isBetter(const Entry& a, const Entry& b) {
  if (a.usable != b.usable) return a.usable;
  return a.score < b.score;
}

void writeEntry(std::ostream& text, const ReflectanceTargetCandidateImage& candidate,
                const Entry& entry,
                const std::unordered_map<unsigned long, SelectedReflectanceTarget>& selected) {
  text << " " << candidate.imagePath.path << " [" << candidate.imagePath.page << "] ";
  if (!entry.usable) {
    const auto* failure = std::get_if<ReflectanceTargetFailure>(&candidate.outcome);
    // A candidate never examined reads as a failure without message.
    const ReflectanceTargetFailure shown =
        failure ? *failure : ReflectanceTargetFailure{Failure::Unknown, {}};
    if (shown.reason == Failure::NoTargetDetected) {
      text << "no target detected";
    } else {
      text << "is unusable: " << toString(shown.reason) << " " << shown.message;
    }
  } else {
    const auto& detected = std::get<AutoDetectedReflectanceTarget>(candidate.outcome);
    text << "type " << toString(detected.target.type) << " score " << entry.score;
    const auto it = selected.find(entry.sensorId);
    // The path is compared as well, because several images can belong to the same sensor and only
    // the chosen one gets the mark.
    if (it != selected.end() && it->second.imagePath == candidate.imagePath) text << " BEST";
  }
  text << "\n   ";
}

}  // namespace

void detectReflectanceTargets(ReflectanceTargetCandidateGroups& groups,
                              const std::function<void(float)>& progress,
                              const std::function<bool()>& cancel,
                              const ReflectanceTargetFinder& finder) {
  if (!finder) throw std::invalid_argument("detectReflectanceTargets: no target finder");
  std::size_t total = 0;
  for (const auto& group : groups) total += group.size();
  const velmora::ioimage::readers::ImageReader reader =
      velmora::ioimage::readers::defaultImageReader();
  std::size_t visited = 0;
  for (auto& group : groups) {
    for (auto& candidate : group) {
      // Reported before the work on a candidate: with four of them 0, 0.25, 0.5 and 0.75, never 1.
      // The total cannot be 0 inside this loop.
      if (progress) progress(static_cast<float>(visited) / static_cast<float>(total));
      // Outcomes written so far remain, and the candidates not reached keep None.
      if (cancel && cancel()) return;
      ++visited;
      if (!std::holds_alternative<None>(candidate.outcome)) continue;
      // Inconsistent sensor data is settled before the image is read.
      if (isConsistent(candidate.sensorInfo).errorKinds != 0) {
        candidate.outcome = ReflectanceTargetFailure{Failure::InvalidInput, {}};
        continue;
      }
      const MissingInformation missing =
          isInformationMissingForCorrectionType(candidate.sensorInfo, candidate.correctionType);
      // One incompatible image proves the point for its sensor; the rest need not be read.
      if (missing != 0 && sensorHasIncompatibleImage(groups, sensorId(candidate))) continue;
      try {
        candidate.outcome = examine(candidate, missing, reader, finder);
      } catch (const velmora::ioimage::Exception& error) {
        candidate.outcome = ReflectanceTargetFailure{Failure::IoError, error.what()};
      } catch (const std::exception& error) {
        candidate.outcome = ReflectanceTargetFailure{Failure::Unknown, error.what()};
      }
    }
  }
}

std::unordered_map<unsigned long, SelectedReflectanceTarget> selectReflectanceTargets(
    const ReflectanceTargetCandidateGroups& groups, const std::function<void(std::string)>& log) {
  // The key is the set of sensor ids, so only captures of the same sensors compete. The ordered
  // map also fixes the order in which the sets are handled, which matters for sensors found in
  // several sets.
  std::map<std::set<std::uint64_t>, std::vector<CaptureRecord>> recordsBySensorSet;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    std::set<std::uint64_t> sensors;
    for (const auto& candidate : groups[g]) sensors.insert(sensorId(candidate));
    recordsBySensorSet[sensors].push_back(recordOf(groups[g], g));
  }

  std::unordered_map<unsigned long, SelectedReflectanceTarget> selected;
  selected.max_load_factor(1.0f);
  for (const auto& [sensors, records] : recordsBySensorSet) {
    if (const CaptureRecord* best = bestCapture(records)) {
      for (const auto& candidate : groups[best->groupIndex]) {
        // A complete capture has a detected target in each candidate, so selectedFrom cannot throw
        // here. try_emplace keeps the first choice: if sensor 1 is selected from set {1}, which
        // sorts before {1, 2}, the later set does not replace it.
        selected.try_emplace(sensorId(candidate), selectedFrom(candidate));
      }
      continue;
    }
    // Without a complete capture, each sensor gets its own best image, possibly from different
    // groups.
    for (const std::uint64_t id : sensors) {
      const CaptureRecord* bestRecord = nullptr;
      const Entry* bestEntry = nullptr;
      for (const CaptureRecord& record : records) {
        const Entry* entry = entryFor(record, id);
        if (entry && (!bestEntry || isBetter(*entry, *bestEntry))) {
          bestRecord = &record;
          bestEntry = entry;
        }
      }
      // A sensor without a usable image is left out of the result.
      if (!bestEntry || !bestEntry->usable) continue;
      for (const auto& candidate : groups[bestRecord->groupIndex]) {
        // entryFor also takes the first match, and entries follow the group's order, so this finds
        // the very candidate that was scored.
        if (sensorId(candidate) == id) {
          selected.try_emplace(id, selectedFrom(candidate));
          break;
        }
      }
    }
  }

  // Written after the selection because writeEntry looks up the chosen images to mark them. The
  // whole report goes to the callback in one call.
  if (log) {
    std::ostringstream text;
    text << "Available reflectance targets:" << (groups.empty() ? " none" : "\n");
    for (const auto& [sensors, records] : recordsBySensorSet) {
      for (const CaptureRecord& record : records) {
        text << "- [";
        const auto& group = groups[record.groupIndex];
        for (std::size_t i = 0; i < group.size(); ++i) {
          writeEntry(text, group[i], record.entries[i], selected);
        }
        if (record.captureScore) {
          text << "] capture score " << *record.captureScore << "\n";
        } else {
          text << "] --\n";
        }
      }
    }
    log(text.str());
  }
  return selected;
}

}  // namespace velmora::radiometry::optical
