vec2 toCartesian(float r, float a) { return vec2(r * cos(a), r * sin(a)); }

// (radius, angle); the angle is negative below the x axis and 0 at the centre.
vec2 toPolarCoordinates(float x, float y) {
  float radius = length(vec2(x, y));
  if (radius == 0.0) return vec2(0.0, 0.0);
  float angle = acos(clamp(x / radius, -1.0, 1.0));
  return vec2(radius, y < 0.0 ? -angle : angle);
}
