#pragma once

// Scalar-generic geometry shared by the plane tests and the residuals: the
// same code runs on doubles and on the solver's automatic-differentiation
// numbers. Quaternions are arrays (x, y, z, w), scalar last, rotating camera
// coordinates into the world; they are applied as given, without
// normalising.

#include <cmath>

namespace quarn::bundle::geometry {

// Rays closer than this squared cosine to their plane are treated as
// parallel to it.
constexpr double kMinRayPlaneCosineSquared = 1e-5;
// Arc cosines are taken of dot products clamped to this, which keeps their
// derivative finite.
constexpr double kMaxCosine = 0.9999999999;

template <typename T>
void cross(const T* a, const T* b, T* out) {
  const T x = a[1] * b[2] - a[2] * b[1];
  const T y = a[2] * b[0] - a[0] * b[2];
  const T z = a[0] * b[1] - a[1] * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

template <typename T>
T dot(const T* a, const T* b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The Hamilton product a b.
template <typename T>
void multiply(const T* a, const T* b, T* out) {
  const T x = a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1];
  const T y = a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0];
  const T z = a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3];
  const T w = a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2];
  out[0] = x;
  out[1] = y;
  out[2] = z;
  out[3] = w;
}

// (-x, -y, -z, w) / |q|^2; the zero quaternion when |q|^2 is not positive.
template <typename T>
void inverse(const T* q, T* out) {
  const T squaredNorm = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
  if (!(squaredNorm > T(0.0))) {
    for (int i = 0; i < 4; ++i) out[i] = T(0.0);
    return;
  }
  out[0] = -q[0] / squaredNorm;
  out[1] = -q[1] / squaredNorm;
  out[2] = -q[2] / squaredNorm;
  out[3] = q[3] / squaredNorm;
}

// out = q v q*: t = 2 (u x v), out = v + w t + u x t.
template <typename T>
void rotate(const T* q, const T* v, T* out) {
  T t[3];
  cross(q, v, t);
  for (T& component : t) component = T(2.0) * component;
  T ut[3];
  cross(q, t, ut);
  for (int i = 0; i < 3; ++i) out[i] = v[i] + q[3] * t[i] + ut[i];
}

// Rotation by the inverse of q.
template <typename T>
void rotateInverse(const T* q, const T* v, T* out) {
  T inverted[4];
  inverse(q, inverted);
  rotate(inverted, v, out);
}

// v / |v| when |v|^2 > 0, else v unchanged.
template <typename T>
void normaliseIfPositive(const T* v, T* out) {
  const T squaredNorm = dot(v, v);
  if (squaredNorm > T(0.0)) {
    using std::sqrt;
    const T norm = sqrt(squaredNorm);
    for (int i = 0; i < 3; ++i) out[i] = v[i] / norm;
  } else {
    for (int i = 0; i < 3; ++i) out[i] = v[i];
  }
}

// The plane of a triangle: n = (p1 - p0) x (p2 - p0), normalised when its
// length is positive, d = n . p0.
template <typename T>
void trianglePlane(const T* p0, const T* p1, const T* p2, T* n, T& d) {
  const T e1[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  const T e2[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
  T normal[3];
  cross(e1, e2, normal);
  normaliseIfPositive(normal, n);
  d = dot(n, p0);
}

// Where the line from c along the world direction meets the plane
// n . X = d (n of unit length): false when the direction is nearly parallel
// to the plane or the plane lies behind c (a hit at distance 0 counts).
template <typename T>
bool intersectDirection(const T* c, const T* n, const T& d, const T* direction, T* point) {
  const T s = dot(n, direction);
  if (s * s < T(kMinRayPlaneCosineSquared)) return false;
  const T lambda = (d - dot(n, c)) / s;
  if (lambda < T(0.0)) return false;
  for (int i = 0; i < 3; ++i) point[i] = c[i] + lambda * direction[i];
  return true;
}

// intersectDirection for the ray, in camera coordinates, of the camera
// (q, c).
template <typename T>
bool intersectRay(const T* q, const T* c, const T* n, const T& d, const T* ray, T* point) {
  T direction[3];
  rotate(q, ray, direction);
  return intersectDirection(c, n, d, direction, point);
}

// acos of c clamped to [-kMaxCosine, kMaxCosine].
template <typename T>
T clampedAcos(T c) {
  if (c > T(kMaxCosine)) c = T(kMaxCosine);
  if (c < T(-kMaxCosine)) c = T(-kMaxCosine);
  using std::acos;
  return acos(c);
}

}  // namespace quarn::bundle::geometry
