#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Meridane/stitching/include/stitching/InvalidInputError.h"

namespace quarn::stitching {

// A capture whose image files can no longer be read (cut, removed or rewritten since graph
// building loaded them), raised while composing, with no output left behind: the caller may
// leave `files()` out and compose again.
class UnreadableCaptureError : public InvalidInputError {
 public:
  UnreadableCaptureError(const std::string& message, std::vector<std::string> files)
      : InvalidInputError(message), m_files(std::move(files)) {}

  const std::vector<std::string>& files() const { return m_files; }

 private:
  std::vector<std::string> m_files;
};

}  // namespace quarn::stitching
