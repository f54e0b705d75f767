in vec4 aVertexPosition;
in vec2 aVertexTexCoord;
out vec2 texCoord;  // pixels from the ring's anchor corner

void main() {
  texCoord = scaleToPxl(aVertexTexCoord);
  gl_Position = matrix * vec4(convertToPxl(aVertexPosition.xy), 0.0, 1.0);
}
