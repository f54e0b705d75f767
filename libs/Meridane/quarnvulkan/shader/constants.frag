// Values shared by the mapping and sampling programs.
const int INVALID_CAMERA_INDEX = -1;
// Weight of an occluded camera kept as a fallback; sampling makes it negligible.
const uint OCCLUDED_CAMERA_WEIGHT = 0xffffu;
// Depths at and just below the cleared value. Distances are far below them, and under a
// less-than test three-eps wins over two-eps, which wins over one-eps.
const float MAX_DEPTH = 1.0;
const float MAX_DEPTH_MINUS_ONE_EPS = 0.9999999;    // 0x3F7FFFFE: a kept occluded camera
const float MAX_DEPTH_MINUS_TWO_EPS = 0.9999998;    // 0x3F7FFFFD: the occlusion query
const float MAX_DEPTH_MINUS_THREE_EPS = 0.9999997;  // 0x3F7FFFFB: an invalidated fragment

// Altitudes are stored as (altitude + 100 - minHeight) * 0.00001, in depth and colour alike.
const float constantDepthOffset = 100.0;
const float depthScale = 0.00001;
// Distances are scaled into the depth range before the depth test compares them.
const float distanceScale = 0.0001;

float decodeAltitude(float stored) {
  return stored / depthScale - (constantDepthOffset - pcs.minHeight);
}

float encodeAltitude(float altitude) {
  return (altitude + constantDepthOffset - pcs.minHeight) * depthScale;
}
