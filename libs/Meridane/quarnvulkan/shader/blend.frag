#version 450
// Fast blending of the two nearest cameras. The rank-0 weight holds the pixel's distance to
// the nearest camera's image border within the blend window (65535 beyond it), the rank-1
// weight the second camera's share of the window; the two always add up to 65535.

layout(input_attachment_index = 0, set = 0, binding = 0) uniform subpassInput nearestImages[2];
layout(input_attachment_index = 2, set = 0, binding = 2) uniform usubpassInput nearestWeights[2];
layout(input_attachment_index = 4, set = 0, binding = 4) uniform isubpassInput nearestMappings[2];

layout(location = 0) out vec4 outColor;

void main() {
  int i0 = subpassLoad(nearestMappings[0]).r;
  int i1 = subpassLoad(nearestMappings[1]).r;
  vec3 c0 = subpassLoad(nearestImages[0]).rgb;
  vec3 c1 = subpassLoad(nearestImages[1]).rgb;
  if (i0 < 0) {
    outColor = vec4(0.0);
  } else if (i1 < 0) {
    outColor = vec4(c0, 1.0);
  } else if (any(isnan(c0))) {
    outColor = vec4(c1, 1.0);
  } else if (any(isnan(c1))) {
    outColor = vec4(c0, 1.0);
  } else {
    float w0 = float(subpassLoad(nearestWeights[0]).r);
    float w1 = float(subpassLoad(nearestWeights[1]).r);
    if (w0 == 65535.0) {
      w0 = 65535.0 - w1;
    } else {
      w1 = 65535.0 - w0;
    }
    outColor = vec4((c0 * w0 + c1 * w1) / (w0 + w1), 1.0);
  }
}
