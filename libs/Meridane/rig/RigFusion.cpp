/*
 * Resamples one image per camera into the rig's output frame and gathers the resulting layers in a
 * single image. Both fusion methods first call `canFuse`, so a refused call leaves their outputs
 * alone, then allocate one target layer per rig band, undistort into temporary images and hand the
 * layers over with `moveLayers`. The full-size path spreads the cameras over threads and combines
 * their masks; the thumbnail path runs them in turn at a reduced focal length.
 */
#include <algorithm>
#include <future>
#include <vector>

#include "Common/image/Image.h"
#include "Meridane/cameralens/UndistortImage.h"
#include "Meridane/rig/Rig.h"

// The fusion members of Rig: kept apart from the rig's geometry because they are the only
// ones that touch pixels.
namespace quarn::rig {

namespace {

using Images = std::vector<std::unique_ptr<image::ImageBase>>;

// Hands every layer of the undistorted images, in order, to the next layer of `target`; the
// pixel arrays change owner, so each pixel exists once.
void moveLayers(Images& sources, image::ImageBase& target) {
  image::visitImage(target, false, [&](auto& fused) {
    using Pixel = typename std::decay_t<decltype(fused)>::pixel_t;
    // The counter runs on across cameras: with one and two bands they fill layer 0 and layers 1
    // and 2. The target has enough layers because `addCamera` appends each camera's bands to the
    // rig's list.
    std::size_t next = 0;
    for (auto& source : sources) {
      for (auto& layer : image::imageCast<Pixel>(*source).layers) {
        fused.layers[next].band = std::move(layer.band);
        fused.layers[next].data.swap(layer.data);
        ++next;
      }
    }
    return true;
  });
}

}  // namespace

bool Rig::matchesRigCameras(const Images& images) const {
  if (images.size() != m_rigCameras.size()) return false;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const image::ImageBase* image = images[i].get();
    const RigCamera& camera = m_rigCameras[i];
    // The null test has to come first, since the other conditions read through the pointer.
    if (image == nullptr || !sameBands(image->bands(), camera.bands) ||
        image->rows() != camera.dimensions.numRows() ||
        image->cols() != camera.dimensions.numCols()) {
      return false;
    }
  }
  return true;
}

bool Rig::canFuse(const Images& images) const {
  if (!m_aligned || !matchesRigCameras(images)) return false;
  return std::all_of(images.begin(), images.end(), [&](const auto& image) {
    // `front()` exists and is not null here: an aligned rig has cameras, and `matchesRigCameras`
    // has checked one image for each. The common pixel type is what lets `moveLayers` cast every
    // source to the target's type.
    return image->storageType() == images.front()->storageType();
  });
}

bool Rig::fuseRigImages(const Images& images, std::unique_ptr<image::ImageBase>& fused,
                        double& focal, Mask& mask) const {
  if (!canFuse(images)) return false;
  const image::Dimensions& outDims = m_outputParameters.dimensions;
  fused = images.front()->createEmpty();
  fused->allocate(m_bands.size(), outDims.numRows(), outDims.numCols(), false);
  mask = Mask::Constant(outDims.numRows(), outDims.numCols(), true);

  // The bands are independent and their resampling is the whole cost of a fusion, so each
  // camera's runs on a thread of its own; the last one on the calling thread.
  Images undistorted(images.size());
  std::vector<undistort::Mask> cameraMasks(images.size());
  // Each call writes only the elements at its own index, and both vectors have their final size
  // before a thread starts, so no lock is needed.
  const auto undistortCamera = [&](std::size_t i) {
    const RigCamera& camera = m_rigCameras[i];
    return undistort::undistortImageWithOutputFocalAndDimensions(
        *images[i], camera.lensType, camera.lensParameters, m_rigRelativeHomographies[i],
        m_outputParameters.focal, outDims, undistorted[i], cameraMasks[i], true);
  };
  std::vector<std::future<bool>> others;
  for (std::size_t i = 0; i + 1 < images.size(); ++i) {
    others.push_back(std::async(std::launch::async, undistortCamera, i));
  }
  bool complete = undistortCamera(images.size() - 1);
  // `get()` stands left of `&&` so that every camera's result is collected even after one has
  // failed.
  for (auto& other : others) complete = other.get() && complete;
  if (!complete) return false;
  for (const undistort::Mask& cameraMask : cameraMasks) mask = mask && cameraMask;
  moveLayers(undistorted, *fused);
  focal = m_outputParameters.focal;
  return true;
}

bool Rig::fuseRigThumbnail(const Images& images, long width,
                           std::unique_ptr<image::ImageBase>& thumbnail) const {
  if (!canFuse(images)) return false;
  const image::Dimensions& outDims = m_outputParameters.dimensions;
  // For a 240 x 320 output with focal 320, width 80 gives scale 0.25, focal 80 and 60 rows. Width
  // 400 is capped at scale 1: focal and rows stay, and just the canvas gets wider.
  const double scale =
      std::min(static_cast<double>(width) / static_cast<double>(outDims.numCols()), 1.0);
  const double focal = m_outputParameters.focal * scale;
  const image::Dimensions thumbDims(
      static_cast<long>(static_cast<double>(outDims.numRows()) * scale), width);
  thumbnail = images.front()->createEmpty();
  thumbnail->allocate(m_bands.size(), thumbDims.numRows(), thumbDims.numCols(), false);

  Images undistorted(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const RigCamera& camera = m_rigCameras[i];
    undistort::Mask cameraMask;
    if (!undistort::undistortImageToThumbnail(*images[i], camera.lensType, camera.lensParameters,
                                              m_rigRelativeHomographies[i], focal, thumbDims,
                                              undistorted[i], cameraMask)) {
      // A failure leaves before any layer has been moved into the thumbnail.
      return false;
    }
  }
  moveLayers(undistorted, *thumbnail);
  return true;
}

}  // namespace quarn::rig
