#pragma once

#include <memory>
#include <vector>

#include "Velmora/ioimage/types/LinearTransformation.h"
#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/ISkyModel.h"
#include "Velmora/radiometry/optical/Inputs.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/datasource/IDataSource.h"
#include "Velmora/radiometry/optical/models/AlderwickPlusCameraModel.h"
#include "Velmora/radiometry/optical/models/DarkCurrentModel.h"
#include "Velmora/radiometry/optical/models/VignettingModel.h"

namespace velmora::radiometry::optical::datasource {

// Holds a copy of the model's maps, taken once at construction.
class DarkCurrentModel : public IDataSource {
 public:
  explicit DarkCurrentModel(const IDarkCurrentModel& model);
  void accept(corrector::ICorrector& corrector) const override;
  // One map per band, raw sensor units, full-frame coordinates from the top-left pixel.
  const std::vector<BandImage>& darkCurrentMap() const { return m_maps; }

 private:
  std::vector<BandImage> m_maps;
};

// `first` is what the correctors work in; `second` is how the images were loaded.
class ImageNormalization : public IDataSource {
 public:
  explicit ImageNormalization(const velmora::ioimage::LinearTransformation& both);
  ImageNormalization(const velmora::ioimage::LinearTransformation& first,
                     const velmora::ioimage::LinearTransformation& second);
  void accept(corrector::ICorrector& corrector) const override;
  const velmora::ioimage::LinearTransformation& first() const { return m_first; }
  const velmora::ioimage::LinearTransformation& second() const { return m_second; }

 private:
  velmora::ioimage::LinearTransformation m_first;
  velmora::ioimage::LinearTransformation m_second;
};

class Location : public IDataSource {
 public:
  explicit Location(const velmora::radiometry::Location& location);
  void accept(corrector::ICorrector& corrector) const override;
  const velmora::radiometry::Location& location() const { return m_location; }

 private:
  velmora::radiometry::Location m_location;
};

// Points at the caller's parameters.
class KestraneAlderwickPlusCMOS : public IDataSource {
 public:
  explicit KestraneAlderwickPlusCMOS(const alderwick::CMOSParameters& parameters);
  void accept(corrector::ICorrector& corrector) const override;
  const alderwick::CMOSParameters& parameters() const { return *m_parameters; }

 private:
  const alderwick::CMOSParameters* m_parameters;
};

// Holds 1 / r for each target-derived sensitivity r.
class ReflectanceTarget : public IDataSource {
 public:
  explicit ReflectanceTarget(const ReflectanceTargetResult& result);
  void accept(corrector::ICorrector& corrector) const override;
  const std::vector<float>& inverseSensitivities() const { return m_inverseSensitivities; }

 private:
  std::vector<float> m_inverseSensitivities;
};

class Sensor : public IDataSource {
 public:
  explicit Sensor(SensorInfo info);
  void accept(corrector::ICorrector& corrector) const override;
  const SensorInfo& sensorInfo() const { return m_info; }

 private:
  SensorInfo m_info;
};

// Points at the caller's sky model.
class SkyModel : public IDataSource {
 public:
  explicit SkyModel(const ISkyModel& model);
  void accept(corrector::ICorrector& corrector) const override;
  const ISkyModel& skyModel() const { return *m_model; }

 private:
  const ISkyModel* m_model;
};

// Points at the caller's normals.
class SurfaceNormals : public IDataSource {
 public:
  explicit SurfaceNormals(const SurfaceNormalMap& normals);
  void accept(corrector::ICorrector& corrector) const override;
  const SurfaceNormalMap& normals() const { return *m_normals; }

 private:
  const SurfaceNormalMap* m_normals;
};

class UserSettings : public IDataSource {
 public:
  explicit UserSettings(optical::UserSettings settings);
  void accept(corrector::ICorrector& corrector) const override;
  CorrectionType correctionType() const { return m_settings.correctionType; }

 private:
  optical::UserSettings m_settings;
};

// Holds the element-wise reciprocal of the model's map.
class VignettingModel : public IDataSource {
 public:
  explicit VignettingModel(const IVignettingModel& model);
  void accept(corrector::ICorrector& corrector) const override;
  // Full frame; the same for every band.
  const BandImage& inverseVignettingMap() const { return m_inverseMap; }

 private:
  BandImage m_inverseMap;
};

using DataSources = std::vector<std::shared_ptr<const IDataSource>>;

// The data sources that the inputs allow, in the order the correctors are offered them.
// Lets the models' errors pass.
DataSources create(const Inputs& inputs, const optical::UserSettings& settings);

}  // namespace velmora::radiometry::optical::datasource
