#pragma once

#include <exception>

namespace quarn::image {

// Base of the image model's errors. Neither class carries context: callers that catch them
// know which image and band they asked for.
class ImageError : public std::exception {
 public:
  const char* what() const noexcept override { return "image error"; }
};

// A band that an operation needs is not in the image.
class NonExistentBandError : public ImageError {
 public:
  const char* what() const noexcept override { return "band not present in image"; }
};

}  // namespace quarn::image
