// Prefiltered line: the band fades out by a distance ramp across its width;
// a join fragment inside the join's wedge measures its distance radially.
uniform vec4 color;           // premultiplied
uniform vec4 highlightColor;  // premultiplied
uniform float lineWidth;
uniform float antialiasRadius;
uniform bool highlightEnabled;
uniform bool showInnerHighlight;

noperspective in float vU;
noperspective in float vRefHalfWidth;
noperspective in float vLinePart;
noperspective in vec2 vCircle;
noperspective in float vRefRadius;
noperspective in float vRefAngle;

out vec4 fragColor;

const float PI = 3.14159265358979;

void main() {
  vec2 polar = toPolarCoordinates(vCircle.x / vRefRadius, vCircle.y / vRefRadius);
  float r;
  float w;
  if (vLinePart > 0.0 && vRefAngle < polar.y && polar.y < PI - vRefAngle) {
    r = polar.x;
    w = vRefRadius;
  } else {
    r = abs(vU / vRefHalfWidth);
    w = vRefHalfWidth;
  }
  vec4 c = color;
  if (highlightEnabled && (vU >= 0.0 || showInnerHighlight)) {
    float t = (lineWidth / 2.0) / w;
    c = mix(c, highlightColor, smoothstep(t - 0.3, t + 0.3, r));
  }
  c *= min(1.0, 1.0 - smoothstep(1.0 - 2.0 * antialiasRadius / w, 1.0, r));
  fragColor = c;
}
