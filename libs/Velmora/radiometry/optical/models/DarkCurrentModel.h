#pragma once

#include <iosfwd>
#include <memory>
#include <vector>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/SensorInfo.h"
#include "Velmora/radiometry/optical/models/AlderwickPlusCameraModel.h"

namespace velmora::radiometry::optical {

// Full-frame dark levels per band, raw sensor units, from the top-left pixel.
class IDarkCurrentModel {
 public:
  virtual ~IDarkCurrentModel() = default;
  // Computed afresh on every call; a map may be smaller than the frame.
  virtual std::vector<BandImage> map() const = 0;
  // A one-line description for logs.
  virtual void print(std::ostream& os) const = 0;
};

// The camera's dark-level patterns repeated from the top-left corner.
class BasicDarkCurrentModel : public IDarkCurrentModel {
 public:
  explicit BasicDarkCurrentModel(const Camera& camera);
  ~BasicDarkCurrentModel() override;
  // Throws Error when there is a pattern list whose length is not the channel count.
  std::vector<BandImage> map() const override;
  void print(std::ostream& os) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// Keeps references to both arguments: they must outlive the model.
class KestraneAlderwickPlusDarkCurrentModel : public IDarkCurrentModel {
 public:
  KestraneAlderwickPlusDarkCurrentModel(const Camera& camera,
                                        const alderwick::DarkCurrentParameters& parameters);
  ~KestraneAlderwickPlusDarkCurrentModel() override;
  // Throws InvalidData for a channel count other than 1, std::bad_variant_access without
  // an Alderwick camera model.
  std::vector<BandImage> map() const override;
  void print(std::ostream& os) const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

namespace alderwick {
// darkMap * exp(temperature * temperatureCoefficient) * iso + offset.
BandImage darkCurrent(double iso, double temperature, const DarkCurrentParameters& parameters);
}  // namespace alderwick

// An Alderwick+ model with `model`, else the basic model. Never null.
std::unique_ptr<IDarkCurrentModel> createDarkCurrentModel(const Camera& camera,
                                                          const AlderwickPlusCameraModel* model);

}  // namespace velmora::radiometry::optical
