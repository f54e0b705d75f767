#version 450
// One level of the DSM's max-height pyramid: each output texel holds the highest of the
// 2 x 2 input texels below it, NaN counting as no data, so levels above 0 never hold NaN.
// With an odd side the last input column (row) has no output texel and is left out.

layout(local_size_x = 32, local_size_y = 32, local_size_z = 1) in;

layout(set = 0, binding = 0) uniform sampler2D inputLevel;  // unnormalised coordinates
layout(set = 0, binding = 1, r32f) uniform writeonly image2D outputLevel;

layout(push_constant) uniform Level {
  uint width;  // of the input level
  uint height;
} level;

const float LOWEST_FLOAT = -3.402823466e+38;

float valueAt(uint x, uint y, float result) {
  float value = textureLod(inputLevel, vec2(x, y) + 0.5, 0.0).r;
  return isnan(value) ? result : max(result, value);
}

void main() {
  uvec2 texel = gl_GlobalInvocationID.xy;
  uvec2 outputSize = max(uvec2(1u), uvec2(level.width, level.height) >> 1u);
  if (texel.x >= outputSize.x || texel.y >= outputSize.y) return;
  uvec2 first = 2u * texel;
  // A level one texel wide or high reads its single column or row twice.
  uvec2 last = min(first + 1u, uvec2(level.width - 1u, level.height - 1u));
  float result = LOWEST_FLOAT;
  result = valueAt(first.x, first.y, result);
  result = valueAt(last.x, first.y, result);
  result = valueAt(first.x, last.y, result);
  result = valueAt(last.x, last.y, result);
  imageStore(outputLevel, ivec2(texel), vec4(result));
}
