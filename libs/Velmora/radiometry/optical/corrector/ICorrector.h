#pragma once

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/Types.h"

namespace velmora::radiometry::optical::datasource {
class DarkCurrentModel;
class ImageNormalization;
class Location;
class KestraneAlderwickPlusCMOS;
class ReflectanceTarget;
class Sensor;
class SkyModel;
class SurfaceNormals;
class UserSettings;
class VignettingModel;
}  // namespace velmora::radiometry::optical::datasource

namespace velmora::radiometry::optical::corrector {

// One step of the correction chain. Every data source is offered through useData
// (the defaults ignore it); the corrector keeps plain pointers into the data sources,
// which must outlive it. Then, when isApplicable, apply rewrites the band images in place.
class ICorrector {
 public:
  virtual ~ICorrector() = default;
  virtual void useData(const datasource::DarkCurrentModel&) {}
  virtual void useData(const datasource::ImageNormalization&) {}
  virtual void useData(const datasource::Location&) {}
  virtual void useData(const datasource::KestraneAlderwickPlusCMOS&) {}
  virtual void useData(const datasource::ReflectanceTarget&) {}
  virtual void useData(const datasource::Sensor&) {}
  virtual void useData(const datasource::SkyModel&) {}
  virtual void useData(const datasource::SurfaceNormals&) {}
  virtual void useData(const datasource::UserSettings&) {}
  virtual void useData(const datasource::VignettingModel&) {}
  virtual bool isApplicable() const = 0;
  // `offset` is the full-frame position (x = column, y = row) of the images' top-left pixel.
  virtual void apply(BandImages& images, const Eigen::Vector2i& offset) const = 0;
};

// Keeps the user's correction type, which every corrector needs.
class CorrectorBase : public ICorrector {
 public:
  using ICorrector::useData;
  void useData(const datasource::UserSettings& settings) override;

 protected:
  CorrectionType correctionType() const { return m_correctionType; }
  bool isCorrectionRequested() const { return m_correctionType != CorrectionType::None; }

 private:
  CorrectionType m_correctionType = CorrectionType::None;
};

}  // namespace velmora::radiometry::optical::corrector
