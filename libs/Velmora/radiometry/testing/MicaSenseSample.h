#pragma once

#include <string>

#include "Velmora/ioimage/converters/Normalization.h"
#include "Velmora/ioimage/readers/DefaultImageReader.h"
#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/ReflectanceTargetResults.h"
#include "Velmora/radiometry/optical/SensorInfo.h"

// The MicaSense RedEdge sample captures: a panel capture and a flight capture, blue band.
namespace velmora::radiometry::optical::testing {

inline const std::string kMicaSenseFolder =
    std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3/0000SET/000/";
inline const std::string kPanelImage = kMicaSenseFolder + "IMG_0000_1.tif";
inline const std::string kFlightImage = kMicaSenseFolder + "IMG_0001_1.tif";
constexpr float kBluePanelAlbedo = 0.67f;

// The record of the blue band as the image's own tags describe it.
inline SensorInfo micaSenseBlue() {
  const double a1 = 0.00014648541280593884;
  SensorInfo info;
  info.make = "MicaSense";
  info.model = "RedEdge";
  info.captureTime = 1508445639;  // 2017-10-19 20:40:39
  info.location = Location{36.576096 / 180 * M_PI, -119.435269 / 180 * M_PI};
  Camera& camera = info.camera;
  camera.width = 1280;
  camera.height = 960;
  camera.channelCount = 1;
  camera.pixelType = 2;  // 16-bit unsigned
  camera.bands = {Band{475, 20}};
  camera.bandNames = {"Blue"};
  camera.exposureTime = 0.0004725f;
  camera.fNumber = 2.8f;
  camera.iso = 100;
  camera.darkCurrent = {DarkLevelPattern::Constant(1, 1, 4800)};
  const double fNumber = static_cast<double>(camera.fNumber);
  camera.sensitivity = {static_cast<float>(fNumber * fNumber / (a1 * 314.1592653589793))};
  camera.cameraModel = MicaSense3kModel{1.1794106515704275e-07f, 1.3974330853826152e-06f};
  RadialPolynomialVignettingData vignetting;
  // The tag leaves out the constant term 1 of the polynomial in the radius.
  vignetting.coefficients =
      (Eigen::VectorXf(7) << 1.0f, -3.1881909875334841e-05f, 1.1380741452056501e-07f,
       -2.7776829778142425e-09f, 9.9811849813010472e-12f, -1.4703936738578638e-14f,
       7.3340972308102223e-18f)
          .finished();
  vignetting.center = Eigen::Vector2f(676.70297314975903f, 480.44509105905604f);
  camera.vignetting = vignetting;
  return info;
}

inline const velmora::ioimage::LinearTransformation kSixteenBit{1.0 / 65535, 0.0};

// The published corners of the panel's reflective area in the blue panel image.
inline ReflectanceTarget bluePanel() {
  return {{{809, 613}, {648, 615}, {646, 454}, {808, 452}}, {kBluePanelAlbedo}, std::nullopt};
}

inline BandImages readNormalized(const std::string& path) {
  const auto image = velmora::ioimage::readers::defaultImageReader().read(
      {path, 0}, velmora::ioimage::DriverFeatures::None);
  return velmora::ioimage::converters::toNormalized(image, kSixteenBit);
}

}  // namespace velmora::radiometry::optical::testing
