/*
 * Keeps a raster and its georeference in step while they are built, cloned, masked and cropped.
 * Cropping first masks the held raster in place, then finds the box of kept pixels, copies each
 * layer's part into a new raster, and last replaces both raster and transform. The transform is
 * rebuilt with the box's size and a shifted origin, so the remaining pixels keep their positions
 * on the ground.
 */
#include "Common/geoimage/GeolocatedImage.h"

#include "Common/image/Image.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

namespace quarn::geoimage {

namespace {

// First and last index holding a set value; nothing when none is set.
template <typename Flags>
bool findSetRange(const Flags& flags, Eigen::Index& first, Eigen::Index& last) {
  // The forward scan is bounded by the size. The backward scan needs no bound, because by then a
  // set value is known to exist.
  first = 0;
  while (first < flags.size() && !flags(first)) ++first;
  if (first == flags.size()) return false;
  last = flags.size() - 1;
  while (!flags(last)) --last;
  return true;
}

}  // namespace

GeolocatedImage::GeolocatedImage() : m_transform(std::string(), Eigen::Matrix3d::Zero(), 0, 0) {}

// The transform reads its size from m_image, since the parameter is already moved from. This
// relies on m_image being declared before m_transform.
GeolocatedImage::GeolocatedImage(std::unique_ptr<image::ImageBase> image,
                                 const GeoImageTransformUnits& transform)
    : m_image(std::move(image)),
      m_transform(m_image
                      ? GeoImageTransformUnits(transform.getWkt(), transform.getPxToUnitsMatrix(),
                                               m_image->rows(), m_image->cols())
                      : transform) {}

std::unique_ptr<GeolocatedImage> GeolocatedImage::clone() const {
  return std::make_unique<GeolocatedImage>(m_image ? image::cloneImage(*m_image) : nullptr,
                                           m_transform);
}

std::unique_ptr<image::ImageBase> GeolocatedImage::releaseImage() { return std::move(m_image); }

bool GeolocatedImage::cropToMask(const image::Mask& mask, bool keepSize) {
  if (!m_image) return false;

  // A single float layer is a value raster (elevation, index): NaN marks no
  // data there, where an alpha layer would be taken for a second band.
  const bool masked =
      m_image->storageType() == image::StorageType::FLOAT32 && m_image->numLayers() == 1
          ? image::applyMask(*m_image, mask, std::numeric_limits<float>::quiet_NaN())
          : image::maskToAlpha(*m_image, mask, true);
  if (!masked) return false;
  // Returns before the box search, so with keepSize a mask that keeps no pixel still counts as
  // success.
  if (keepSize) return true;

  Eigen::Index firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
  // Checking rows is enough: a set value in some row also lies in some column, so the column
  // search below cannot fail.
  if (!findSetRange(mask.rowwise().any(), firstRow, lastRow)) return false;
  findSetRange(mask.colwise().any(), firstCol, lastCol);
  // Both ends are inclusive, hence the + 1: rows 2 to 5 make 4 rows.
  const long boxRows = static_cast<long>(lastRow - firstRow + 1);
  const long boxCols = static_cast<long>(lastCol - firstCol + 1);

  std::unique_ptr<image::ImageBase> cropped = m_image->createEmpty();
  // The layer count is read after masking, so that an alpha layer added there is copied too.
  cropped->allocate(m_image->numLayers(), boxRows, boxCols, false);
  image::visitImage(*m_image, false, [&](const auto& source) {
    using T = typename std::decay_t<decltype(source)>::pixel_t;
    // The cast uses the source's pixel type, so the new raster must have the same storage type as
    // the old one.
    image::Image<T>& target = image::imageCast<T>(*cropped);
    for (std::size_t i = 0; i < source.layers.size(); ++i) {
      target.layers[i].band = source.layers[i].band;
      target.layers[i].data = source.layers[i].data.block(firstRow, firstCol, boxRows, boxCols);
    }
    return true;
  });
  // The old raster is released only here, after its layers have been copied.
  m_image = std::move(cropped);

  // Scale 1.0 keeps the pixel size and only the origin moves: in a north-up raster of 0.5 m
  // pixels, a box starting at row 2, column 4 shifts it 2 m east and 1 m south.
  m_transform = GeoImageTransformUnits(
      m_transform.getWkt(),
      transformPxToUnitsMatrix(m_transform.getPxToUnitsMatrix(), static_cast<long>(firstRow),
                               static_cast<long>(firstCol), 1.0),
      boxRows, boxCols);
  return true;
}

}  // namespace quarn::geoimage
