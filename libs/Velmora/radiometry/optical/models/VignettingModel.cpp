/*
 * Builds full-frame vignetting maps from three kinds of model: a polynomial in x and y, a
 * polynomial in the distance from a centre, and a coarse grid that is enlarged.
 * createVignettingModel chooses the kind, and map() then computes a new image on each call from
 * what the constructor stored. The polynomial models keep copies of their coefficients, while the
 * grid model refers to the caller's image. Grid enlargement treats even and odd rows as separate
 * images, so neighbouring rows of the two sets are never blended.
 */
#include "Velmora/radiometry/optical/models/VignettingModel.h"

#include <cmath>
#include <ostream>

#include "Velmora/radiometry/optical/detail/RowLoop.h"
#include "Velmora/radiometry/optical/models/MatrixFunctions.h"
#include "Velmora/radiometry/optical/models/RadiometricFunctions.h"

namespace velmora::radiometry::optical {

struct Polynomial2dVignettingModel::Impl {
  // Entry (i, k) multiplies x^i * y^k: rows are powers of x, columns powers of y.
  Eigen::MatrixXd coefficients;
  long width = 0;
  long height = 0;
};

Polynomial2dVignettingModel::Polynomial2dVignettingModel(const Eigen::MatrixXd& coefficients,
                                                         long width, long height)
    : m_impl(std::make_unique<Impl>(Impl{coefficients, width, height})) {}

Polynomial2dVignettingModel::~Polynomial2dVignettingModel() = default;

BandImage Polynomial2dVignettingModel::map() const {
  const Eigen::MatrixXd& c = m_impl->coefficients;
  const long width = m_impl->width;
  const long height = m_impl->height;
  // The polynomials in x depend on the column only: evaluated once per column, they let the
  // map be written row by row.
  Eigen::MatrixXd columnValues(c.cols(), width);
  for (long j = 0; j < width; ++j) {
    // Dividing by the width, not width - 1, keeps x below 1: a width of 4 gives 0, 0.25, 0.5 and
    // 0.75.
    const double x = static_cast<double>(j) / static_cast<double>(width);
    for (long k = 0; k < c.cols(); ++k) {
      double value = 0.0;
      // Horner's scheme from the highest power down. Coefficients 2, 3, 4 at x = 0.5 run 4, 5,
      // 4.5, which equals 2 + 1.5 + 1.
      for (long i = c.rows() - 1; i >= 0; --i) value = value * x + c(i, k);
      columnValues(k, j) = value;
    }
  }
  BandImage result(height, width);
  // Each call writes row i alone and only reads columnValues, so the result does not depend on the
  // order of the rows.
  detail::forEachRow(height, [&](Eigen::Index i) {
    const double y = static_cast<double>(i) / static_cast<double>(height);
    for (long j = 0; j < width; ++j) {
      double value = 0.0;
      // The same scheme in y, with the column's x polynomials as coefficients. Values stay in
      // double until the final store.
      for (long k = c.cols() - 1; k >= 0; --k) value = value * y + columnValues(k, j);
      result(i, j) = static_cast<float>(value);
    }
  });
  return result;
}

void Polynomial2dVignettingModel::print(std::ostream& os) const {
  os << "2D polynomial: image size " << m_impl->width << "x" << m_impl->height << " "
     << m_impl->coefficients;
}

struct RadialPolynomialVignettingModel::Impl {
  Eigen::VectorXd coefficients;
  long width = 0;
  long height = 0;
  // In pixels, x being the column and y the row, counted from the top-left pixel at (0, 0).
  Eigen::Vector2d centre;
};

RadialPolynomialVignettingModel::RadialPolynomialVignettingModel(
    const Eigen::VectorXd& coefficients, long width, long height, const Eigen::Vector2d& centre)
    : m_impl(std::make_unique<Impl>(Impl{coefficients, width, height, centre})) {}

RadialPolynomialVignettingModel::~RadialPolynomialVignettingModel() = default;

BandImage RadialPolynomialVignettingModel::map() const {
  const Eigen::VectorXd& c = m_impl->coefficients;
  BandImage result(m_impl->height, m_impl->width);
  detail::forEachRow(result.rows(), [&](Eigen::Index i) {
    const double dy = static_cast<double>(i) - m_impl->centre.y();
    for (long j = 0; j < result.cols(); ++j) {
      const double dx = static_cast<double>(j) - m_impl->centre.x();
      // The distance is in pixels and is not scaled by the image size, so the coefficients must
      // suit pixel units. With the centre at (3, 4), pixel (0, 0) has r = 5, and coefficients 1
      // and 0.01 give 1.05.
      const double r = std::sqrt(dx * dx + dy * dy);
      double value = 0.0;
      for (long k = c.size() - 1; k >= 0; --k) value = value * r + c(k);
      result(i, j) = static_cast<float>(value);
    }
  });
  return result;
}

void RadialPolynomialVignettingModel::print(std::ostream& os) const {
  os << "Radial polynomial: center " << m_impl->centre.x() << "," << m_impl->centre.y()
     << " coefficients " << m_impl->coefficients;
}

struct KestraneAlderwickPlusVignettingModel::Impl {
  // Not a copy: the image must outlive the model, because map() reads it on every call.
  const BandImage& vignetting;
  long width = 0;
  long height = 0;
};

KestraneAlderwickPlusVignettingModel::KestraneAlderwickPlusVignettingModel(
    const BandImage& vignetting, long width, long height)
    : m_impl(std::make_unique<Impl>(Impl{vignetting, width, height})) {}

KestraneAlderwickPlusVignettingModel::~KestraneAlderwickPlusVignettingModel() = default;

BandImage KestraneAlderwickPlusVignettingModel::map() const {
  return zoomEvenOddRows(m_impl->vignetting, m_impl->width, m_impl->height,
                         "Alderwick vignetting model");
}

void KestraneAlderwickPlusVignettingModel::print(std::ostream& os) const {
  os << "Alderwick Plus vignetting model";
}

namespace {

template <typename Matrix>
BandImage zoomHalves(const Matrix& coarse, long width, long height, const std::string& context) {
  // Must precede the division below: it rules out an empty grid and ensures that one factor serves
  // both directions.
  verifyConsistentMatrixBlocks(height, width, coarse.rows(), coarse.cols(), context);
  const auto factor = static_cast<unsigned>(width / coarse.cols());
  // A 4 x 6 grid for an 8 x 12 image has factor 2: each half is 2 x 6, grows to 4 x 12, and the
  // two interleave to 8 x 12. Both halves need at least two rows, so the grid needs four. An odd
  // number of grid rows works only with factor 1, since otherwise the enlarged halves differ by
  // more than one row.
  const auto [even, odd] = splitEvenOddRows(coarse);
  return zoomInterleavedRows(even, odd, factor);
}

}  // namespace

BandImage zoomEvenOddRows(const BandImage& coarse, long width, long height,
                          const std::string& context) {
  return zoomHalves(coarse, width, height, context);
}

BandImage zoomEvenOddRows(const DoubleMatrix& coarse, long width, long height,
                          const std::string& context) {
  return zoomHalves(coarse, width, height, context);
}

std::unique_ptr<IVignettingModel> createVignettingModel(const Camera& camera,
                                                        const AlderwickPlusCameraModel* model) {
  const long width = static_cast<long>(camera.width);
  const long height = static_cast<long>(camera.height);
  // A camera model takes precedence over the camera's own vignetting data. The result refers to
  // model->vignetting, so the model must outlive it.
  if (model) {
    return std::make_unique<KestraneAlderwickPlusVignettingModel>(model->vignetting, width, height);
  }
  if (const auto* radial = std::get_if<RadialPolynomialVignettingData>(&camera.vignetting)) {
    // The casts produce double copies, so this result does not depend on the camera's lifetime.
    return std::make_unique<RadialPolynomialVignettingModel>(
        radial->coefficients.cast<double>(), width, height, radial->center.cast<double>());
  }
  if (const auto* polynomial = std::get_if<Polynomial2dVignettingData>(&camera.vignetting)) {
    return std::make_unique<Polynomial2dVignettingModel>(polynomial->coefficients, width, height);
  }
  // Null means the camera carries neither kind of polynomial; callers must test for it before
  // calling map().
  return nullptr;
}

}  // namespace velmora::radiometry::optical
