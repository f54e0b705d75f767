in vec4 aVertexCoord;

void main() { gl_Position = matrix * vec4(convertToPxl(aVertexCoord.xy), 0.0, 1.0); }
