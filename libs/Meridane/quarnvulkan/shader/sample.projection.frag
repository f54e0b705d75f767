// The camera model: lens projection of a camera-frame point, then radial and tangential
// distortion and the camera matrix, giving a pixel in texel units. Needs `cam` first.

const float PI = 3.14159265358979;

layout(constant_id = 0) const bool checkForFisheye = true;

vec2 lensProjection(vec3 q) {
  if (checkForFisheye && cam.isFisheye != 0u) {
    // Equidistant: an angle of pi/2 from the axis maps to radius 1.
    vec3 n = normalize(q);
    float r = length(n.xy);
    float compression = r > 0.000001 ? atan(r, n.z) / r : 1.0;
    return (2.0 / PI) * compression * n.xy;
  }
  return q.xy / q.z;
}

vec2 distort(vec2 p) {
  float r = length(p);
  float radial = cam.radial1.x + r * (cam.radial1.y + r * (cam.radial1.z + r * (cam.radial1.w +
                 r * (cam.radial2.x + r * (cam.radial2.y + r * cam.radial2.z)))));
  float t1 = cam.tangential.x;
  float t2 = cam.tangential.y;
  float r2 = r * r;
  vec2 tangential = vec2(2.0 * t1 * p.x * p.y + t2 * (r2 + 2.0 * p.x * p.x),
                         2.0 * t2 * p.x * p.y + t1 * (r2 + 2.0 * p.y * p.y));
  vec2 d = p * radial + tangential;
  return (mat3(cam.intrinsics) * vec3(d, 1.0)).xy;
}
