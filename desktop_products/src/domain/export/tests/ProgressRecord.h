#pragma once

// What a render reports to the progress function a test hands it: the fraction reached, and
// whether it only rose.

#include <algorithm>

#include "domain/export/MapRenderer.h"

namespace exportTesting {

struct ProgressRecord {
  float reached = 0.0f;
  bool rising = true;
  MapRenderProgress report() {
    return [this](float fraction) {
      if (fraction < reached) rising = false;
      reached = std::max(reached, fraction);
      return true;
    };
  }
};

}  // namespace exportTesting
