#version 450
// Full blending: the weighted sum that sampling accumulated, divided by the sum of weights.
// A pixel without any contribution becomes 0/0 = NaN with alpha 0, the no-data mark.

layout(input_attachment_index = 0, set = 0, binding = 0) uniform subpassInput accumulatedImage;
layout(input_attachment_index = 1, set = 0, binding = 1) uniform subpassInput accumulatedWeight;

layout(location = 0) out vec4 outColor;

void main() {
  float weight = subpassLoad(accumulatedWeight).r;
  vec3 colour = subpassLoad(accumulatedImage).rgb / weight;
  outColor = vec4(colour, (isnan(weight) || weight == 0.0) ? 0.0 : 1.0);
}
