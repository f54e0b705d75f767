#version 450
// Rasterises the ground mesh into the depth image: the depth is the encoded altitude, and
// with a less-than test the lowest surface over a pixel stays.

#include "pushconstants.glsl"
#include "constants.frag"

layout(location = 0) in vec3 pos;

void main() {
  gl_Position = vec4(pcs.viewportScale * pos.xy + pcs.viewportOffset, encodeAltitude(pos.z), 1.0);
}
