// A camera footprint corner: the corner ray from the camera centre cut by the horizontal
// plane at the tile's lowest altitude, and its place in the frame's orthographic viewport.
vec2 footprintPoint(vec3 center, vec3 ray) {
  float alpha = (pcs.minHeight - center.z) / ray.z;
  return center.xy + alpha * ray.xy;
}

vec4 viewportPosition(vec2 ground) {
  return vec4(pcs.viewportScale * ground + pcs.viewportOffset, 0.0, 1.0);
}
