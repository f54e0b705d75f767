#pragma once

#include "Common/utils/testing/RunProgram.h"

#include <string>
#include <vector>

namespace planargeometry::testing {

// The standard output of a peer script of tests/peers run by Debian's Python
// (where python3-gdal and python3-mapbox-earcut install); empty with `ok`
// false when it failed.
inline std::string runPeer(const std::string& script, const std::vector<std::string>& arguments,
                           bool& ok) {
  std::vector<std::string> command{"/usr/bin/python3",
                                   std::string(QUARN_PLANAR_PEER_DIR) + "/" + script};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const auto result = quarn::testing::runProgram(command, true);
  ok = result.succeeded();
  return ok ? result.output : std::string();
}

}  // namespace planargeometry::testing
