#version 450
// Rank k of the nearest cameras over the DSM: the nearest camera farther than rank k - 1
// that sees the pixel, with its weight; rank 0 also writes the DSM altitude. With the
// occlusion test, a camera hidden by the terrain is dropped (or kept as a fallback that
// any visible camera beats).

#include "pushconstants.glsl"
#include "constants.frag"
#include "map.common.frag"

layout(set = 0, binding = 1) uniform sampler2D dsm;

#include "map.occlusion.frag"

layout(input_attachment_index = 0, set = 0, binding = 2) uniform subpassInput inputDistance;
layout(input_attachment_index = 1, set = 0, binding = 3) uniform usubpassInput inputOccluded;

layout(constant_id = 2) const bool checkOcclusion = false;
layout(constant_id = 3) const bool checkOccludedFlag = false;
layout(constant_id = 4) const bool fillOcclusionHoles = false;

layout(location = 0) out int outCameraIndex;
layout(location = 1) out uint outWeight;
layout(location = 2) out float outDsmAltitude;

void main() {
  // The second search of a rank runs only where the first one found an occluded camera.
  if (checkOccludedFlag && subpassLoad(inputOccluded).r == 0u) discard;
  float altitude = textureLod(dsm, groundToDsm(position), 0.0).r;
  if (isnan(altitude)) discard;
  vec3 ground = vec3(position, altitude);
  float dist = computeDistance(ground);
  float previous = 0.0;
  if (nearestImageIdx > 0u) {
    previous = subpassLoad(inputDistance).r;
    if (dist <= previous) discard;
  }
  vec2 projected;
  if (!projectToImage(ground, projected)) discard;
  if (nearestImageIdx == 0u) outDsmAltitude = encodeAltitude(altitude);
  if (checkOcclusion && isOccluded(center, ground)) {
    if (fillOcclusionHoles) {
      outCameraIndex = cameraIndex;
      gl_FragDepth = MAX_DEPTH_MINUS_ONE_EPS;
      outWeight = OCCLUDED_CAMERA_WEIGHT;
    } else {
      // No camera: weight 0 marks the rank as empty for the blends that read weights only.
      outCameraIndex = INVALID_CAMERA_INDEX;
      gl_FragDepth = MAX_DEPTH_MINUS_THREE_EPS;
      outWeight = 0u;
    }
    return;
  }
  outWeight = computeWeight(ground, projected, dist, previous);
  gl_FragDepth = dist;
  outCameraIndex = cameraIndex;
}
