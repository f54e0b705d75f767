#version 450
// Runs the mapping programs' visibility test on a list of rays: result i is 1 when ray i,
// from start i to end i, is hidden by the DSM.

layout(local_size_x = 64) in;

#include "pushconstants.glsl"

layout(set = 0, binding = 0) uniform sampler2D dsm;

#include "map.occlusion.frag"

struct Ray {
  vec4 start;
  vec4 end;
};

layout(std430, set = 0, binding = 1) readonly buffer Rays { Ray rays[]; };
layout(std430, set = 0, binding = 2) writeonly buffer Results { uint results[]; };

void main() {
  uint i = gl_GlobalInvocationID.x;
  if (i >= rays.length()) return;
  results[i] = isOccluded(rays[i].start.xyz, rays[i].end.xyz) ? 1u : 0u;
}
