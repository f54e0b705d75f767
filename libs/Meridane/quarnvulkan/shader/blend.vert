#version 450
// One triangle that covers the whole frame; the blend programs read their inputs per pixel.

const vec2 corners[3] = vec2[](vec2(-10.0, -10.0), vec2(-10.0, 10.0), vec2(10.0, 0.0));

void main() {
  gl_Position = vec4(corners[gl_VertexIndex], 0.0, 1.0);
}
