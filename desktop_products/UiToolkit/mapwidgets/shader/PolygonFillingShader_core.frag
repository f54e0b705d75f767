uniform vec4 color;  // premultiplied
out vec4 fragColor;

void main() { fragColor = color; }
