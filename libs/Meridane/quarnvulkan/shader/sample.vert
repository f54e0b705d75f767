#version 450
// Draws the footprint of the camera being sampled, as mapping drew it.

#include "pushconstants.glsl"
#include "footprint.glsl"

layout(location = 0) in uint indexToCameraInBuffer;
layout(location = 1) in vec3 center;
layout(location = 2) in vec3 ray;
layout(location = 3) in int cameraIndex;

layout(location = 0) out vec2 outPosition;
layout(location = 1) flat out uint outIndexToCameraInBuffer;
layout(location = 2) flat out int outCameraIndex;

void main() {
  vec2 ground = footprintPoint(center, ray);
  gl_Position = viewportPosition(ground);
  outPosition = ground;
  outIndexToCameraInBuffer = indexToCameraInBuffer;
  outCameraIndex = cameraIndex;
}
