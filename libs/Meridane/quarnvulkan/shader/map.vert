#version 450
// Draws a camera footprint corner and hands the camera's mapping record to the fragment
// program.

#include "pushconstants.glsl"
#include "footprint.glsl"

struct CameraMappingData {
  int cameraIndex;       // written to the nearest map
  float focalLength;     // scales projective distances in the rank-0 border weight
  vec2 bounds;           // image half-extent in projective coordinates
  vec4 center;           // camera centre in ground coordinates
  mat4 proj;             // ground point to projective image point (first three rows)
  vec4 searchPosOrRay;   // 2D search position (z = 0) or 3D viewing ray
};

layout(std140, set = 0, binding = 0) readonly buffer AllCameras {
  CameraMappingData cameras[];
};

layout(location = 0) in uint indexToCameraInBuffer;
layout(location = 1) in vec3 center;
layout(location = 2) in vec3 ray;

layout(location = 0) out vec2 outPosition;
layout(location = 1) flat out int outCameraIndex;
layout(location = 2) flat out vec3 outCenter;
layout(location = 3) flat out vec2 outBounds;
layout(location = 4) flat out mat4x3 outProj;
layout(location = 8) flat out vec3 outSearchPosOrRay;
layout(location = 9) flat out float outFocalLength;

void main() {
  vec2 ground = footprintPoint(center, ray);
  gl_Position = viewportPosition(ground);
  outPosition = ground;
  CameraMappingData camera = cameras[indexToCameraInBuffer];
  outCameraIndex = camera.cameraIndex;
  outCenter = camera.center.xyz;
  outBounds = camera.bounds;
  outProj = mat4x3(camera.proj);
  outSearchPosOrRay = camera.searchPosOrRay.xyz;
  outFocalLength = camera.focalLength;
}
