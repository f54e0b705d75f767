#version 410
// The disc, its ring and the antialiased outer edge, from the distance to
// the centre; premultiplied output.
uniform vec3 borderColor;
uniform float qt_Opacity;

flat in float vRadius;
in vec2 vPosition;
flat in vec2 vCenter;
flat in vec3 vColor;

layout(location = 0) out vec4 fragColor;

const float kBorderWidth = 2.0;

void main() {
  float d = distance(vPosition, vCenter);
  float r = vRadius;
  if (d > r + kBorderWidth) discard;
  if (d < r + 1.0) {
    fragColor = vec4(mix(vColor, borderColor, smoothstep(r, r + 1.0, d)), 1.0) * qt_Opacity;
  } else {
    float alpha = 1.0 - smoothstep(r + 1.0, r + kBorderWidth, d);
    fragColor = vec4(borderColor, 1.0) * (qt_Opacity * alpha);
  }
}
