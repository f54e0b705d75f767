/*
 * Words the account of which images a run uses and leaves out, and corrects it when later steps
 * drop more files. The scan's ImageUse goes by value through withFilesNotMatched or
 * withFilesNotLoaded, which lower the used count and add the files to leftOut, so the caller's own
 * object is unchanged. Both keep the groups ordered by reason, the order in which imageUseToStr
 * prints them.
 */
#include "Meridane/pipeline/scan/ImageUse.h"

#include <algorithm>
#include <sstream>

#include "Meridane/pipeline/scan/RepeatedWarnings.h"

namespace quarn::pipeline {
namespace {

// The words follow the file count, as in "2 copies of files given before".
std::string reasonText(const ImageUse::LeftOut& group) {
  using Reason = ImageUse::Reason;
  switch (group.reason) {
    case Reason::UNREADABLE:
      return "unreadable (" + group.detail + ")";
    case Reason::DUPLICATE:
      return "copies of files given before";
    case Reason::UNSUPPORTED_CAMERA:
      return "of the unsupported camera " + group.detail;
    case Reason::NOT_A_RIG:
      return "whose band files make no rig (" + group.detail + ")";
    case Reason::NO_GPS:
      return "without a GPS position";
    case Reason::OTHER_BANDS:
      return "of another band set than the one processed (" + group.detail + ")";
    case Reason::NOT_CONNECTED:
      return "not connected to the largest group of overlapping images (" + group.detail + ")";
    case Reason::NOT_MATCHED:
      return "not connected by any feature match to the largest group of images";
  }
  // Reached only by a value outside the enumerators. Without a default label, compilers can warn
  // when a new reason has no case.
  return group.detail;
}

}  // namespace

std::uint64_t ImageUse::filesLeftOut() const {
  std::uint64_t count = 0;
  for (const LeftOut& group : leftOut) count += group.files.size();
  return count;
}

std::string imageUseToStr(const ImageUse& use, std::size_t namesShown) {
  std::ostringstream text;
  text << "Images: " << use.filesGiven << " given, " << use.filesUsed << " used";
  if (!use.leftOut.empty()) text << ", " << use.filesLeftOut() << " left out:";
  text << "\n";
  for (const ImageUse::LeftOut& group : use.leftOut) {
    text << "  " << group.files.size() << " " << reasonText(group) << ": "
         << firstNames(group.files, namesShown) << "\n";
  }
  return text.str();
}

ImageUse withFilesNotMatched(ImageUse use, const std::vector<std::string>& files) {
  if (files.empty()) return use;
  // Limited to the count itself, as the unsigned value would wrap: 2 used less 3 files gives 0.
  use.filesUsed -= std::min<std::uint64_t>(use.filesUsed, files.size());
  // NOT_MATCHED is the last reason, so appending keeps the order.
  use.leftOut.push_back({ImageUse::Reason::NOT_MATCHED, {}, files});
  return use;
}

ImageUse withFilesNotLoaded(ImageUse use, const std::vector<UnreadableFile>& files) {
  using Reason = ImageUse::Reason;
  use.filesUsed -= std::min<std::uint64_t>(use.filesUsed, files.size());
  for (const UnreadableFile& file : files) {
    const auto sameReason = [&file](const ImageUse::LeftOut& group) {
      return group.reason == Reason::UNREADABLE && group.detail == file.reason;
    };
    const auto group = std::find_if(use.leftOut.begin(), use.leftOut.end(), sameReason);
    if (group != use.leftOut.end()) {
      group->files.push_back(file.path);
      continue;
    }
    // a new reason comes after the unreadable groups there are, before every other reason
    const auto after = std::find_if(use.leftOut.begin(), use.leftOut.end(),
                                    [](const auto& g) { return g.reason != Reason::UNREADABLE; });
    // The insertion invalidates iterators into leftOut, which is why both searches start afresh
    // for each file.
    use.leftOut.insert(after, {Reason::UNREADABLE, file.reason, {file.path}});
  }
  return use;
}

}  // namespace quarn::pipeline
