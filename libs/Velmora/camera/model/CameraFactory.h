#pragma once

#include <memory>
#include <string>

#include "Velmora/camera/model/AbstractCamera.h"
#include "Velmora/camera/model/SensorParameters.h"

namespace velmora {

// Creates lens models by type name or from plain parameter records, and turns them back.
class CameraFactory {
 public:
  // The model of that exact (case-sensitive) type name at 8000 x 6000 pixels with its default
  // parameters; std::runtime_error for an unknown name.
  static std::shared_ptr<AbstractCamera> createCamera(const std::string& typeName);
  // The model the record describes, named after the record (also as unique-name base), with its
  // sensor id and pixel size. std::runtime_error for a fisheye polynomial of other than 4 or 5
  // coefficients, a perspective distortion type other than 0, 3 or 5, or a record without a
  // model; std::domain_error for an invalid image size.
  static std::shared_ptr<AbstractCamera> createCamera(const camera::SensorParameters& sensor);
  // The record of a model (camera must not be null); std::runtime_error for a model it does not
  // know.
  static camera::SensorParameters sensorParameters(const AbstractCamera* camera);
};

// True when the model's distortion is all zero (perspective) or its polynomial is (fisheye, so
// never, as the linear coefficient is 1); false for spherical models. A coefficient that is not
// a number counts as non-zero.
bool unknownDistortionParams(const AbstractCamera& camera);

}  // namespace velmora
