uniform sampler2D qt_Texture;
uniform vec2 textureSize;
uniform vec4 color;  // 0..255, alpha 255
in vec2 texCoord;
out vec4 fragColor;

void main() {
  vec4 texColor = texture(qt_Texture, texCoord / textureSize);
  vec4 tint = color / 255.0;
  fragColor = texColor * tint;
  fragColor.a = min(texColor.a, tint.a);
  if (fragColor.a < 0.01) discard;
}
