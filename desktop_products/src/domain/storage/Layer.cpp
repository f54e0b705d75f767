/*
 * Holds the parts of Layer that are more than a plain getter or setter: the paired range setter,
 * the image kind test and the copy.
 */
#include "domain/storage/Layer.h"

namespace data::storage {

Layer::Layer(QObject* parent) : StorageObject(parent) {}

Layer::~Layer() = default;

// Both ends are stored before the single signal, so a directly connected listener never reads a
// new minimum beside an old maximum.
void Layer::setColorMapMinMaxValue(double minimum, double maximum) {
  m_colorMapMin = minimum;
  m_colorMapMax = maximum;
  emit objectChanged();
}

bool Layer::isImageType() const {
  return m_type == application::LayerType::IMAGE ||
         m_type == application::LayerType::TARGETED_OPERATION;
}

// Copies field by field, so a field added to Layer must be added here too, or the target keeps its
// old value.
void Layer::assign(const Layer& other) {
  StorageObject::assign(other);
  m_name = other.m_name;
  m_fileName = other.m_fileName;
  m_type = other.m_type;
  m_imageLayerType = other.m_imageLayerType;
  m_creationType = other.m_creationType;
  m_colorMode = other.m_colorMode;
  m_annotationFileName = other.m_annotationFileName;
  m_sourceLayerUuid = other.m_sourceLayerUuid;
  m_annotationDisplayState = other.m_annotationDisplayState;
  m_imageIndexName = other.m_imageIndexName;
  m_imageIndexFormula = other.m_imageIndexFormula;
  m_colorMapEqualizationMode = other.m_colorMapEqualizationMode;
  m_colorMapMin = other.m_colorMapMin;
  m_colorMapMax = other.m_colorMapMax;
  m_colorMapOutOfBoundsMode = other.m_colorMapOutOfBoundsMode;
  m_processingOptions = other.m_processingOptions;
  m_satelliteOptions = other.m_satelliteOptions;
  m_targetedOperationsSettings.assign(other.m_targetedOperationsSettings);
}

}  // namespace data::storage
