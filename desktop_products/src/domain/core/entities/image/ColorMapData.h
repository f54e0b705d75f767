#pragma once

// The colour-map state of one image layer: the colour mode, equalisation,
// out-of-range handling, the user's range, the raster's own and tail-removed
// ranges, and the source of the lookup image the map's colour shader samples.
// Lives on the main thread with its layer item.

#include <QImage>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/helpers/image/ColorMapSettings.h"

class ImageManager;

// Raster extent and relief, handed to the map shader as uniforms.
struct TurboColorModeData {
  Q_GADGET
  Q_PROPERTY(double widthInMeters MEMBER widthInMeters CONSTANT)
  Q_PROPERTY(double heightInMeters MEMBER heightInMeters CONSTANT)
  Q_PROPERTY(double altitudeScale MEMBER altitudeScale CONSTANT)

 public:
  double widthInMeters = 0.0;
  double heightInMeters = 0.0;
  double altitudeScale = 0.0;
};
Q_DECLARE_METATYPE(TurboColorModeData)

class ColorMapData : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
  Q_PROPERTY(QString colorConversionShaderImageSource READ colorConversionShaderImageSource NOTIFY
                 colorConversionShaderImageSourceChanged)
  Q_PROPERTY(application::ColorMode mode READ mode WRITE setMode NOTIFY modeChanged)
  Q_PROPERTY(QString modeDisplayName READ modeDisplayName NOTIFY modeChanged)
  Q_PROPERTY(QVariantList gradientColors READ gradientColors NOTIFY modeChanged)
  Q_PROPERTY(application::ColorMapEqualizationMode equalizationMode READ equalizationMode WRITE
                 setEqualizationMode NOTIFY equalizationModeChanged)
  Q_PROPERTY(application::ColorMapOutOfBoundsMode outOfBoundsMode READ outOfBoundsMode WRITE
                 setOutOfBoundsMode NOTIFY outOfBoundsModeChanged)
  Q_PROPERTY(double userSetMinValue READ userSetMinValue WRITE setUserSetMinValue NOTIFY
                 userSetMinValueChanged)
  Q_PROPERTY(double userSetMaxValue READ userSetMaxValue WRITE setUserSetMaxValue NOTIFY
                 userSetMaxValueChanged)
  Q_PROPERTY(double imageMinValue READ imageMinValue NOTIFY imageBasedPropertiesChanged)
  Q_PROPERTY(double imageMaxValue READ imageMaxValue NOTIFY imageBasedPropertiesChanged)
  Q_PROPERTY(double tailRemovedMinValue READ tailRemovedMinValue NOTIFY imageBasedPropertiesChanged)
  Q_PROPERTY(double tailRemovedMaxValue READ tailRemovedMaxValue NOTIFY imageBasedPropertiesChanged)
  Q_PROPERTY(TurboColorModeData turboColorModeData READ turboColorModeData NOTIFY
                 imageBasedPropertiesChanged)

 public:
  // Which persisted setting changed.
  enum class StoragePropertyType {
    COLOR_MODE = 0,
    EQUALIZATION_MODE = 1,
    OUT_OF_BOUNDS_MODE = 2,
    MIN_MAX_VALUE = 3
  };
  Q_ENUM(StoragePropertyType)

  ColorMapData(application::ColorMode mode, application::ColorMapEqualizationMode equalizationMode,
               application::ColorMapOutOfBoundsMode outOfBoundsMode,
               const data::common::Interval<double>& userSetMinMax, QObject* parent = nullptr);

  // Both NaN, or two numbers at most 1e-6 apart.
  static bool fuzzyEqual(double a, double b);

  bool isValid() const { return m_isValid; }
  const QString& colorConversionShaderImageSource() const {
    return m_colorConversionShaderImageSource;
  }
  application::ColorMode mode() const { return m_mode; }
  QString modeDisplayName() const;
  QVariantList gradientColors() const;
  application::ColorMapEqualizationMode equalizationMode() const { return m_equalizationMode; }
  application::ColorMapOutOfBoundsMode outOfBoundsMode() const { return m_outOfBoundsMode; }
  double userSetMinValue() const { return m_userSetMinValue; }
  double userSetMaxValue() const { return m_userSetMaxValue; }
  double imageMinValue() const { return m_imageMinValue; }
  double imageMaxValue() const { return m_imageMaxValue; }
  double tailRemovedMinValue() const { return m_tailRemovedMinValue; }
  double tailRemovedMaxValue() const { return m_tailRemovedMaxValue; }
  TurboColorModeData turboColorModeData() const { return m_turboColorModeData; }

  void setMode(application::ColorMode mode);
  void setEqualizationMode(application::ColorMapEqualizationMode mode);
  void setOutOfBoundsMode(application::ColorMapOutOfBoundsMode mode);
  // A stored bound within 1e-6 of the image bound snaps to it first; a value
  // within 1e-6 of the stored one changes nothing.
  void setUserSetMinValue(double value);
  void setUserSetMaxValue(double value);
  // Emits colorConversionShaderImageSourceChanged only on a change.
  void setColorConversionShaderImageSource(const QString& source);
  // Attaches `lookup` to the layer's image in the manager, under the id of
  // the lookup image already attached (a new one the first time), and moves
  // the source on so that QML loads it again. Nothing without a manager.
  void updateColorConversionShaderImage(const QImage& lookup, const QUuid& layerId,
                                        const std::shared_ptr<ImageManager>& imageManager);
  // gsd in metres per pixel.
  void setImageBasedProperties(const data::common::Interval<double>& imageMinMax,
                               const data::common::Interval<double>& tailRemovedMinMax, double gsd,
                               int rows, int cols);
  // The tail-removed range for INDEX layers, the image range for the others.
  data::common::Interval<double> getDefaultMinMaxInterval(application::ImageLayerType type) const;

  Q_INVOKABLE void saveUserSetMinMaxValue();
  Q_INVOKABLE bool isDefault(application::ImageLayerType type) const;
  Q_INVOKABLE void setDefault(application::ImageLayerType type);
  Q_INVOKABLE QString displayNameFromMode(application::ColorMode mode) const;
  Q_INVOKABLE QVariantList gradientColorsFromMode(application::ColorMode mode) const;

  // Modes equal and user ranges fuzzy-equal; raster values and the image
  // source take no part.
  bool operator==(const ColorMapData& other) const;
  bool operator!=(const ColorMapData& other) const { return !(*this == other); }

 signals:
  void isValidChanged();
  void colorConversionShaderImageSourceChanged();
  void modeChanged();
  void equalizationModeChanged();
  void outOfBoundsModeChanged();
  void userSetMinValueChanged();
  void userSetMaxValueChanged();
  void imageBasedPropertiesChanged();
  void isDefaultChanged();
  void storageDataChanged(ColorMapData::StoragePropertyType type);

 private:
  void revalidate();
  // storageDataChanged(type), then isDefaultChanged.
  void reportStorageChange(StoragePropertyType type);
  // Shared by the two user-bound setters.
  bool storeUserBound(double& stored, double imageBound, double value);

  bool m_isValid = false;
  QString m_colorConversionShaderImageSource;
  application::ColorMode m_mode;
  application::ColorMapEqualizationMode m_equalizationMode;
  application::ColorMapOutOfBoundsMode m_outOfBoundsMode;
  double m_userSetMinValue;
  double m_userSetMaxValue;
  double m_imageMinValue;
  double m_imageMaxValue;
  double m_tailRemovedMinValue;
  double m_tailRemovedMaxValue;
  TurboColorModeData m_turboColorModeData;
};
