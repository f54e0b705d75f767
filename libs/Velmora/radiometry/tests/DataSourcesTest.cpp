/*
 * Checks how datasource::create() turns Inputs into an ordered list of data sources, and how
 * corrector::apply() runs a chain over images. RecordingCorrector takes the place of a real
 * corrector: each source offered to it reaches one useData() overload, which notes a name and, for
 * some sources, keeps values to check. Its apply() adds one to every pixel, so a pixel counts how
 * many correctors ran.
 */
#include "Velmora/radiometry/optical/datasource/DataSources.h"

#include <typeinfo>

#include <gtest/gtest.h>

#include "Velmora/radiometry/optical/Error.h"
#include "Velmora/radiometry/optical/corrector/Chain.h"
#include "Velmora/radiometry/tests/TestSupport.h"

namespace velmora::radiometry::optical {
namespace {

using datasource::DataSources;

// Records which data sources it was offered, in order.
class RecordingCorrector : public corrector::CorrectorBase {
 public:
  using CorrectorBase::useData;
  // Overriding some overloads would hide the inherited ones, which the using declaration above
  // keeps visible. Both transformations are kept because they can differ for gamma cameras.
  void useData(const datasource::ImageNormalization& n) override {
    seen.push_back("ImageNormalization");
    first = n.first();
    second = n.second();
  }
  void useData(const datasource::Sensor&) override { seen.push_back("Sensor"); }
  void useData(const datasource::UserSettings& s) override {
    // The base class has to see the settings too, because isApplicable() asks it whether a
    // correction was requested.
    CorrectorBase::useData(s);
    seen.push_back("UserSettings");
  }
  void useData(const datasource::KestraneAlderwickPlusCMOS&) override {
    seen.push_back("KestraneAlderwickPlusCMOS");
  }
  void useData(const datasource::DarkCurrentModel&) override { seen.push_back("DarkCurrentModel"); }
  void useData(const datasource::VignettingModel& v) override {
    seen.push_back("VignettingModel");
    // Kept as a copy, since tests pass the result of create() straight to offer() and read the
    // recorder after that temporary list is gone.
    inverseVignetting = v.inverseVignettingMap();
  }
  void useData(const datasource::SkyModel&) override { seen.push_back("SkyModel"); }
  void useData(const datasource::SurfaceNormals&) override { seen.push_back("SurfaceNormals"); }
  void useData(const datasource::Location&) override { seen.push_back("Location"); }
  void useData(const datasource::ReflectanceTarget& t) override {
    seen.push_back("ReflectanceTarget");
    inverseSensitivities = t.inverseSensitivities();
  }
  bool isApplicable() const override { return isCorrectionRequested(); }
  void apply(BandImages& images, const Eigen::Vector2i&) const override {
    for (BandImage& image : images) image.array() += 1.0f;
  }

  std::vector<std::string> seen;
  velmora::ioimage::LinearTransformation first, second;
  BandImage inverseVignetting;
  std::vector<float> inverseSensitivities;
};

// Gives create() a sky to wrap; the tests here check only that its source appears, not the
// irradiance of 1.
class ConstantSky : public ISkyModel {
 public:
  double horizontalDownwellingIrradiance(long, const Location&, const Band&) const override {
    return 1.0;
  }
  Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>
  downwellingIrradianceOntoSurface(long, const Location&, const Band&,
                                   const SurfaceNormalMap& normals) const override {
    return Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>::Ones(
        normals.rows(), normals.cols());
  }
};

// Starts with a fresh recorder on each call, so the names come from this one list alone.
std::vector<std::string> offered(const DataSources& sources) {
  RecordingCorrector recorder;
  testing::offer(recorder, sources);
  return recorder.seen;
}

TEST(DataSources, minimalInputsGiveTheAlwaysPresentSources) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(1);
  // Only the camera is filled in. Inputs left at their defaults, such as the sky and the surface
  // normals, add no source.
  EXPECT_EQ(offered(datasource::create(inputs, {CorrectionType::Camera})),
            (std::vector<std::string>{"ImageNormalization", "Sensor", "UserSettings", "Location"}));
}

TEST(DataSources, everyInputGivesItsSourceInFixedOrder) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(1, 4, 2);
  inputs.sensorInfo.camera.cameraModel = AlderwickCameraModel{2, 20.0f, 1, 0.0f};
  AlderwickPlusCameraModel alderwick;
  alderwick.darkCurrent.darkMap = testing::filled(4, 2, 1.0f);
  alderwick.vignetting = testing::filled(4, 2, 0.5f);
  const ConstantSky sky;
  const SurfaceNormalMap normals(4, 2);
  // Inputs takes plain pointers to these locals, so they have to stay alive while it is in use.
  inputs.alderwickPlusModel = &alderwick;
  inputs.skyModel = &sky;
  inputs.surfaceNormals = &normals;
  inputs.reflectanceTargetResult.sensitivities = {0.25};

  RecordingCorrector recorder;
  testing::offer(recorder, datasource::create(inputs, {CorrectionType::Camera}));
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{
                               "ImageNormalization", "Sensor", "UserSettings",
                               "KestraneAlderwickPlusCMOS", "DarkCurrentModel", "VignettingModel",
                               "SkyModel", "SurfaceNormals", "Location", "ReflectanceTarget"}));
  // Vignetting and sensitivities are stored inverted, ready for multiplication: 1 / 0.5 = 2 and 1
  // / 0.25 = 4.
  EXPECT_TRUE(recorder.inverseVignetting.isApprox(testing::filled(4, 2, 2.0f)));
  EXPECT_EQ(recorder.inverseSensitivities, std::vector<float>{4.0f});
}

TEST(DataSources, gammaCamerasWorkInTheirPixelTypeRange) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(1);
  inputs.sensorInfo.camera.pixelType = 1;
  inputs.sensorInfo.camera.gammaTransforms = {GammaTransform{}};
  inputs.normalization = {0.5, 0.0};
  RecordingCorrector recorder;
  testing::offer(recorder, datasource::create(inputs, {CorrectionType::Camera}));
  // With gamma transforms and a normalisation other than identity, first takes its scale from the
  // pixel type, here 1 / 4095, and second carries the caller's 0.5.
  EXPECT_DOUBLE_EQ(recorder.first.scale, 1.0 / 4095);
  EXPECT_DOUBLE_EQ(recorder.second.scale, 0.5);

  inputs.normalization = {};  // identity: carried twice even with gamma transforms
  RecordingCorrector identity;
  testing::offer(identity, datasource::create(inputs, {CorrectionType::Camera}));
  EXPECT_DOUBLE_EQ(identity.first.scale, 1.0);
  EXPECT_DOUBLE_EQ(identity.second.scale, 1.0);
}

TEST(DataSources, zeroSensitivityAndVignettingAreStoredAsInfinity) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(2, 1, 1);
  inputs.sensorInfo.camera.vignetting =
      RadialPolynomialVignettingData{Eigen::VectorXf::Zero(1), Eigen::Vector2f::Zero()};
  // Zero is not an error here. The all-zero polynomial gives a vignetting of 0, which inverts to
  // infinity just as the sensitivity 0.0 does, while 2.0 inverts to 0.5.
  inputs.reflectanceTargetResult.sensitivities = {0.0, 2.0};
  RecordingCorrector recorder;
  testing::offer(recorder, datasource::create(inputs, {CorrectionType::Camera}));
  EXPECT_TRUE(std::isinf(recorder.inverseVignetting(0, 0)));
  EXPECT_TRUE(std::isinf(recorder.inverseSensitivities[0]));
  EXPECT_EQ(recorder.inverseSensitivities[1], 0.5f);
}

TEST(DataSources, modelErrorsLeaveCreate) {
  Inputs inputs;
  inputs.sensorInfo.camera = testing::makeCamera(2);
  // One dark pattern cannot serve two bands. create() must let that error out instead of returning
  // a list without the dark map.
  inputs.sensorInfo.camera.darkCurrent = {DarkLevelPattern::Constant(1, 1, 1)};
  EXPECT_THROW(datasource::create(inputs, {CorrectionType::Camera}), Error);
}

TEST(CorrectorApply, runsApplicableCorrectorsInOrder) {
  corrector::Chain chain;
  chain.push_back(std::make_unique<RecordingCorrector>());
  chain.push_back(std::make_unique<RecordingCorrector>());
  BandImages images{testing::filled(2, 2, 0.0f)};

  // Both correctors apply, so each pixel goes from 0 to 1 and then to 2.
  corrector::apply(chain, {testing::settingsSource(CorrectionType::Camera)}, images, {0, 0});
  EXPECT_EQ(images[0], testing::filled(2, 2, 2.0f));

  corrector::apply(chain, {testing::settingsSource(CorrectionType::None)}, images, {0, 0});
  // No settings are offered in this call, so it relies on the None given to the same correctors
  // just before.
  corrector::apply(chain, {}, images, {0, 0});
  corrector::apply({}, {testing::settingsSource(CorrectionType::Camera)}, images, {0, 0});
  EXPECT_EQ(images[0], testing::filled(2, 2, 2.0f));
}

}  // namespace
}  // namespace velmora::radiometry::optical
