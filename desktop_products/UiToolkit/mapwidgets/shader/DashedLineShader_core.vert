// The sixteen vertices of a 4 × 4 grid around the box; the outer cells form
// a frame `width` pixels wide outside the box. gl_VertexID is 0 to 15.
in vec4 aVertexCoord;
in vec4 aSize;

uniform float width;

noperspective out float vDirection;  // +1 horizontal edge, -1 vertical edge
noperspective out vec2 vTexCoord;    // -1 at the frame's outer left/top, +1 right/bottom
flat out float vHalfLength;
flat out float vHalfHeight;

const vec2 kOffsets[16] = vec2[16](
    vec2(-1, -1), vec2(-1, 0), vec2(0, -1), vec2(0, 0), vec2(0, -1), vec2(0, 0), vec2(1, -1),
    vec2(1, 0), vec2(0, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1), vec2(-1, 0), vec2(-1, 1),
    vec2(0, 0), vec2(0, 1));
const float kDirections[16] = float[16](0, -1, 1, 0, 1, 0, 0, -1, 0, 1, -1, 0, -1, 0, 0, 1);

void main() {
  int id = gl_VertexID % 16;
  vec2 p = convertToPxl(aVertexCoord.xy);
  float L = scaleToPxl(aSize.xy).x / 2.0;
  float T = scaleToPxl(aSize.xy).y / 2.0;
  float rx = L / (L + width);
  float ry = T / (T + width);
  vec2 texCoords[16] = vec2[16](
      vec2(-1, -1), vec2(-1, -ry), vec2(-rx, -1), vec2(-rx, -ry), vec2(rx, -1), vec2(rx, -ry),
      vec2(1, -1), vec2(1, -ry), vec2(rx, ry), vec2(rx, 1), vec2(1, ry), vec2(1, 1),
      vec2(-1, ry), vec2(-1, 1), vec2(-rx, ry), vec2(-rx, 1));
  vDirection = kDirections[id];
  vTexCoord = texCoords[id];
  vHalfLength = L;
  vHalfHeight = T;
  gl_Position = matrix * vec4(p + width * kOffsets[id], 0.0, 1.0);
}
