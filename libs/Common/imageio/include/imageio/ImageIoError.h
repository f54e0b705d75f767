#pragma once

#include <stdexcept>

namespace quarn::imageio {

// Base of the raster file library's errors. The message says what failed and names the file;
// catch ImageIoError (or std::runtime_error) to handle all of them.
class ImageIoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened, read, created or written: missing, unreadable, a full disk.
class FileAccessError : public ImageIoError {
 public:
  using ImageIoError::ImageIoError;
};

// A file whose content cannot be decoded or represented: not a raster GDAL reads, a pixel type
// or band count the library does not hold, sizes in its header that its bytes cannot back, a
// malformed side file, a missing georeference.
class FormatError : public ImageIoError {
 public:
  using ImageIoError::ImageIoError;
};

// Arguments that contradict what they apply to: an image without pixels to write, a scale
// that is not a power of two.
class InvalidInputError : public ImageIoError {
 public:
  using ImageIoError::ImageIoError;
};

}  // namespace quarn::imageio
