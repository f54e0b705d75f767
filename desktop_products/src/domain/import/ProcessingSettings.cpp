/*
 * Holds the choices for one import and checks them on the way in. Both limits pass through
 * setLimit and so stay finite and at least 0, which lets toJsonObject write them as JSON numbers.
 * The two radiometry setters compare before they store, because they announce a change; the others
 * just store. takeDialogChoices copies through the setters, so the same checks apply to values
 * from another instance.
 */
#include "domain/import/ProcessingSettings.h"

#include <QMetaEnum>

#include <cmath>
#include <limits>

#include "Common/utils/Log.h"
#include "domain/core/edition/EditionCapabilities.h"

namespace {

using quarn::log::LogLevel;

template <typename Enum>
QString keyName(Enum value) {
  // valueToKey gives null for a number without a key, and the text is then empty.
  // WeatherCondition::SUNNY gives "SUNNY".
  return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

// Stores `value` into `field` unless the two differ by no more than the
// smallest normal double; a refused value leaves the field as it is.
void setLimit(double& field, double value, const char* name) {
  // Zero passes; NaN and the infinities fail isfinite, and -0.5 fails the second test.
  if (!std::isfinite(value) || value < 0.0) {
    QUARN_LOG(LogLevel::WARNING) << "ProcessingSettings: " << name << " " << value
                                 << " is not a finite value of at least 0; keeping " << field;
    return;
  }
  // A comparison with NaN is false, so without the isnan test a NaN field could not be replaced.
  if (std::isnan(field) || std::abs(field - value) > std::numeric_limits<double>::min()) {
    field = value;
  }
}

}  // namespace

// Just the switch follows the edition; the limit itself starts at kHighResolutionMPixels either
// way.
ProcessingSettings::ProcessingSettings(const edition::Capabilities& capabilities)
    : m_enableOrthoMaxSizeMPixels(capabilities.orthoMegapixelCapOn) {}

void ProcessingSettings::setWorkFlowType(WorkFlowType value) { m_workFlowType = value; }

void ProcessingSettings::setEnableRadiometry(bool value) {
  if (m_enableRadiometry == value) return;
  m_enableRadiometry = value;
  emit enableRadiometryChanged();
}

void ProcessingSettings::setReflectanceTargetsUsed(bool value) {
  if (m_reflectanceTargetsUsed == value) return;
  m_reflectanceTargetsUsed = value;
  // Shares the signal of setEnableRadiometry, so a listener refreshes for either change.
  emit enableRadiometryChanged();
}

void ProcessingSettings::setWeatherCondition(WeatherCondition value) { m_weatherCondition = value; }

void ProcessingSettings::setEnableAlgorithmicRigRelativesCorrection(bool value) {
  m_enableAlgorithmicRigRelativesCorrection = value;
}

void ProcessingSettings::setOrthoMinGsd(double metres) {
  setLimit(m_orthoMinGsd, metres, "orthoMinGsd");
}

void ProcessingSettings::setOrthoMaxSizeMPixels(double megapixels) {
  setLimit(m_orthoMaxSizeMPixels, megapixels, "orthoMaxSizeMPixels");
}

void ProcessingSettings::setEnableOrthoMinGsd(bool value) { m_enableOrthoMinGsd = value; }

void ProcessingSettings::setEnableOrthoMaxSizeMPixels(bool value) {
  m_enableOrthoMaxSizeMPixels = value;
}

void ProcessingSettings::setEnableGPU(bool value) { m_enableGPU = value; }

void ProcessingSettings::setEnableFullBlending(bool value) { m_enableFullBlending = value; }

void ProcessingSettings::setEnablePanSharpening(bool value) { m_enablePanSharpening = value; }

// Workflow, radiometry, weather, rig correction and pan-sharpening keep their values. A limit is
// taken even when its switch is off, so turning it on later brings back the number.
void ProcessingSettings::takeDialogChoices(const ProcessingSettings& chosen) {
  setEnableOrthoMinGsd(chosen.enableOrthoMinGsd());
  setOrthoMinGsd(chosen.orthoMinGsd());
  setEnableOrthoMaxSizeMPixels(chosen.enableOrthoMaxSizeMPixels());
  setOrthoMaxSizeMPixels(chosen.orthoMaxSizeMPixels());
  setEnableGPU(chosen.enableGPU());
  setEnableFullBlending(chosen.enableFullBlending());
}

quarn::stitching::WeatherCondition ProcessingSettings::weatherConditionInQuarnFormat() const {
  // Mapped by name and not by a cast, so the numbers of the two enumerations need not agree.
  switch (m_weatherCondition) {
    case WeatherCondition::UNSET:
      return quarn::stitching::WeatherCondition::UNKNOWN;
    case WeatherCondition::SUNNY:
      return quarn::stitching::WeatherCondition::SUNNY;
    default:
      return quarn::stitching::WeatherCondition::OVERCAST;
  }
}

bool ProcessingSettings::isProcessingHighResolution() const {
  // The comparison is strict: the initial 50 with the limit on gives false, 50.5 gives true, and
  // with the limit off the number plays no part.
  return !m_enableOrthoMaxSizeMPixels || m_orthoMaxSizeMPixels > kHighResolutionMPixels;
}

QJsonObject ProcessingSettings::toJsonObject() const {
  // Qt 5's QJsonObject keeps its members sorted by key, whatever the order
  // of insertion.
  QJsonObject json;
  json.insert("workFlowType", keyName(m_workFlowType));
  json.insert("enableRadiometry", m_enableRadiometry);
  json.insert("reflectanceTargetsUsed", m_reflectanceTargetsUsed);
  json.insert("weatherCondition", keyName(m_weatherCondition));
  json.insert("enableAlgorithmicRigRelativesCorrection", m_enableAlgorithmicRigRelativesCorrection);
  json.insert("orthoMinGsd", m_orthoMinGsd);
  json.insert("orthoMaxSizeMPixels", m_orthoMaxSizeMPixels);
  json.insert("enableOrthoMinGsd", m_enableOrthoMinGsd);
  json.insert("enableOrthoMaxSizeMPixels", m_enableOrthoMaxSizeMPixels);
  json.insert("enableGPU", m_enableGPU);
  json.insert("enableFullBlending", m_enableFullBlending);
  json.insert("enablePanSharpening", m_enablePanSharpening);
  return json;
}
