// Square units to pixels: the world is 2^(zoomLevel + 8) pixels across.
uniform mat4 matrix;
uniform float zoomLevel;
uniform vec2 originCoordinate;

float squareUnitScale() { return exp2(zoomLevel + 8.0); }
// A position in pixels relative to the origin.
vec2 convertToPxl(vec2 p) { return (p - originCoordinate) * squareUnitScale(); }
// A length or an offset in pixels.
vec2 scaleToPxl(vec2 v) { return v * squareUnitScale(); }
