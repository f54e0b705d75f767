// Extrudes the eight copies of a ring point into the join quad at the point
// and the line quad to the next point, in window pixels. gl_VertexID mod 8 is
// the copy's slot: every ring starts at a vertex offset divisible by 8.
in vec4 aVertexCoord;
in vec4 aPrevVertexCoord;
in vec4 aNextVertexCoord;

uniform vec2 viewportSize;
uniform float lineWidth;
uniform float highlightWidth;
uniform float antialiasRadius;
uniform bool highlightEnabled;
uniform bool showInnerHighlight;

noperspective out float vU;
noperspective out float vRefHalfWidth;
noperspective out float vLinePart;
noperspective out vec2 vCircle;
noperspective out float vRefRadius;
noperspective out float vRefAngle;

const int PREV = 0;
const int PREV_CENTER = 1;
const int TOP = 2;
const int CENTER = 3;
const int NEXT = 4;
const int NEXT_CENTER = 5;

vec2 toWindow(vec4 clip) { return viewportSize * (clip.xy / clip.w + 1.0) / 2.0; }

// Half width of one side; outer is the side of the polygon's outside.
float halfWidth(bool outer) {
  float h = max(1.0, lineWidth / 2.0) + antialiasRadius;
  if (highlightEnabled && (outer || showInnerHighlight)) h += highlightWidth;
  return h;
}

vec2 normalOf(vec2 d) { return vec2(d.y, -d.x); }

// Miter direction and (signed) length for a half width h.
vec3 miter(vec2 prev, vec2 cur, vec2 next, float h) {
  if (cur == next) return vec3(normalOf(normalize(cur - prev)), h);
  if (cur == prev) return vec3(normalOf(normalize(next - cur)), h);
  vec2 dPrev = normalize(cur - prev);
  vec2 dNext = normalize(cur - next);
  vec2 sum = dNext + dPrev;
  if (abs(sum.x) < 1e-7 && abs(sum.y) < 1e-7) return vec3(normalOf(dNext), h);
  vec2 m = normalize(sum);
  return vec3(m, h / dot(m, normalOf(dNext)));
}

void main() {
  vec4 clipCur = matrix * vec4(convertToPxl(aVertexCoord.xy), 0.0, 1.0);
  vec2 prev = toWindow(matrix * vec4(convertToPxl(aPrevVertexCoord.xy), 0.0, 1.0));
  vec2 cur = toWindow(clipCur);
  vec2 next = toWindow(matrix * vec4(convertToPxl(aNextVertexCoord.xy), 0.0, 1.0));

  bool folded = !(dot(vec2(cur.y - prev.y, prev.x - cur.x), next - prev) > 0.0);
  int slot = gl_VertexID % 8;
  int role;
  if (slot == 0) role = folded ? PREV : PREV_CENTER;
  else if (slot == 1) role = folded ? PREV_CENTER : PREV;
  else if (slot == 2) role = PREV;
  else if (slot == 3) role = folded ? CENTER : TOP;
  else if (slot == 4) role = folded ? TOP : CENTER;
  else if (slot == 5) role = NEXT;
  else if (slot == 6) role = folded ? NEXT : NEXT_CENTER;
  else role = folded ? NEXT_CENTER : NEXT;

  bool sideRole = role == PREV || role == NEXT || role == TOP;
  bool inner = sideRole ? folded : !folded;
  float s = inner ? -1.0 : 1.0;
  float h = halfWidth(!inner);
  float hOther = halfWidth(inner);

  float cosAngle = clamp(dot(normalize(cur - prev), normalize(cur - next)), -1.0, 1.0);
  float theta = acos(cosAngle) / 2.0;
  float shorter = min(length(cur - prev), length(cur - next));

  vec2 position;
  float width;
  float refWidth = h;
  float linePart = 0.0;
  vec2 circle;
  float refRadius = h;

  vec3 m = miter(prev, cur, next, h);
  if ((role == PREV_CENTER || role == NEXT_CENTER) && abs(m.z) > shorter)
    role = role == PREV_CENTER ? PREV : NEXT;  // a side vertex on the centre side

  if (role == PREV || role == NEXT) {
    vec2 d = role == PREV ? normalize(cur - prev) : normalize(next - cur);
    position = cur + s * h * vec2(-d.y, d.x);
    width = h;
    circle = vec2(s * (role == PREV ? -1.0 : 1.0) * h * cos(theta), h * sin(theta));
  } else if (role == TOP) {
    position = cur + 2.0 * h * m.xy;
    width = s * 2.0 * h / (m.z / h);
    linePart = 1.0;
    circle = vec2(0.0, 2.0 * h);
  } else {
    float d = role == CENTER ? sign(m.z) * min(shorter, abs(m.z)) : m.z;
    position = cur + s * d * m.xy;
    width = d / (m.z / h);
    circle = vec2(0.0, s * d);
    refRadius = hOther;
  }

  gl_Position = vec4(2.0 * position / viewportSize - 1.0, clipCur.z / clipCur.w, 1.0);
  vU = s * width;
  vRefHalfWidth = refWidth;
  vLinePart = linePart;
  vCircle = circle;
  vRefRadius = refRadius;
  vRefAngle = theta;
}
