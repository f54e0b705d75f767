// What a processing run would use of the pending files, and what it would leave out.

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "Common/image/metadataHelpers.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/scan/BandsClassifier.h"

namespace quarn::pipeline {

using CaptureItem = GraphBuilderImpl::CaptureItem;

namespace {

using Reason = ImageUse::Reason;

// Collects the files left out, grouped by reason and detail in order of first appearance.
class LeftOutFiles {
 public:
  // Appends files to the group of this reason and detail, creating the group on first sight. The
  // size passed to try_emplace is the position the new group gets from the push_back that follows,
  // so the two statements belong together. Adding details A, B and A again gives positions 0, 1
  // and 0, and the third call only lengthens the first group.
  void add(Reason reason, const std::string& detail, const std::vector<std::string>& files) {
    const auto [entry, inserted] = m_groupOf.try_emplace({reason, detail}, m_groups.size());
    if (inserted) m_groups.push_back({reason, detail, {}});
    std::vector<std::string>& kept = m_groups[entry->second].files;
    kept.insert(kept.end(), files.begin(), files.end());
  }

  // By reason, each reason's groups in order of first appearance.
  std::vector<ImageUse::LeftOut> groups() const {
    std::vector<ImageUse::LeftOut> sorted = m_groups;
    // The order of the Reason enumerators decides the order of the groups. The sort works on a
    // copy because m_groupOf holds positions in the unsorted m_groups, and it must be stable to
    // keep first appearance within a reason.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      return static_cast<int>(a.reason) < static_cast<int>(b.reason);
    });
    return sorted;
  }

 private:
  std::vector<ImageUse::LeftOut> m_groups;
  std::map<std::pair<Reason, std::string>, std::size_t> m_groupOf;
};

// The camera names of captures, each once, in order of first appearance; only those the
// database lacks when `unsupportedOnly`.
std::string cameraNames(const std::vector<const CaptureItem*>& captures, bool unsupportedOnly) {
  std::vector<std::string> names;
  for (const CaptureItem* item : captures) {
    for (const auto& source : item->cameraSources) {
      const bool unsupported =
          source.parameterSource == cameradb::CameraParameterSource::NOT_AVAILABLE;
      const std::string& name = source.cameraDescription.name;
      if ((unsupported || !unsupportedOnly) &&
          std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
      }
    }
  }
  return utils::join(names, ", ");
}

std::string bandNames(const std::vector<image::Band>& bands) {
  std::vector<std::string> names;
  for (const image::Band& band : bands) names.push_back(bandTypeToString(band.type));
  return utils::join(names, ", ");
}

// Where the captures lie: the mean of their positions, in degrees with five decimals (a metre).
std::string placeOf(const std::vector<const CaptureItem*>& captures) {
  double latitude = 0.0;
  double longitude = 0.0;
  for (const CaptureItem* item : captures) {
    latitude += item->gps.latitude;
    longitude += item->gps.longitude;
  }
  // The mean needs at least one capture, since it divides by their number.
  const double n = static_cast<double>(captures.size());
  std::ostringstream text;
  // A locale with decimal commas would blur the comma that separates latitude from longitude.
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(5) << latitude / n << ", " << longitude / n;
  return text.str();
}

std::vector<std::string> filesOf(const std::vector<const CaptureItem*>& captures) {
  std::vector<std::string> files;
  for (const CaptureItem* item : captures) {
    files.insert(files.end(), item->imagePaths.begin(), item->imagePaths.end());
  }
  return files;
}

}  // namespace

ImageUse GraphBuilderImpl::getImageUse() const {
  // Held to the end, so that the queue, the unreadable files and the results are read in one
  // state. The mutex is not recursive, so a caller must not hold it already.
  std::lock_guard<std::mutex> lock(m_builderMutex);
  LeftOutFiles leftOut;
  for (const UnreadableFile& file : m_unreadableFiles) {
    leftOut.add(Reason::UNREADABLE, file.reason, {file.path});
  }
  // the steps of processScanningMetadata, on copies
  geocamera::RigManager scratch({cameradb::getFullXMLstr(), {}});
  // The grouping below gets this scratch manager, filled with the known rigs, in place of
  // m_results.rigManager.
  scratch.copyRigsFrom(*m_results.rigManager);
  CaptureItemQueues queues =
      scanningMetadataIntoCaptureItems(m_scanningMetadataQueue, m_nextCaptureIndex, {}, scratch);
  for (const DuplicateFile& duplicate : queues.duplicates) {
    leftOut.add(Reason::DUPLICATE, {}, {duplicate.path});
  }
  for (const CaptureItem& item : queues.invalidCaptures) {
    // An invalid capture is put down to the cameras the database lacks, if there are such;
    // otherwise the reason is NOT_A_RIG and the detail names all its cameras.
    const std::string unsupported = cameraNames({&item}, true);
    if (unsupported.empty()) {
      leftOut.add(Reason::NOT_A_RIG, cameraNames({&item}, false), item.imagePaths);
    } else {
      leftOut.add(Reason::UNSUPPORTED_CAMERA, unsupported, item.imagePaths);
    }
  }

  std::deque<CaptureItem> captures;
  for (CaptureItem& item : queues.validCaptures) {
    // Only the accepting branch moves the item, so the other one can still read its paths.
    if (hasValidGps(item)) {
      captures.push_back(std::move(item));
    } else {
      leftOut.add(Reason::NO_GPS, {}, item.imagePaths);
    }
  }
  BandsClassifier classifier;
  // A key band definition already computed takes precedence. Without one it is derived from the
  // captures that passed the GPS check, so this has to follow that filter.
  if (m_keyBandDefinitionComputed) {
    classifier.setKeyBandDefinition(m_keyBandDefinition);
  } else {
    BandsClassifier first;
    for (std::size_t i = 0; i < captures.size(); ++i) first.addBands(captures[i].bands, i);
    classifier.setKeyBandDefinition(first.computeKeyBandDefinition());
  }
  std::deque<CaptureItem> processed;
  for (CaptureItem& item : captures) {
    if (classifier.checkBandDefinition(item.bands)) {
      processed.push_back(std::move(item));
    } else {
      leftOut.add(Reason::OTHER_BANDS,
                  bandNames(item.bands) + " of camera " + cameraNames({&item}, false),
                  item.imagePaths);
    }
  }

  // A copy, so that whatever processCaptureLocations writes to it does not reach m_results.
  std::optional<coordinates::ProjectedCoordinates> system = m_results.projectedCoordinates;
  processCaptureLocations(processed, system, m_transverseMercatorType);
  std::set<std::size_t> unconnected;
  for (const std::vector<std::size_t>& group : capturesNotConnected(processed)) {
    std::vector<const CaptureItem*> members;
    for (const std::size_t i : group) {
      // The pointers stay valid because the deque is not changed from here on.
      members.push_back(&processed[i]);
      unconnected.insert(i);
    }
    leftOut.add(Reason::NOT_CONNECTED,
                "camera " + cameraNames(members, false) + " around " + placeOf(members),
                filesOf(members));
  }

  ImageUse use;
  // Queued records and unreadable files add up: 10 records and 2 unreadable files make 12 files
  // given.
  use.filesGiven = m_scanningMetadataQueue.size() + m_unreadableFiles.size();
  for (std::size_t i = 0; i < processed.size(); ++i) {
    // Counts files, not captures: a connected capture of 5 files adds 5, one in the unconnected
    // set adds nothing.
    if (!unconnected.count(i)) use.filesUsed += processed[i].imagePaths.size();
  }
  use.leftOut = leftOut.groups();
  return use;
}

}  // namespace quarn::pipeline
