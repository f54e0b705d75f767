#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quarn::pipeline {

// A file left out as unreadable, and why, in words that follow the file's name ("it is cut off
// inside its headers").
struct UnreadableFile {
  std::string path;
  std::string reason;
};

// What a run will make of the images handed to it, known before any work: how many files it
// uses, and the files it leaves out, by reason. Each file left out is listed once, under the
// first reason that excludes it in this order.
struct ImageUse {
  enum class Reason : std::int32_t {
    UNREADABLE = 0,          // the file cannot be read, or its image data do not decode whole
    DUPLICATE = 1,           // the same picture as a file given before
    UNSUPPORTED_CAMERA = 2,  // the camera database does not know the camera
    NOT_A_RIG = 3,           // band files of one shot whose pixel types differ or make no rig
    NO_GPS = 4,              // no position
    OTHER_BANDS = 5,         // another band set than the one processed
    NOT_CONNECTED = 6,       // no chain of matching partners to the largest group of captures
    NOT_MATCHED = 7,         // partners inside the survey, but no feature match joins them to it
  };

  // Files left out for one reason; `detail` tells groups of one reason apart: the fault of
  // unreadable files, the name of an unsupported camera, the cameras of files that make no
  // rig, the bands and cameras of another band set, the cameras and place of a group that is
  // not connected. Empty for the other reasons.
  struct LeftOut {
    Reason reason = Reason::UNREADABLE;
    std::string detail;
    std::vector<std::string> files;  // as given, in the order of the scan
  };

  std::uint64_t filesGiven = 0;  // files added and not yet processed, readable or not
  std::uint64_t filesUsed = 0;
  std::vector<LeftOut> leftOut;  // by reason, then by first file

  std::uint64_t filesLeftOut() const;
};

// The use as the user reads it: the counts on one line, then a line per group of files left
// out with its count, reason and first `namesShown` files.
std::string imageUseToStr(const ImageUse& use, std::size_t namesShown = 3);

// The use once a run has left out `files`, which the scan counted used and the matching joined
// to none of the largest group.
ImageUse withFilesNotMatched(ImageUse use, const std::vector<std::string>& files);

// The use once a run has left out `files`, which the scan counted used but whose pixels could
// not be loaded since (cut or changed after the scan): they join the unreadable files, each
// under its reason.
ImageUse withFilesNotLoaded(ImageUse use, const std::vector<UnreadableFile>& files);

}  // namespace quarn::pipeline
