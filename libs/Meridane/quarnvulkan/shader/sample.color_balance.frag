// The camera's colour-balance gain field, a quadratic in the colour-balance coordinates of
// the ground point, per channel. Needs `cam` first.

vec4 colorBalance(vec4 colour, vec3 ground) {
  vec4 g = cam.geocamProjection * vec4(ground, 1.0);
  vec2 c = g.xy / g.z - cam.patchCenter;
  vec4 result = vec4(0.0, 0.0, 0.0, 1.0);
  for (int k = 0; k < 3; ++k) {
    vec3 a = cam.colorBalanceParams1[k].xyz;
    vec3 b = cam.colorBalanceParams2[k].xyz;
    float gain = a.x + a.y * c.x + a.z * c.y + b.x * c.x * c.x + b.y * c.y * c.y + b.z * c.x * c.y;
    float balanced = colour[k] * gain;
    // Only values below zero are cut: NaN, the no-data mark, stays.
    result[k] = balanced < 0.0 ? 0.0 : balanced;
  }
  return result;
}
