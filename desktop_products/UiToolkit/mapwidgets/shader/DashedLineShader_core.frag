// Each edge starts with a dash at the frame's outer left (or top) edge; the
// stretch beyond the far corner is drawn whole.
uniform vec4 color;  // 0..255, alpha 255
uniform float dashSize;
uniform float gapSize;
uniform float width;

noperspective in float vDirection;
noperspective in vec2 vTexCoord;
flat in float vHalfLength;
flat in float vHalfHeight;

out vec4 fragColor;

void main() {
  float scale;
  float c;
  float end;
  if (vDirection > 0.0) {
    scale = vHalfLength + width;
    c = vTexCoord.x;
    end = 2.0 * vHalfLength + width;
  } else {
    scale = vHalfHeight + width;
    c = vTexCoord.y;
    end = 2.0 * vHalfHeight + width;
  }
  float dist = abs(scale * (c + 1.0));
  float period = dashSize + gapSize;
  if (dist < end && fract(dist / period) > dashSize / period) discard;
  fragColor = color / 255.0;
}
