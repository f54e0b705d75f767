#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Velmora/ioimage/metadata/ExifView.h"

namespace velmora::radiometry::testing {

// One XMP property of the camera makers' namespaces: a plain text, or a sequence when
// it has several items.
struct XmpProperty {
  std::string prefix;  // "Camera", "DLS", "MicaSense", "drone-dji"
  std::string name;
  std::vector<std::string> items;
};

// An in-memory view holding the given XMP properties.
velmora::ioimage::metadata::ExifView viewWithXmp(const std::vector<XmpProperty>& properties);

// Warnings collected through the readers' callback.
struct Warnings {
  std::vector<std::string> texts;
  std::function<void(std::string)> callback() {
    return [this](std::string text) { texts.push_back(std::move(text)); };
  }
};

// A sample of the shared read-only data, by its path below the data folder.
std::string sampleFile(const std::string& relativePath);

}  // namespace velmora::radiometry::testing
