// The user's processing choices: initial values per edition, the stored JSON
// form, the setters' rules and the derived values.

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>

#include <cmath>
#include <limits>
#include <memory>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/import/ProcessingSettings.h"
#include "testing/QtPrinters.h"

namespace {

using quarn::log::LogLevel;
using WeatherCondition = ProcessingSettings::WeatherCondition;

// The edition the settings start in unless a test names another.
const edition::Capabilities& emergencyEdition() {
  return application::testing::capabilitiesOf(application::ProductId::VELMORAQUILLON);
}

TEST(ProcessingSettings, initialValuesAndJsonPerEdition) {
  struct Case {
    const char* edition;
    application::ProductId id;
    // The one initial value that differs between the two editions; everything else checked below
    // is common to both.
    bool sizeLimitEnabled;
  };
  const Case cases[] = {{"VelmoraQuillon", application::ProductId::VELMORAQUILLON, false},
                        {"VelmoraOstrel", application::ProductId::VELMORAOSTREL, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    const ProcessingSettings settings(application::testing::capabilitiesOf(c.id));
    const QJsonObject json = settings.toJsonObject();
    // QJsonObject returns its keys in alphabetical order, so this list has to be kept sorted.
    // Comparing whole lists makes a missing key fail as well as an additional one.
    const QStringList keys = {"enableAlgorithmicRigRelativesCorrection",
                              "enableFullBlending",
                              "enableGPU",
                              "enableOrthoMaxSizeMPixels",
                              "enableOrthoMinGsd",
                              "enablePanSharpening",
                              "enableRadiometry",
                              "orthoMaxSizeMPixels",
                              "orthoMinGsd",
                              "reflectanceTargetsUsed",
                              "weatherCondition",
                              "workFlowType"};
    EXPECT_EQ(json.keys(), keys);
    EXPECT_EQ(json["workFlowType"].toString(), "FAST");
    EXPECT_EQ(json["weatherCondition"].toString(), "UNSET");
    EXPECT_EQ(json["orthoMaxSizeMPixels"].toDouble(), 50.0);
    EXPECT_EQ(json["orthoMinGsd"].toDouble(), 0.0);
    EXPECT_EQ(json["enableOrthoMaxSizeMPixels"].toBool(), c.sizeLimitEnabled);
    EXPECT_TRUE(json["enableGPU"].toBool());
    for (const char* off :
         {"enableRadiometry", "reflectanceTargetsUsed", "enableAlgorithmicRigRelativesCorrection",
          "enableOrthoMinGsd", "enableFullBlending", "enablePanSharpening"}) {
      SCOPED_TRACE(off);
      // The type is checked separately because toBool() also gives false for a missing key or a
      // value of another type.
      EXPECT_TRUE(json[off].isBool());
      EXPECT_FALSE(json[off].toBool());
    }
  }
}

TEST(ProcessingSettings, jsonCarriesTheChoicesAndEnumerationKeys) {
  ProcessingSettings settings(emergencyEdition());
  settings.setWorkFlowType(ProcessingSettings::WorkFlowType::ACCURATE);
  settings.setWeatherCondition(WeatherCondition::OVERCAST);
  settings.setReflectanceTargetsUsed(true);
  // A value other than the initial 0 is set before the limit is switched off, so finding 0.05 in
  // the JSON proves that the number does not depend on the switch.
  settings.setOrthoMinGsd(0.05);
  settings.setEnableOrthoMinGsd(false);  // the limits are written whether enabled or not
  const QJsonObject json = settings.toJsonObject();
  EXPECT_EQ(json["workFlowType"].toString(), "ACCURATE");
  EXPECT_EQ(json["weatherCondition"].toString(), "OVERCAST");
  EXPECT_TRUE(json["reflectanceTargetsUsed"].toBool());
  EXPECT_EQ(json["orthoMinGsd"].toDouble(), 0.05);
  // The same object is written a second time: the JSON is built from the current values on each
  // call and does not freeze after the first.
  settings.setWeatherCondition(WeatherCondition::SUNNY);
  EXPECT_EQ(settings.toJsonObject()["weatherCondition"].toString(), "SUNNY");
}

TEST(ProcessingSettings, doubleSettersTreatNearlyEqualValuesAsEqual) {
  // About 4.9e-324, far below the smallest normal double of about 2.2e-308. Set over the initial 0
  // it counts as no change, so the getter keeps giving exactly 0.
  const double tiny = std::numeric_limits<double>::denorm_min();
  ProcessingSettings settings(emergencyEdition());
  settings.setOrthoMinGsd(tiny);  // differs from 0 by less than the smallest normal double
  EXPECT_EQ(settings.orthoMinGsd(), 0.0);
  // Four times the smallest normal double, about 8.9e-308, is still minute but has to be stored.
  // The tolerance around zero therefore ends somewhere between the two values.
  settings.setOrthoMinGsd(std::numeric_limits<double>::min() * 4);
  EXPECT_EQ(settings.orthoMinGsd(), std::numeric_limits<double>::min() * 4);
  settings.setOrthoMaxSizeMPixels(120.0);
  EXPECT_EQ(settings.orthoMaxSizeMPixels(), 120.0);
}

TEST(ProcessingSettings, limitsThatAreNotFiniteOrAreNegativeKeepTheOldValue) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Three values that are not finite and one that is finite but negative, so both reasons for
  // refusing are met.
  for (const double refused : {nan, inf, -inf, -0.5}) {
    SCOPED_TRACE(refused);
    ProcessingSettings settings(emergencyEdition());
    // Moves the value away from its initial 0, so a refusal that fell back to the default would be
    // noticed. The size limit is left at its initial 50 and has to stay there.
    settings.setOrthoMinGsd(0.1);
    // Opened after the accepted value and before the refused ones, so it holds what the refusals
    // log: one warning for each setter, naming its property.
    quarn::testing::LogCapture log(LogLevel::WARNING);
    settings.setOrthoMinGsd(refused);
    settings.setOrthoMaxSizeMPixels(refused);
    EXPECT_EQ(settings.orthoMinGsd(), 0.1);
    EXPECT_EQ(settings.orthoMaxSizeMPixels(), 50.0);
    EXPECT_EQ(log.count(LogLevel::WARNING, "ProcessingSettings: orthoMinGsd"), 1u);
    EXPECT_EQ(log.count(LogLevel::WARNING, "ProcessingSettings: orthoMaxSizeMPixels"), 1u);
  }
}

TEST(ProcessingSettings, highResolutionAboveFiftyMegapixelsOrWithoutLimit) {
  struct Case {
    bool enabled;
    double megapixels;
    bool highResolution;
  };
  // No limit counts as high resolution whatever the number says. With a limit the comparison is
  // strict: 50.0 is not high resolution, 50.1 is.
  const Case cases[] = {
      {false, 50.0, true}, {true, 50.0, false}, {true, 50.1, true}, {true, 10.0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enabled << " " << c.megapixels);
    ProcessingSettings settings(emergencyEdition());
    // Switch and number are both set in each case, so the result does not rest on the edition's
    // initial values.
    settings.setEnableOrthoMaxSizeMPixels(c.enabled);
    settings.setOrthoMaxSizeMPixels(c.megapixels);
    EXPECT_EQ(settings.isProcessingHighResolution(), c.highResolution);
  }
}

TEST(ProcessingSettings, weatherConditionInTheStitchingForm) {
  struct Case {
    WeatherCondition condition;
    int stitching;
  };
  // The target numbers run against intuition: UNSET becomes 2 and SUNNY becomes 0. They are
  // compared as integers, so renumbering the target enumeration fails here too.
  const Case cases[] = {
      {WeatherCondition::UNSET, 2}, {WeatherCondition::OVERCAST, 1}, {WeatherCondition::SUNNY, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.condition));
    ProcessingSettings settings(emergencyEdition());
    settings.setWeatherCondition(c.condition);
    EXPECT_EQ(static_cast<int>(settings.weatherConditionInQuarnFormat()), c.stitching);
  }
}

TEST(ProcessingSettings, radiometrySettersSignalOnlyAChange) {
  ProcessingSettings settings(emergencyEdition());
  // Both the radiometry switch and the reflectance target choice report through this one signal.
  QSignalSpy changed(&settings, &ProcessingSettings::enableRadiometryChanged);
  // The choice is already false, so nothing is sent. Setting it to true sends the first signal,
  // repeating that sends none, switching radiometry on sends the second, and repeating that again
  // sends none.
  settings.setReflectanceTargetsUsed(false);
  EXPECT_EQ(changed.count(), 0);
  settings.setReflectanceTargetsUsed(true);
  EXPECT_EQ(changed.count(), 1);
  settings.setReflectanceTargetsUsed(true);
  settings.setEnableRadiometry(true);
  settings.setEnableRadiometry(true);
  EXPECT_EQ(changed.count(), 2);
  // These two calls do change values, from GPU on and from FAST, but they are not part of
  // radiometry, so the count has to stay at two.
  settings.setEnableGPU(false);
  settings.setWorkFlowType(ProcessingSettings::WorkFlowType::ACCURATE);
  EXPECT_EQ(changed.count(), 2);
}

}  // namespace
