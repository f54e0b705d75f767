/*
 * Holds the settings of a layer's colour map and announces changes to them. The mode setters
 * ignore an equal value; otherwise they store it, recompute validity, emit their own signal and
 * then report to storage. The user bounds differ: their setters emit only their own signal, and
 * storage hears of them through saveUserSetMinMaxValue or setDefault. The raster's ranges start as
 * NaN, so the object stays invalid until setImageBasedProperties has supplied them.
 */
#include "domain/core/entities/image/ColorMapData.h"

#include <cmath>
#include <limits>

#include "Common/utils/Log.h"
#include "domain/core/entities/image/ColorModes.h"
#include "domain/core/helpers/image/ImageSource.h"
#include "domain/core/services/image/ImageManager.h"

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;
using quarn::log::LogLevel;

namespace {
constexpr double kTolerance = 1e-6;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

ColorMapData::ColorMapData(ColorMode mode, ColorMapEqualizationMode equalizationMode,
                           ColorMapOutOfBoundsMode outOfBoundsMode,
                           const data::common::Interval<double>& userSetMinMax, QObject* parent)
    : QObject(parent),
      m_mode(mode),
      m_equalizationMode(equalizationMode),
      m_outOfBoundsMode(outOfBoundsMode),
      m_userSetMinValue(userSetMinMax.min),
      m_userSetMaxValue(userSetMinMax.max),
      m_imageMinValue(kNaN),
      m_imageMaxValue(kNaN),
      m_tailRemovedMinValue(kNaN),
      m_tailRemovedMaxValue(kNaN) {
  revalidate();
}

bool ColorMapData::fuzzyEqual(double a, double b) {
  // NaN compares unequal even to itself, so without this branch writing NaN over an unset bound
  // would count as a change each time.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  // The tolerance is absolute, not scaled to the values: 0.5 and 0.5000005 are equal, 1000 and
  // 1000.001 are not.
  return std::abs(a - b) <= kTolerance;
}

// Valid means that no mode is INVALID and none of the six bounds is NaN; whether a minimum lies
// below its maximum is not checked. The signal fires only when the result flips, so this may be
// called after any change.
void ColorMapData::revalidate() {
  const double values[] = {m_userSetMinValue, m_userSetMaxValue,     m_imageMinValue,
                           m_imageMaxValue,   m_tailRemovedMinValue, m_tailRemovedMaxValue};
  bool valid = m_mode != ColorMode::INVALID &&
               m_equalizationMode != ColorMapEqualizationMode::INVALID &&
               m_outOfBoundsMode != ColorMapOutOfBoundsMode::INVALID;
  for (const double value : values) valid = valid && !std::isnan(value);
  if (valid == m_isValid) return;
  m_isValid = valid;
  emit isValidChanged();
}

QString ColorMapData::modeDisplayName() const { return displayNameFromMode(m_mode); }

QVariantList ColorMapData::gradientColors() const { return gradientColorsFromMode(m_mode); }

QString ColorMapData::displayNameFromMode(ColorMode mode) const {
  return helpers::colormode::displayNameFromMode(mode);
}

QVariantList ColorMapData::gradientColorsFromMode(ColorMode mode) const {
  return helpers::colormode::gradientColorsFromMode(mode);
}

void ColorMapData::setMode(ColorMode mode) {
  if (mode == m_mode) return;
  m_mode = mode;
  // Runs before modeChanged, so that a listener reading isValid there gets the value that fits the
  // new mode. The other setters keep the same order.
  revalidate();
  emit modeChanged();
  reportStorageChange(StoragePropertyType::COLOR_MODE);
}

void ColorMapData::setEqualizationMode(ColorMapEqualizationMode mode) {
  if (mode == m_equalizationMode) return;
  m_equalizationMode = mode;
  revalidate();
  emit equalizationModeChanged();
  reportStorageChange(StoragePropertyType::EQUALIZATION_MODE);
}

void ColorMapData::setOutOfBoundsMode(ColorMapOutOfBoundsMode mode) {
  if (mode == m_outOfBoundsMode) return;
  m_outOfBoundsMode = mode;
  revalidate();
  emit outOfBoundsModeChanged();
  reportStorageChange(StoragePropertyType::OUT_OF_BOUNDS_MODE);
}

void ColorMapData::setColorConversionShaderImageSource(const QString& source) {
  if (source == m_colorConversionShaderImageSource) return;
  m_colorConversionShaderImageSource = source;
  emit colorConversionShaderImageSourceChanged();
}

void ColorMapData::updateColorConversionShaderImage(
    const QImage& lookup, const QUuid& layerId, const std::shared_ptr<ImageManager>& imageManager) {
  if (!imageManager) return;
  application::Uuid lookupId = imageManager->getAttachedColorConversionShaderQImageId(layerId);
  if (lookupId.isNull()) lookupId = QUuid::createUuid();
  imageManager->attachColorConversionShaderQImage(lookupId, lookup, layerId);
  // The image is attached before the source changes, because the change signal can lead a listener
  // to ask for the image at once.
  setColorConversionShaderImageSource(
      imageSource::next(lookupId, m_colorConversionShaderImageSource));
}

bool ColorMapData::storeUserBound(double& stored, double imageBound, double value) {
  // A bound that only drifted from the image's by rounding becomes it exactly.
  if (fuzzyEqual(stored, imageBound)) stored = imageBound;
  if (fuzzyEqual(value, stored)) return false;
  stored = value;
  revalidate();
  return true;
}

void ColorMapData::setUserSetMinValue(double value) {
  if (storeUserBound(m_userSetMinValue, m_imageMinValue, value)) emit userSetMinValueChanged();
}

void ColorMapData::setUserSetMaxValue(double value) {
  if (storeUserBound(m_userSetMaxValue, m_imageMaxValue, value)) emit userSetMaxValueChanged();
}

// Emitted after the setting's own signal, so that every listener sees the
// change before storage is told of it.
void ColorMapData::reportStorageChange(StoragePropertyType type) {
  emit storageDataChanged(type);
  emit isDefaultChanged();
}

// Call this after the bound setters once the range is to be persisted; one call covers both
// bounds.
void ColorMapData::saveUserSetMinMaxValue() {
  reportStorageChange(StoragePropertyType::MIN_MAX_VALUE);
}

void ColorMapData::setImageBasedProperties(const data::common::Interval<double>& imageMinMax,
                                           const data::common::Interval<double>& tailRemovedMinMax,
                                           double gsd, int rows, int cols) {
  m_imageMinValue = imageMinMax.min;
  m_imageMaxValue = imageMinMax.max;
  m_tailRemovedMinValue = tailRemovedMinMax.min;
  m_tailRemovedMaxValue = tailRemovedMinMax.max;
  // Columns give the width and rows the height: 4000 columns at 0.05 metres per pixel make 200
  // metres.
  m_turboColorModeData = {cols * gsd, rows * gsd, imageMinMax.max - imageMinMax.min};
  QUARN_LOG(LogLevel::DEBUG) << "Updating image based color map properties:\n\timageMinMax: "
                             << imageMinMax.min << " | " << imageMinMax.max
                             << "\n\ttailRemovedMinMax: " << tailRemovedMinMax.min << " | "
                             << tailRemovedMinMax.max;
  revalidate();
  // One signal stands for all the raster values, so it comes after the last of them is stored.
  emit imageBasedPropertiesChanged();
}

data::common::Interval<double> ColorMapData::getDefaultMinMaxInterval(
    application::ImageLayerType type) const {
  if (type == application::ImageLayerType::INDEX)
    return {m_tailRemovedMinValue, m_tailRemovedMaxValue};
  return {m_imageMinValue, m_imageMaxValue};
}

// Needs the raster's ranges: before they are set, the user bounds would become NaN and the map
// invalid. MIN_MAX_VALUE is reported even if neither bound moved, whereas the two mode setters
// report only a real change. The colour mode stays as it is.
void ColorMapData::setDefault(application::ImageLayerType type) {
  const auto range = getDefaultMinMaxInterval(type);
  setUserSetMinValue(range.min);
  setUserSetMaxValue(range.max);
  reportStorageChange(StoragePropertyType::MIN_MAX_VALUE);
  setOutOfBoundsMode(ColorMapOutOfBoundsMode::TRANSPARENT);
  setEqualizationMode(ColorMapEqualizationMode::DISABLED);
}

// The colour mode takes no part, which matches setDefault leaving it alone.
bool ColorMapData::isDefault(application::ImageLayerType type) const {
  const auto range = getDefaultMinMaxInterval(type);
  return fuzzyEqual(m_userSetMinValue, range.min) && fuzzyEqual(m_userSetMaxValue, range.max) &&
         m_equalizationMode == ColorMapEqualizationMode::DISABLED &&
         m_outOfBoundsMode == ColorMapOutOfBoundsMode::TRANSPARENT;
}

// Because of the tolerance this equality is not transitive: 0 equals 0.0000008 and that equals
// 0.0000016, yet the first and last differ.
bool ColorMapData::operator==(const ColorMapData& other) const {
  return m_mode == other.m_mode && m_equalizationMode == other.m_equalizationMode &&
         m_outOfBoundsMode == other.m_outOfBoundsMode &&
         fuzzyEqual(m_userSetMinValue, other.m_userSetMinValue) &&
         fuzzyEqual(m_userSetMaxValue, other.m_userSetMaxValue);
}
