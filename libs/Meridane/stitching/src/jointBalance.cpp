#include "Meridane/stitching/src/jointBalance.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <Eigen/Cholesky>

#include "Common/utils/Log.h"

namespace quarn::colorbalance {

namespace {

using Vector6 = Eigen::Matrix<double, 6, 1>;
using Matrix6 = Eigen::Matrix<double, 6, 6>;

// Against the equalising terms, which count about one per observation, a weak pull that fixes
// the mosaic's level and holds the brightness fields that neighbours cannot tell apart (a
// slope or a bowl over the whole mosaic) near none; ten times more leaves steps of several
// per cent at short seams, ten times less lets such fields grow.
constexpr double kPriorWeight = 1e-3;
// A slope or a bowl over the whole mosaic needs linear and cross terms in every image, which
// neighbours cannot tell from a true correction, and on relief they grow into colour casts at
// the mosaic's edges; a pull per observation holds those terms near none. The squares, which a
// lens's fall-off needs, stay free.
constexpr double kShapeWeight = 1e-2;
constexpr Eigen::Index kShapeTerms[] = {1, 2, 5};
// Keeps a block invertible when its image's observations span fewer than six directions.
constexpr double kRidge = 1e-9;
constexpr double kTolerance = 1e-10;
constexpr int kMaxSteps = 12;
constexpr double kSettledStep = 1e-7;
constexpr int kStepsBeforeTrim = 2;
constexpr double kTrimDeviations = 3.0;
constexpr double kMinTrim = 0.02;
constexpr double kMadToSigma = 1.4826;

// One observation: its image and its regressors s (1, x, y, x², y², x y), s its value.
struct Term {
  std::int32_t image = 0;
  Vector6 row = Vector6::Zero();
};

// The band's terms location by location: location k holds terms[starts[k]] to
// terms[starts[k + 1] - 1].
struct BandTerms {
  std::vector<Term> terms;
  std::vector<std::size_t> starts{0};
};

BandTerms bandTerms(const AbsoluteCorrectionData& data, std::uint64_t band,
                    const std::vector<double>& exposureFactors) {
  BandTerms result;
  for (const auto& [location, sample] : data.samples) {
    if (!weightedIn(sample, band)) continue;
    for (const ObservationPoint& point : sample.points) {
      if (!usableIn(point, band)) continue;
      const double s = double(point.values[band]) * exposureFactors[std::size_t(point.imageId)];
      const double x = point.imageCoordinates.x();
      const double y = point.imageCoordinates.y();
      Term term;
      term.image = point.imageId;
      term.row << s, s * x, s * y, s * x * x, s * y * y, s * x * y;
      result.terms.push_back(term);
    }
    if (result.terms.size() > result.starts.back()) result.starts.push_back(result.terms.size());
  }
  return result;
}

// The normal equations of one Gauss-Newton step, a 6 x 6 block per image and per pair of images
// that share a location. Term t enters with its row `rows[t]` (the derivative of its log
// corrected value) and its residuals `deviations[t]` from its location's mean and `priors[t]`
// from its observed value, both in log; `models` are the coefficients the step starts from.
class BlockSystem {
 public:
  BlockSystem(const BandTerms& band, const std::vector<Vector6>& rows,
              const std::vector<double>& deviations, const std::vector<double>& priors,
              const std::vector<bool>& kept, const Eigen::VectorXd& models, std::size_t imageCount)
      : m_diagonal(imageCount, Matrix6::Zero()), m_rhs(imageCount, Vector6::Zero()) {
    std::vector<double> counts(imageCount, 0.0);
    std::unordered_map<std::uint64_t, std::size_t> blockOf;
    std::vector<std::size_t> in;
    for (std::size_t k = 0; k + 1 < band.starts.size(); ++k) {
      in.clear();
      for (std::size_t t = band.starts[k]; t < band.starts[k + 1]; ++t) {
        if (kept[t]) in.push_back(t);
      }
      if (in.empty()) continue;
      const double share = 1.0 / double(in.size());
      for (const std::size_t t : in) {
        const auto image = std::size_t(band.terms[t].image);
        counts[image] += 1.0;
        m_diagonal[image].noalias() += (1.0 - share + kPriorWeight) * rows[t] * rows[t].transpose();
        m_rhs[image].noalias() -= (deviations[t] + kPriorWeight * priors[t]) * rows[t];
      }
      for (std::size_t a = 0; a < in.size(); ++a) {
        for (std::size_t b = a + 1; b < in.size(); ++b) {
          std::size_t first = in[a];
          std::size_t second = in[b];
          if (band.terms[first].image > band.terms[second].image) std::swap(first, second);
          const auto key = std::uint64_t(band.terms[first].image) * imageCount +
                           std::uint64_t(band.terms[second].image);
          const auto [found, added] = blockOf.try_emplace(key, m_blocks.size());
          if (added) {
            m_blocks.emplace_back(Matrix6::Zero());
            m_pairs.emplace_back(band.terms[first].image, band.terms[second].image);
          }
          m_blocks[found->second].noalias() -= share * rows[first] * rows[second].transpose();
        }
      }
    }
    for (std::size_t i = 0; i < imageCount; ++i) {
      const double shape = kShapeWeight * counts[i];
      for (const Eigen::Index c : kShapeTerms) {
        m_diagonal[i](c, c) += shape;
        m_rhs[i](c) -= shape * models(Eigen::Index(6 * i) + c);
      }
    }
    for (Matrix6& block : m_diagonal) {
      const double ridge = kRidge * block.trace();
      if (ridge > 0.0) {
        block.diagonal().array() += ridge;
      } else {
        block.setIdentity();  // no observation: no step
      }
    }
  }

  // The step: conjugate gradients preconditioned by the image blocks; empty when the residual
  // did not fall to kTolerance of its start.
  std::optional<Eigen::VectorXd> solve() const {
    const std::size_t images = m_diagonal.size();
    std::vector<Eigen::LLT<Matrix6>> preconditioner;
    preconditioner.reserve(images);
    for (const Matrix6& block : m_diagonal) preconditioner.emplace_back(block);
    const auto precondition = [&](const Eigen::VectorXd& r, Eigen::VectorXd& z) {
      for (std::size_t i = 0; i < images; ++i) {
        z.segment<6>(Eigen::Index(6 * i)) =
            preconditioner[i].solve(r.segment<6>(Eigen::Index(6 * i)));
      }
    };
    const auto size = Eigen::Index(6 * images);
    Eigen::VectorXd x = Eigen::VectorXd::Zero(size);
    Eigen::VectorXd r(size), z(size), q(size);
    for (std::size_t i = 0; i < images; ++i) r.segment<6>(Eigen::Index(6 * i)) = m_rhs[i];
    const double start = r.norm();
    if (start == 0.0) return x;
    precondition(r, z);
    Eigen::VectorXd p = z;
    double rz = r.dot(z);
    const std::size_t maxIterations = 20 * std::size_t(size) + 100;
    for (std::size_t iteration = 0; iteration < maxIterations; ++iteration) {
      multiply(p, q);
      const double alpha = rz / p.dot(q);
      if (!std::isfinite(alpha)) return std::nullopt;
      x.noalias() += alpha * p;
      r.noalias() -= alpha * q;
      if (r.norm() <= kTolerance * start) return x;
      precondition(r, z);
      const double next = r.dot(z);
      p = z + (next / rz) * p;
      rz = next;
    }
    return std::nullopt;
  }

 private:
  void multiply(const Eigen::VectorXd& x, Eigen::VectorXd& y) const {
    for (std::size_t i = 0; i < m_diagonal.size(); ++i) {
      y.segment<6>(Eigen::Index(6 * i)).noalias() =
          m_diagonal[i] * x.segment<6>(Eigen::Index(6 * i));
    }
    for (std::size_t k = 0; k < m_blocks.size(); ++k) {
      const auto i = Eigen::Index(6 * m_pairs[k].first);
      const auto j = Eigen::Index(6 * m_pairs[k].second);
      y.segment<6>(i).noalias() += m_blocks[k] * x.segment<6>(j);
      y.segment<6>(j).noalias() += m_blocks[k].transpose() * x.segment<6>(i);
    }
  }

  std::vector<Matrix6> m_diagonal;
  std::vector<Vector6> m_rhs;
  std::vector<Matrix6> m_blocks;  // rows of the first image of the pair, columns of the second
  std::vector<std::pair<std::int32_t, std::int32_t>> m_pairs;
};

// The log residuals of the models `x`: every kept term's row, its deviation from the mean of its
// location's kept terms and from its observed value. A term whose corrected value is not
// positive is dropped (in `kept`).
void linearise(const BandTerms& band, const Eigen::VectorXd& x, std::vector<bool>& kept,
               std::vector<Vector6>& rows, std::vector<double>& deviations,
               std::vector<double>& priors) {
  for (std::size_t k = 0; k + 1 < band.starts.size(); ++k) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t t = band.starts[k]; t < band.starts[k + 1]; ++t) {
      if (!kept[t]) continue;
      const Term& term = band.terms[t];
      const double corrected = term.row.dot(x.segment<6>(Eigen::Index(6 * term.image)));
      if (!(corrected > 0.0) || !(term.row(0) > 0.0)) {
        kept[t] = false;
        continue;
      }
      rows[t] = term.row / corrected;
      priors[t] = std::log(corrected / term.row(0));
      deviations[t] = std::log(corrected);
      sum += deviations[t];
      ++count;
    }
    const double mean = count > 0 ? sum / double(count) : 0.0;
    for (std::size_t t = band.starts[k]; t < band.starts[k + 1]; ++t) {
      if (kept[t]) deviations[t] -= mean;
    }
  }
}

// Drops (in `kept`) the terms whose deviation exceeds the trimming threshold; how many.
std::size_t trim(const BandTerms& band, const std::vector<double>& deviations,
                 std::vector<bool>& kept) {
  std::vector<double> magnitudes;
  for (std::size_t k = 0; k + 1 < band.starts.size(); ++k) {
    std::size_t count = 0;
    for (std::size_t t = band.starts[k]; t < band.starts[k + 1]; ++t) count += kept[t];
    if (count < 2) continue;  // a term alone at its location has no deviation
    for (std::size_t t = band.starts[k]; t < band.starts[k + 1]; ++t) {
      if (kept[t]) magnitudes.push_back(std::abs(deviations[t]));
    }
  }
  if (magnitudes.empty()) return 0;
  const auto middle = magnitudes.begin() + std::ptrdiff_t(magnitudes.size() / 2);
  std::nth_element(magnitudes.begin(), middle, magnitudes.end());
  const double threshold = std::max(kMinTrim, kTrimDeviations * kMadToSigma * *middle);
  std::size_t dropped = 0;
  for (std::size_t t = 0; t < band.terms.size(); ++t) {
    if (kept[t] && std::abs(deviations[t]) > threshold) {
      kept[t] = false;
      ++dropped;
    }
  }
  return dropped;
}

}  // namespace

std::optional<Eigen::VectorXd> solveBandJointly(const AbsoluteCorrectionData& data,
                                                std::uint64_t band, std::size_t imageCount,
                                                const std::vector<double>& exposureFactors,
                                                bool robust, double bound) {
  const BandTerms terms = bandTerms(data, band, exposureFactors);
  const std::size_t count = terms.terms.size();
  std::vector<bool> kept(count, true);
  std::vector<Vector6> rows(count, Vector6::Zero());
  std::vector<double> deviations(count, 0.0), priors(count, 0.0);
  Eigen::VectorXd x = Eigen::VectorXd::Zero(Eigen::Index(6 * imageCount));
  for (std::size_t i = 0; i < imageCount; ++i) x(Eigen::Index(6 * i)) = 1.0;
  if (imageCount == 0) return x;  // no model to solve, and no coefficient to bound
  bool settled = false;
  for (int step = 0; step < kMaxSteps && !settled; ++step) {
    linearise(terms, x, kept, rows, deviations, priors);
    if (robust && step == kStepsBeforeTrim) {
      const std::size_t dropped = trim(terms, deviations, kept);
      QUARN_LOG(log::LogLevel::DEBUG) << "Joint colour balance of band " << band << ": " << dropped
                                      << " of " << count << " observations dropped";
      linearise(terms, x, kept, rows, deviations, priors);
    }
    const std::optional<Eigen::VectorXd> update =
        BlockSystem(terms, rows, deviations, priors, kept, x, imageCount).solve();
    if (!update) {
      QUARN_LOG(log::LogLevel::INFO)
          << "Joint colour balance of band " << band << " did not converge";
      return std::nullopt;
    }
    x += *update;
    settled = update->cwiseAbs().maxCoeff() <= kSettledStep;
  }
  if (!x.allFinite() || x.cwiseAbs().maxCoeff() > bound) {
    QUARN_LOG(log::LogLevel::INFO)
        << "Joint colour balance of band " << band << " gave a model beyond its bounds";
    return std::nullopt;
  }
  return x;
}

}  // namespace quarn::colorbalance
