#version 450
// Flags the pixels whose rank-k camera is hidden by the terrain; the flagged pixels are
// searched again with the occlusion test.

#include "pushconstants.glsl"
#include "constants.frag"
#include "map.common.frag"

layout(set = 0, binding = 1) uniform sampler2D dsm;

#include "map.occlusion.frag"

layout(input_attachment_index = 0, set = 0, binding = 2) uniform isubpassInput inputMapping;

layout(location = 0) out uint outOccluded;

void main() {
  if (subpassLoad(inputMapping).r != cameraIndex) discard;
  vec3 ground = vec3(position, textureLod(dsm, groundToDsm(position), 0.0).r);
  if (!isOccluded(center, ground)) discard;
  outOccluded = 1u;
  gl_FragDepth = MAX_DEPTH_MINUS_TWO_EPS;
}
