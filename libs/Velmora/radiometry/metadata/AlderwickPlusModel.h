#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "Velmora/radiometry/optical/models/AlderwickPlusCameraModel.h"

namespace velmora::radiometry::optical {

// (body serial number, band name)
using AlderwickPlusModelKey = std::pair<std::string, std::string>;

struct AlderwickPlusModelKeyHash {
  std::size_t operator()(const AlderwickPlusModelKey& key) const;
};

using AlderwickPlusModelMap =
    std::unordered_map<AlderwickPlusModelKey, AlderwickPlusCameraModel, AlderwickPlusModelKeyHash>;

// Reads one camera's "alderwick_therm.dat": four entries, one per band, all keyed by the
// file's body serial number. Throws Error naming the file when it cannot be read ("Unable to
// read parameter file: " and the image library's message) or its layout is not the expected
// one ("Incorrect format of parameter file "), including planes too small for the blocks their
// header announces.
AlderwickPlusModelMap readAlderwickPlusModel(const std::string& path);

}  // namespace velmora::radiometry::optical
