#pragma once

#include <string>
#include <vector>

#include <Eigen/Core>

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/SensorInfo.h"

namespace velmora::radiometry::optical {

// Throws InvalidData naming `context` when the counts differ.
void verifyConsistentChannelCount(unsigned long found, unsigned long expected,
                                  const std::string& context);

// Throws InvalidData unless rows x cols is the same whole multiple of blockRows x blockCols
// in both directions; empty blocks never divide.
void verifyConsistentMatrixBlocks(long rows, long cols, long blockRows, long blockCols,
                                  const std::string& context);

// Throws InvalidData unless the rows x cols window at `offset` (x = column, y = row)
// lies inside a mapRows x mapCols map, so that no corrector reads outside a map.
void verifyWindowInsideMap(long mapRows, long mapCols, const Eigen::Vector2i& offset, long rows,
                           long cols, const std::string& context);

// verifyWindowInsideMap for every image against the map of its band, so that a
// corrector can refuse the window before it changes any pixel.
void verifyWindowsInsideMaps(const std::vector<BandImage>& maps, const BandImages& images,
                             const Eigen::Vector2i& offset, const std::string& context);

// 1 / scale; throws InvalidData when |scale| is below `smallestMagnitude`, where the inverse
// normalisation is not defined.
double inverseOfScale(double scale, double smallestMagnitude);

double transform(const GammaTransform& gamma, double x);

bool isGammaTransformationApplied(const Camera& camera);

// One linear value per stored level 0 .. maxValue. Levels beyond 65535 (or the
// float type's range) are capped at 65535 so the table never exceeds 65536 entries.
std::vector<float> makeGammaLut(const GammaTransform& gamma, float maxValue);

// Maps the value range of the camera's pixel type to [0, 1]; 8-bit counts as 16-bit.
velmora::ioimage::LinearTransformation originalImageNormalizationTransformation(
    const Camera& camera);

// fNumber^2 / ((exposureTime * sensitivity) * iso).
double computeOpticalCorrectionFactor(double fNumber, double exposureTime, double iso,
                                      double sensitivity);

// The factor rounded to float; throws InvalidData naming `context` when it is not finite
// and positive.
float verifiedCorrectionFactor(double factor, const std::string& context);

// As computeOpticalCorrectionFactor, rounded to float; throws InvalidData naming `context`
// when the factor is not finite and positive (a zero exposure time, ISO, sensitivity or
// scale), rather than letting infinities into the images.
float checkedOpticalCorrectionFactor(double fNumber, double exposureTime, double iso,
                                     double sensitivity, const std::string& context);

// The sensitivities as doubles when there is one finite positive value per channel,
// else 1.0 per channel.
Eigen::VectorXd getEffectiveSensitivity(const std::vector<float>& sensitivity, long channelCount);

}  // namespace velmora::radiometry::optical
