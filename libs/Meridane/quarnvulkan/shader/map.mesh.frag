#version 450
// Rank k of the nearest cameras over the ground mesh: the nearest camera farther than rank
// k - 1 that sees the pixel, with its weight; the distance goes into the depth test.

#include "pushconstants.glsl"
#include "constants.frag"
#include "map.common.frag"

layout(input_attachment_index = 0, set = 0, binding = 1) uniform subpassInput meshAltitude;
layout(input_attachment_index = 1, set = 0, binding = 2) uniform subpassInput inputDistance;

layout(location = 0) out int outIndex;
layout(location = 1) out uint outWeight;

void main() {
  float stored = subpassLoad(meshAltitude).r;
  // Off the mesh the depth image keeps its cleared value, which would decode to an altitude
  // about 100 km up; such pixels stay unmapped, as on the CPU.
  if (stored >= MAX_DEPTH) discard;
  vec3 ground = vec3(position, decodeAltitude(stored));
  float dist = computeDistance(ground);
  float previous = 0.0;
  if (nearestImageIdx > 0u) {
    previous = subpassLoad(inputDistance).r;
    if (dist <= previous) discard;
  }
  vec2 projected;
  if (!projectToImage(ground, projected)) discard;
  outWeight = computeWeight(ground, projected, dist, previous);
  gl_FragDepth = dist;
  outIndex = cameraIndex;
}
