#version 410
// One corner of a circle's quad: the centre moved by the outer radius (the
// disc radius plus the 2-pixel ring) left or right and up or down.
layout(location = 0) in vec2 aCenter;
layout(location = 1) in float aRadius;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aCornerId;  // 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right

uniform mat4 qt_Matrix;

flat out float vRadius;
out vec2 vPosition;
flat out vec2 vCenter;
flat out vec3 vColor;

const float kBorderWidth = 2.0;

void main() {
  int corner = int(aCornerId + 0.5);
  vec2 direction = vec2(corner == 2 || corner == 4 ? 1.0 : -1.0, corner >= 3 ? 1.0 : -1.0);
  vRadius = aRadius;
  vPosition = aCenter + direction * (aRadius + kBorderWidth);
  vCenter = aCenter;
  vColor = aColor;
  gl_Position = qt_Matrix * vec4(vPosition, 0.0, 1.0);
}
