/*
 * Picks a decoder for a file by asking the registered drivers for scores and trying the willing
 * ones in turn. Both read forms share readWithBestDriver and differ in the driver call they pass
 * to it. An empty result moves on to the next candidate, whereas an exception leaves the loop at
 * once.
 */
#include "Velmora/ioimage/readers/ImageReader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Velmora/ioimage/types/Exceptions.h"

namespace velmora::ioimage::readers {

struct ImageReader::Drivers {
  std::vector<std::unique_ptr<detail::IImageReaderDriver>> list;
};

namespace {

struct Candidate {
  std::int32_t score;
  const detail::IImageReaderDriver* driver;
};

template <typename ReadFunction>
Image readWithBestDriver(const std::vector<std::unique_ptr<detail::IImageReaderDriver>>& drivers,
                         const ImagePath& path, DriverFeatures features, ReadFunction readWith) {
  std::vector<Candidate> candidates;
  for (const auto& driver : drivers) {
    const std::int32_t score = driver->score(path, features);
    if (score > 0) {
      // The plain pointer stays valid because the driver list keeps ownership and is not changed
      // during a read.
      candidates.push_back({score, driver.get()});
    }
  }
  // The sort has to be stable to keep the order of add among equals: scores 50, 80, 50 are tried
  // as second, first, third.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  for (const Candidate& candidate : candidates) {
    if (std::optional<Image> image = readWith(*candidate.driver)) {
      // Moving out of the optional spares a copy of the pixels.
      return std::move(*image);
    }
  }
  // Reached both when no driver scored above 0 and when every candidate declined.
  throw FormatNotSupported("ImageReader: Could not find suitable reader");
}

}  // namespace

ImageReader::ImageReader() : m_drivers(std::make_unique<Drivers>()) {}

ImageReader::ImageReader(ImageReader&&) noexcept = default;

ImageReader& ImageReader::operator=(ImageReader&&) noexcept = default;

ImageReader::~ImageReader() = default;

void ImageReader::add(std::unique_ptr<detail::IImageReaderDriver>&& driver) {
  if (!driver) {
    throw std::invalid_argument("ImageReader: cannot add a null driver");
  }
  m_drivers->list.push_back(std::move(driver));
}

Image ImageReader::read(const ImagePath& path, DriverFeatures features) const {
  return readWithBestDriver(
      m_drivers->list, path, features,
      [&](const detail::IImageReaderDriver& driver) { return driver.read(path, features); });
}

Image ImageReader::read(const ImagePath& path, const Rect& region, DriverFeatures features) const {
  // The flag is added before scoring, so a driver that cannot read regions can already refuse
  // there.
  const DriverFeatures regionFeatures = features | DriverFeatures::ReadRegion;
  return readWithBestDriver(m_drivers->list, path, regionFeatures,
                            [&](const detail::IImageReaderDriver& driver) {
                              return driver.read(path, region, regionFeatures);
                            });
}

}  // namespace velmora::ioimage::readers
