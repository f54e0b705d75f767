// The camera of a footprint fragment: its distance to the ground point, its projection
// into the image and its blend weight. Needs the push constants and constants.frag first.

layout(location = 0) in vec2 position;
layout(location = 1) flat in int cameraIndex;
layout(location = 2) flat in vec3 center;
layout(location = 3) flat in vec2 bounds;
layout(location = 4) flat in mat4x3 proj;
layout(location = 8) flat in vec3 searchPosOrRay;
layout(location = 9) flat in float focalLength;

// The nearest rank this program finds.
layout(constant_id = 0) const uint nearestImageIdx = 0;
layout(constant_id = 1) const bool useNadirWeight = false;

// Ground distance times distanceScale: from the line through the camera centre along the
// search ray (oblique search), or from the 2D search position.
float computeDistance(vec3 ground) {
  if (abs(searchPosOrRay.z) > 0.000001) {
    return length(cross(center - ground, searchPosOrRay)) * distanceScale;
  }
  return distance(position, searchPosOrRay.xy) * distanceScale;
}

// The projective image point of the ground point; false behind the camera or outside the
// image.
bool projectToImage(vec3 ground, out vec2 projected) {
  vec3 p = proj * vec4(ground, 1.0);
  projected = p.xy / p.z;
  return p.z >= 0.0 && projected.x <= bounds.x && projected.y <= bounds.y &&
         projected.x >= -bounds.x && projected.y >= -bounds.y;
}

// 16-bit blend weight. Nadir weights favour views from straight above and away from the
// image border; otherwise rank 0 holds its distance to the image border within the blend
// window, and a farther rank the share the window leaves it after the nearer camera.
uint computeWeight(vec3 ground, vec2 projected, float dist, float previousDistance) {
  float weight;
  if (useNadirWeight) {
    float border = 1.0 - dot(projected, projected) / dot(bounds, bounds);
    float nadir = normalize(center - ground).z;
    weight = exp(10.0 * (nadir * nadir * border - 1.0));
  } else if (nearestImageIdx > 0u) {
    float d0 = previousDistance / distanceScale;
    float d1 = dist / distanceScale;
    float u = (d0 + d1 - pcs.blendWindow) / 2.0;
    weight = d0 < u ? 0.0 : 1.0 - (d1 - u) / pcs.blendWindow;
  } else {
    float border = min(min(abs(bounds.x - projected.x), abs(bounds.y - projected.y)),
                       min(abs(-bounds.x - projected.x), abs(-bounds.y - projected.y))) *
                   focalLength * pcs.pixelSize;
    weight = border <= pcs.blendWindow ? border / pcs.blendWindow : 1.0;
  }
  return uint(65535.0 * weight);
}
