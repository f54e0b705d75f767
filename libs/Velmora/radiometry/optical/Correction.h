#pragma once

#include <Eigen/Core>

#include "Velmora/radiometry/optical/BandImage.h"
#include "Velmora/radiometry/optical/Inputs.h"

namespace velmora::radiometry::optical {

// Corrects the band images of one image (or a window of it at `offset`, x = column,
// y = row, in the full frame) in place, to what getOutputType of the correction type
// names. Throws what settings.check() throws first; type None then returns at
// once. Otherwise the radiometry errors (InvalidData,
// MissingData, Error) and std::runtime_error pass; the images are then only partly
// corrected and must not be used. Keeps no state: calls on different images may run
// concurrently while the inputs' pointees stay unchanged.
void correct(const Inputs& inputs, const UserSettings& settings, BandImages& images,
             const Eigen::Vector2i& offset);

// Process-wide start and stop of the library, counted: only the first init and the
// finalize that balances it act. Not synchronised; call from the start-up thread.
void init();
void finalize();

}  // namespace velmora::radiometry::optical
