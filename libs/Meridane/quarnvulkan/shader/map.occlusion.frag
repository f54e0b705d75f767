// Visibility of a ground point from a camera, by a ray march over the DSM's max-height
// pyramid (level L holds per texel the highest of the 2 x 2 texels below it), coarse to
// fine. Needs the push constants and the `dsm` sampler (normalised coordinates, nearest
// filtering, explicit level) first.

const float LOWEST_FLOAT = -3.402823466e+38;
const float LARGEST_FLOAT = 3.402823466e+38;

vec2 groundToDsm(vec2 ground) { return ground * pcs.dsmTexScale + pcs.dsmTexOffset; }

vec2 dsmToGround(vec2 coords) { return (coords - pcs.dsmTexOffset) / pcs.dsmTexScale; }

bool isOccluded(vec3 start, vec3 end) {
  float minDistance = pcs.pixelSize * pcs.pixelSize;
  float epsilon = 0.01 * pcs.pixelSize;
  vec3 ray = end - start;
  float horizontal = length(ray.xy);
  if (horizontal < 0.00001) return false;
  // Unit horizontal steps: the marching parameter is in ground units.
  ray /= horizontal;
  vec3 current = start;
  int level = textureQueryLevels(dsm) - 1;
  float height = textureLod(dsm, groundToDsm(start.xy), float(level)).r;
  if (isnan(height)) return false;
  for (int i = 0; i < 2048; ++i) {
    vec2 remaining = end.xy - current.xy;
    if (dot(remaining, ray.xy) <= 0.0 || dot(remaining, remaining) <= minDistance) return false;
    vec2 coords = groundToDsm(current.xy);
    float value = textureLod(dsm, coords, float(level)).r;
    if (!isnan(value)) height = value;
    // The borders of the texel holding the current point, as steps along the ray. The level
    // size follows the mip rule from level 0: a size query whose level differs between
    // invocations is not dependable (lavapipe answers with one invocation's level for all).
    vec2 size = vec2(max(textureSize(dsm, 0) >> level, ivec2(1)));
    vec2 texel = floor(coords * size);
    vec2 low = dsmToGround(texel / size);
    vec2 high = dsmToGround((texel + 1.0) / size);
    vec4 steps = vec4((low - current.xy) / ray.xy, (high - current.xy) / ray.xy);
    float next = LARGEST_FLOAT;
    float previous = LOWEST_FLOAT;
    for (int k = 0; k < 4; ++k) {
      if (steps[k] >= 0.0) next = min(next, steps[k]);
      if (steps[k] <= 0.0) previous = max(previous, steps[k]);
    }
    vec3 border = current + next * ray;
    // The ray is tested up to one pixel short of the ground point, so that the cell it leaves
    // last is judged there and not nearer: the ground point's own surroundings never hide it
    // (a slope falling away from the camera less steeply than the ray stays visible).
    float tested = min(next, dot(remaining, ray.xy) - pcs.pixelSize);
    if (height < current.z + tested * ray.z) {
      // The ray leaves the texel above its highest point.
      current = border + epsilon * ray;
    } else if (level == 0) {
      return true;
    } else {
      current = current + previous * ray + epsilon * ray;
      level -= 1;
    }
  }
  return false;
}
