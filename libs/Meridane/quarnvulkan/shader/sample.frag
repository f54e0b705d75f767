#version 450
// The colour that the camera owning this pixel at the current rank contributes: the ground
// point projected through the camera model, the source image interpolated bilinearly
// without its no-data texels, then colour-balanced (and, in full blending, weighted for the
// additive sum).

#include "pushconstants.glsl"
#include "constants.frag"

struct CameraSamplingData {
  mat4 rigCamProjection;     // ground point to camera frame
  mat4 geocamProjection;     // ground point to colour-balance coordinates (projective)
  mat3x4 intrinsics;         // camera matrix in the first three rows
  vec4 radial1;              // k0 .. k3
  vec4 radial2;              // k4 .. k6
  vec4 tangential;           // t1, t2
  vec4 rollingShutterMotion; // displacement over the readout; zero: global shutter
  ivec4 distortedRowsCols;   // image rows, columns
  mat3x4 colorBalanceParams1;  // per channel: constant, x, y
  mat3x4 colorBalanceParams2;  // per channel: x^2, y^2, x*y
  vec2 patchCenter;
  uint isFisheye;
};

layout(std140, set = 0, binding = 0) uniform UniformBufferObject {
  CameraSamplingData cam;
};

#include "sample.projection.frag"
#include "sample.rolling_shutter.frag"
#include "sample.color_balance.frag"

layout(input_attachment_index = 0, set = 0, binding = 1) uniform isubpassInput nearestMap;
layout(input_attachment_index = 1, set = 0, binding = 2) uniform subpassInput sceneAltitude;
layout(input_attachment_index = 2, set = 0, binding = 3) uniform usubpassInput inputBlendWeight;
layout(set = 0, binding = 4) uniform sampler2D image;  // texel units, level 0

layout(constant_id = 2) const bool writeBlendWeight = false;

layout(location = 0) in vec2 position;
layout(location = 1) flat in uint indexToCameraInBuffer;  // not needed here
layout(location = 2) flat in int cameraIndex;

layout(location = 0) out vec4 outColor;
layout(location = 1) out float outBlendWeight;

void addTexel(vec2 at, float weight, inout vec4 sum, inout float weightSum) {
  vec4 weighted = weight * textureLod(image, at, 0.0);
  if (!isnan(weighted.x)) {
    sum += weighted;
    weightSum += weight;
  }
}

// Texels whose first channel is NaN (no data) are left out; without any the result is NaN.
vec4 bilinear(vec2 pixel) {
  vec2 shifted = pixel - 0.5;
  vec2 i = trunc(shifted);
  vec2 f = shifted - i;
  vec2 c = i + 0.5;
  vec4 sum = vec4(0.0);
  float weightSum = 0.0;
  addTexel(c, (1.0 - f.x) * (1.0 - f.y), sum, weightSum);
  addTexel(c + vec2(1.0, 0.0), f.x * (1.0 - f.y), sum, weightSum);
  addTexel(c + vec2(0.0, 1.0), (1.0 - f.x) * f.y, sum, weightSum);
  addTexel(c + vec2(1.0, 1.0), f.x * f.y, sum, weightSum);
  return sum / weightSum;
}

void main() {
  if (subpassLoad(nearestMap).r != cameraIndex) discard;
  vec3 ground = vec3(position, decodeAltitude(subpassLoad(sceneAltitude).r));
  vec3 q = (cam.rigCamProjection * vec4(ground, 1.0)).xyz;
  vec2 pixel;
  bool rollingShutter = checkForRollingShutter && any(notEqual(cam.rollingShutterMotion.xyz, vec3(0.0)));
  if (!(rollingShutter && rollingShutterPixel(q, pixel))) pixel = distort(lensProjection(q));
  vec4 colour = bilinear(pixel);
  if (writeBlendWeight) {
    if (isnan(colour.x)) discard;
    float weight = float(subpassLoad(inputBlendWeight).r);
    // Any number of occluded fallbacks stays negligible next to one visible camera.
    if (weight == float(OCCLUDED_CAMERA_WEIGHT)) weight = 2.3283064365386963e-10;  // 2^-32
    weight /= 65535.0;
    outColor = colorBalance(colour, ground) * weight;
    outBlendWeight = weight;
  } else {
    outColor = colorBalance(colour, ground);
  }
}
