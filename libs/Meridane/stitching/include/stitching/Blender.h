#pragma once

// How the candidate images of every pixel of one mosaic tile are weighted and combined.
//
// A blender lives for one tile. Mapping calls computeWeights once per tile pixel with the
// pixel's candidates in slot order (slot k holds the k-th accepted candidate, at most
// numberImages() of them); blending then calls blend once with one slot image per slot. Weights
// are 16-bit fixed-point fractions (65535 is the whole weight); every map starts at 65535 for
// slot 0 and 0 for the others, so a pixel that computeWeights leaves alone takes slot 0 alone.
//
// Several mapping threads may call computeWeights at once for different pixels: it writes only
// the pixel's own map elements. The maps must not be resized while mapping runs. blend runs on
// the calling thread (the robust nadir blender uses threads of its own). Sizes are not checked:
// the caller gives maps and slot images of the tile's size, at least numberImages() slot images
// with at least the output's layers, and allocates the output's layers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include <Eigen/Core>

#include "Common/image/Image.h"
#include "Meridane/stitching/include/stitching/Settings.h"

namespace quarn::stitching {

using WeightMap = Eigen::Array<std::uint16_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

template <typename T>
class Blender {
 public:
  virtual ~Blender() = default;

  virtual BlenderType getType() const = 0;
  // Image slots per pixel.
  virtual std::size_t numberImages() const = 0;
  // The weights of tile pixel (row, col) from its candidates, in slot order:
  // - distances: squared ground distance from the pixel to each candidate camera, as the camera
  //   finder measures it;
  // - nadirCosines: the vertical component of the unit vector from the ground point to each
  //   camera; filled only when usesNadirWeighting();
  // - borderValues: each candidate's distance in image pixels to its nearest image border, or,
  //   with nadir weighting, twice that over the image diagonal, clamped to [0.001, 1].
  virtual void computeWeights(std::size_t row, std::size_t col,
                              const std::vector<double>& distances,
                              const std::vector<double>& nadirCosines,
                              const std::vector<double>& borderValues) = 0;
  virtual bool usesNadirWeighting() const { return false; }
  // Whether blend reads the sample of a slot whose weight at the pixel is 0; when it does not,
  // such samples need not be taken.
  virtual bool readsWeightlessSlots() const { return true; }
  // Writes every layer the output has from the slot images and the weights.
  virtual void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) = 0;

  // One map of the tile's rows x cols per slot. Public: the GPU path and the moving-objects
  // debug output copy maps from one blender into another.
  std::vector<WeightMap> weights;

 protected:
  Blender() = default;
  Blender(const Blender&) = default;
  Blender& operator=(const Blender&) = default;
};

// Slot 0 only.
template <typename T>
class BlenderNone : public Blender<T> {
 public:
  BlenderType getType() const override { return BlenderType::NONE; }
  // Two, although blending reads only slot 0, so that mapping accepts two candidates.
  std::size_t numberImages() const override { return 2; }
  void computeWeights(std::size_t, std::size_t, const std::vector<double>&,
                      const std::vector<double>&, const std::vector<double>&) override {}
  // The output becomes a copy of slot 0.
  void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) override;
};

// The two nearest cameras, each weighted by the other's share of the summed distance.
template <typename T>
class BlenderLinear : public Blender<T> {
 public:
  BlenderLinear(std::size_t rows, std::size_t cols);

  BlenderType getType() const override { return BlenderType::LINEAR; }
  std::size_t numberImages() const override { return 2; }
  void computeWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                      const std::vector<double>& nadirCosines,
                      const std::vector<double>& borderValues) override;
  // A float slot that is not a number hands the pixel to the other, whatever its weight.
  bool readsWeightlessSlots() const override { return std::is_same_v<T, float>; }
  void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) override;
};

// The nearer of two cameras takes the pixel, with a linear transition across a window where
// their distances differ by less than its width, and a fade of the first image towards its
// border.
template <typename T>
class BlenderWindow : public Blender<T> {
 public:
  // `gsd`: metres per mosaic pixel. A Ratio amount is clamped to [0, 1].
  BlenderWindow(std::size_t rows, std::size_t cols, WindowType windowType, double gsd,
                double windowAmount);

  BlenderType getType() const override { return BlenderType::WINDOW; }
  std::size_t numberImages() const override { return 2; }
  void computeWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                      const std::vector<double>& nadirCosines,
                      const std::vector<double>& borderValues) override;
  bool readsWeightlessSlots() const override { return std::is_same_v<T, float>; }
  // As the linear blend; for float pixels a NaN sample gives the other slot the whole weight.
  void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) override;

 private:
  double m_gsd;
  double m_windowAmount;
  WindowType m_windowType;
};

// Up to numImages cameras, weighted by how close to vertical they see the pixel and how far it
// lies from their image borders.
template <typename T>
class BlenderNadirs : public Blender<T> {
 public:
  BlenderNadirs(std::size_t rows, std::size_t cols, std::size_t numImages);

  BlenderType getType() const override { return BlenderType::NADIRS; }
  std::size_t numberImages() const override { return m_numImages; }
  void computeWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                      const std::vector<double>& nadirCosines,
                      const std::vector<double>& borderValues) override;
  bool usesNadirWeighting() const override { return true; }
  // A float sample that is infinite weighs NaN into the sum, whatever its weight.
  bool readsWeightlessSlots() const override { return std::is_same_v<T, float>; }
  // The weighted sum of the slots; for float pixels the weighted mean of the slots whose
  // sample is a number (NaN where there is none).
  void blend(const std::vector<image::Image<T>>& slotImages, image::Image<T>& output) override;

 private:
  std::size_t m_numImages;
};

// The blender of `parameters.blenderType` for a tile of rows x cols: `numThreads` serves the
// robust nadir blender, `gsd` (metres per mosaic pixel) the window blender. Null for a type
// outside the enumeration.
template <typename T>
std::unique_ptr<Blender<T>> makeBlender(const BlenderParameters& parameters, std::size_t rows,
                                        std::size_t cols, std::size_t numThreads, double gsd);

#define QUARN_STITCHING_BLENDERS(T)                           \
  extern template class BlenderNone<T>;                       \
  extern template class BlenderLinear<T>;                     \
  extern template class BlenderWindow<T>;                     \
  extern template class BlenderNadirs<T>;                     \
  extern template std::unique_ptr<Blender<T>> makeBlender<T>( \
      const BlenderParameters&, std::size_t, std::size_t, std::size_t, double);
QUARN_STITCHING_BLENDERS(unsigned char)
QUARN_STITCHING_BLENDERS(unsigned short)
QUARN_STITCHING_BLENDERS(float)
QUARN_STITCHING_BLENDERS(int)
#undef QUARN_STITCHING_BLENDERS

}  // namespace quarn::stitching
