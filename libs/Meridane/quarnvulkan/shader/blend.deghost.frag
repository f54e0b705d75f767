#version 450
// Deghosting: the robust weighted mean of the nearest cameras' colours. Colours outside
// three median absolute deviations of the per-channel median (moving objects, seen by few
// cameras) get no weight, unless every colour is outside.

#include "blend.median.frag"

// The number of ranks N the subpass supplies (at most MAX_MEDIAN_VALUES): N colours from
// input attachment 0 and N weights from input attachment MAX_MEDIAN_VALUES on, whatever N.
layout(constant_id = 0) const uint numNearest = 15;

layout(input_attachment_index = 0, set = 0, binding = 0) uniform subpassInput nearestImages[numNearest];
layout(input_attachment_index = 15, set = 0, binding = 1) uniform usubpassInput nearestWeight[numNearest];

layout(location = 0) out vec4 outColor;

const int minSampleSize = 3;
const float sigmaFactor = 3.0;

void main() {
  vec3 colours[MAX_MEDIAN_VALUES];
  float weights[MAX_MEDIAN_VALUES];
  int count = 0;
  for (uint i = 0u; i < numNearest; ++i) {
    // A rank without a camera has weight 0; a NaN colour is missing image data.
    uint weight = subpassLoad(nearestWeight[i]).r;
    vec3 colour = subpassLoad(nearestImages[i]).rgb;
    if (weight == 0u || any(isnan(colour))) continue;
    colours[count] = colour;
    weights[count] = float(weight) / 65535.0;
    ++count;
  }
  if (count == 0) {
    outColor = vec4(0.0);
    return;
  }
  if (count < minSampleSize) {
    outColor = vec4(colours[0], 1.0);
    return;
  }
  vec3 median;
  vec3 deviation;
  for (int c = 0; c < 3; ++c) {
    float values[MAX_MEDIAN_VALUES];
    for (int i = 0; i < count; ++i) values[i] = colours[i][c];
    median[c] = upperMedian(values, count);
    for (int i = 0; i < count; ++i) values[i] = abs(colours[i][c] - median[c]);
    deviation[c] = upperMedian(values, count);
  }
  vec3 lowest = median - sigmaFactor * deviation;
  vec3 highest = median + sigmaFactor * deviation;
  bool anyInlier = false;
  for (int i = 0; i < count; ++i) {
    anyInlier = anyInlier || (all(greaterThan(colours[i], lowest)) && all(lessThan(colours[i], highest)));
  }
  vec3 sum = vec3(0.0);
  float weightSum = 0.0;
  for (int i = 0; i < count; ++i) {
    bool inlier = all(greaterThan(colours[i], lowest)) && all(lessThan(colours[i], highest));
    if (anyInlier && !inlier) continue;
    sum += colours[i] * weights[i];
    weightSum += weights[i];
  }
  outColor = vec4(sum / weightSum, 1.0);
}
