// Per-tile values of the mapping, mesh and sampling programs (44 bytes, pushed for the vertex
// and fragment stages at offset 0).
layout(push_constant) uniform PushConsts {
  vec2 viewportScale;   // ground x, y to normalised device coordinates of the frame
  vec2 viewportOffset;
  vec2 dsmTexScale;     // ground x, y to normalised coordinates of the DSM window
  vec2 dsmTexOffset;
  float pixelSize;      // ground size of one tile pixel
  float minHeight;      // footprint plane and origin of the altitude encoding
  float blendWindow;    // in ground units
} pcs;
