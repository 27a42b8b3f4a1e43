uniform vec2 screenSize;

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 localAndUv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 box;
layout(location = 4) in vec3 edge;

out vec4 vColor;
#ifndef FLAT
out vec4 vLocalAndUv;
flat out vec4 vBox;
flat out vec3 vEdge;
#endif

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  vColor = color;
#ifndef FLAT
  vLocalAndUv = localAndUv;
  vBox = box;
  vEdge = edge;
#endif
}
