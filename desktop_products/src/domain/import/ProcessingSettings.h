#pragma once

// The user's processing choices for one import: workflow, radiometric
// correction and weather, rig alignment, the orthomosaic's size limits, GPU
// use, blending and pan-sharpening. Its JSON form is stored with the
// orthomosaic and elevation layers of a run, so the key texts and the
// enumeration key names are part of the stored project data. Lives on the
// main thread; not synchronised.

#include <QJsonObject>
#include <QObject>

#include "Meridane/stitching/include/stitching/WeatherCondition.h"
#include "domain/core/edition/EditionCapabilities.h"

class ProcessingSettings : public QObject {
  Q_OBJECT

 public:
  enum class WorkFlowType { FAST = 0, ACCURATE = 1 };
  Q_ENUM(WorkFlowType)
  enum class WeatherCondition { UNSET = -1, OVERCAST = 1, SUNNY = 2 };
  Q_ENUM(WeatherCondition)
  // How the processing options dialog was opened.
  enum class Mode { NEW = 0, EDIT = 1 };
  Q_ENUM(Mode)

  // Above this many megapixels a limit counts as high resolution.
  static constexpr double kHighResolutionMPixels = 50.0;

  // The initial values; the size limit starts as the edition says.
  explicit ProcessingSettings(const edition::Capabilities& capabilities);

  WorkFlowType workFlowType() const { return m_workFlowType; }
  bool enableRadiometry() const { return m_enableRadiometry; }
  bool reflectanceTargetsUsed() const { return m_reflectanceTargetsUsed; }
  WeatherCondition weatherCondition() const { return m_weatherCondition; }
  bool enableAlgorithmicRigRelativesCorrection() const {
    return m_enableAlgorithmicRigRelativesCorrection;
  }
  double orthoMinGsd() const { return m_orthoMinGsd; }  // metres
  double orthoMaxSizeMPixels() const { return m_orthoMaxSizeMPixels; }
  bool enableOrthoMinGsd() const { return m_enableOrthoMinGsd; }
  bool enableOrthoMaxSizeMPixels() const { return m_enableOrthoMaxSizeMPixels; }
  // The orthomosaic's size limit in megapixels when it is on, 0 for none.
  double orthoMegapixelCap() const {
    return m_enableOrthoMaxSizeMPixels ? m_orthoMaxSizeMPixels : 0.0;
  }
  bool enableGPU() const { return m_enableGPU; }
  bool enableFullBlending() const { return m_enableFullBlending; }
  bool enablePanSharpening() const { return m_enablePanSharpening; }

  // Each setter changes its field only when the value differs; only the two
  // that touch radiometry emit enableRadiometryChanged.
  void setWorkFlowType(WorkFlowType value);
  void setEnableRadiometry(bool value);
  void setReflectanceTargetsUsed(bool value);
  void setWeatherCondition(WeatherCondition value);
  void setEnableAlgorithmicRigRelativesCorrection(bool value);
  // Values closer than the smallest normal double count as equal. A limit
  // that is not finite or is negative is no limit anyone can mean: the old
  // value stays and a WARNING names the refused one.
  void setOrthoMinGsd(double metres);
  void setOrthoMaxSizeMPixels(double megapixels);
  void setEnableOrthoMinGsd(bool value);
  void setEnableOrthoMaxSizeMPixels(bool value);
  void setEnableGPU(bool value);
  void setEnableFullBlending(bool value);
  void setEnablePanSharpening(bool value);
  // Takes over the choices of the processing options dialog (the two size
  // limits, GPU use and blending), so that a later import starts from them.
  void takeDialogChoices(const ProcessingSettings& chosen);

  // UNSET gives unknown, SUNNY sunny, anything else overcast.
  quarn::stitching::WeatherCondition weatherConditionInQuarnFormat() const;
  // True without a size limit, or with one above kHighResolutionMPixels.
  bool isProcessingHighResolution() const;
  // The twelve fields under their own names (QJsonObject orders them by key), the
  // enumerations as their key names; the limits whether enabled or not.
  QJsonObject toJsonObject() const;

 signals:
  void enableRadiometryChanged();

 private:
  WorkFlowType m_workFlowType = WorkFlowType::FAST;
  bool m_enableRadiometry = false;
  bool m_reflectanceTargetsUsed = false;
  WeatherCondition m_weatherCondition = WeatherCondition::UNSET;
  bool m_enableAlgorithmicRigRelativesCorrection = false;
  double m_orthoMinGsd = 0.0;
  double m_orthoMaxSizeMPixels = kHighResolutionMPixels;
  bool m_enableOrthoMinGsd = false;
  bool m_enableOrthoMaxSizeMPixels = true;
  bool m_enableGPU = true;
  bool m_enableFullBlending = false;
  bool m_enablePanSharpening = false;
};
