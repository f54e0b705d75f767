/*
 * Declares the layer record that RecordJson turns into JSON and back. Most setters hand the field
 * and its new value to change, inherited from StorageObject, while the colour map range has a
 * setter of its own because its two ends belong together. The type decides through isImageType
 * whether the image drawing fields are stored. The nested targeted operations settings are edited
 * in place through a reference.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <limits>
#include <utility>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/storage/StorageObject.h"
#include "domain/storage/TargetedOperationsSettings.h"

namespace data::storage {

// A map layer record: its data file, kind, drawing settings and the options it
// was made with. Enumeration values are kept as given, also values that name
// no enumerator.
class Layer : public StorageObject {
  Q_OBJECT

 public:
  explicit Layer(QObject* parent = nullptr);
  ~Layer() override;

  QString getName() const { return m_name; }
  void setName(const QString& name) { change(m_name, name); }
  QString getFileName() const { return m_fileName; }
  void setFileName(const QString& fileName) { change(m_fileName, fileName); }
  application::LayerType getType() const { return m_type; }
  // Does not touch the other fields: a layer changed from IMAGE to another type still holds its
  // colour settings in memory, but layerToJson no longer writes them.
  void setType(application::LayerType type) { change(m_type, type); }
  application::ImageLayerType getImageLayerType() const { return m_imageLayerType; }
  void setImageLayerType(application::ImageLayerType type) { change(m_imageLayerType, type); }
  application::LayerCreationType getCreationType() const { return m_creationType; }
  void setCreationType(application::LayerCreationType type) { change(m_creationType, type); }
  application::ColorMode getColorMode() const { return m_colorMode; }
  void setColorMode(application::ColorMode mode) { change(m_colorMode, mode); }
  QString getAnnotationFileName() const { return m_annotationFileName; }
  // An empty name means no annotation file; layerToJson then leaves the key out, and reading gives
  // an empty name again.
  void setAnnotationFileName(const QString& fileName) { change(m_annotationFileName, fileName); }
  // The layer this one was derived from; null when none.
  QUuid getSourceLayerUuid() const { return m_sourceLayerUuid; }
  void setSourceLayerUuid(const QUuid& id) { change(m_sourceLayerUuid, id); }
  application::AnnotationDisplayState getAnnotationDisplayState() const {
    return m_annotationDisplayState;
  }
  void setAnnotationDisplayState(application::AnnotationDisplayState state) {
    change(m_annotationDisplayState, state);
  }
  QString getImageIndexName() const { return m_imageIndexName; }
  void setImageIndexName(const QString& name) { change(m_imageIndexName, name); }
  QString getImageIndexFormula() const { return m_imageIndexFormula; }
  // Written to JSON only for image types, and then only beside a non-empty index name; a formula
  // alone is lost on saving.
  void setImageIndexFormula(const QString& formula) { change(m_imageIndexFormula, formula); }
  application::ColorMapEqualizationMode getColorMapEqualizationMode() const {
    return m_colorMapEqualizationMode;
  }
  void setColorMapEqualizationMode(application::ColorMapEqualizationMode mode) {
    change(m_colorMapEqualizationMode, mode);
  }
  application::ColorMapOutOfBoundsMode getColorMapOutOfBoundsMode() const {
    return m_colorMapOutOfBoundsMode;
  }
  void setColorMapOutOfBoundsMode(application::ColorMapOutOfBoundsMode mode) {
    change(m_colorMapOutOfBoundsMode, mode);
  }
  // Stored unchanged; the getters return copies.
  QJsonObject getProcessingOptions() const { return m_processingOptions; }
  void setProcessingOptions(const QJsonObject& options) { change(m_processingOptions, options); }
  QJsonObject getSatelliteOptions() const { return m_satelliteOptions; }
  void setSatelliteOptions(const QJsonObject& options) { change(m_satelliteOptions, options); }

  // (minimum, maximum) of the colour map range; NaN means not set.
  std::pair<double, double> getColorMapMinMaxValue() const { return {m_colorMapMin, m_colorMapMax}; }
  // Always signals, also when nothing changed.
  void setColorMapMinMaxValue(double minimum, double maximum);

  // Callers change the settings directly through this reference. Such edits do not pass through
  // change, and Layer itself emits no signal for them.
  TargetedOperationsSettings& targetedOperationsSettings() { return m_targetedOperationsSettings; }
  const TargetedOperationsSettings& targetedOperationsSettings() const {
    return m_targetedOperationsSettings;
  }

  // True for IMAGE and TARGETED_OPERATION layers.
  bool isImageType() const;

  void assign(const Layer& other);

 private:
  // NaN compares unequal even to itself, so test for an unset end with std::isnan, never with ==.
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  QString m_name;
  QString m_fileName;
  // A new layer has no valid type until setType is called, so isImageType is false for it and its
  // drawing fields would not be written.
  application::LayerType m_type = application::LayerType::INVALID;
  application::ImageLayerType m_imageLayerType = application::ImageLayerType::INVALID;
  application::LayerCreationType m_creationType = application::LayerCreationType::UNKNOWN;
  application::ColorMode m_colorMode = application::ColorMode::INVALID;
  QString m_annotationFileName;
  // Default-constructed as the null id, which getSourceLayerUuid reports as "none" and layerToJson
  // leaves out.
  QUuid m_sourceLayerUuid;
  application::AnnotationDisplayState m_annotationDisplayState =
      application::AnnotationDisplayState::INVISIBLE;
  QString m_imageIndexName;
  QString m_imageIndexFormula;
  application::ColorMapEqualizationMode m_colorMapEqualizationMode =
      application::ColorMapEqualizationMode::INVALID;
  // The two ends can be unset separately in memory, but jsonToLayer restores the range only when
  // both were stored.
  double m_colorMapMin = kUnset;
  double m_colorMapMax = kUnset;
  application::ColorMapOutOfBoundsMode m_colorMapOutOfBoundsMode =
      application::ColorMapOutOfBoundsMode::INVALID;
  QJsonObject m_processingOptions;
  QJsonObject m_satelliteOptions;
  // Held by value, so it lives as long as the layer, and references from
  // targetedOperationsSettings must not outlive it.
  TargetedOperationsSettings m_targetedOperationsSettings;
};

}  // namespace data::storage
