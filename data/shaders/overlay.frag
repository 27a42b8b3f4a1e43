in vec4 vColor;
out vec4 result;

#ifdef FLAT

void main() { result = vColor; }

#else

uniform sampler2D sheet;
in vec4 vLocalAndUv;
flat in vec4 vBox;
flat in vec3 vEdge;

void main() {
  vec2 beyond = abs(vLocalAndUv.xy) - vBox.xy;
  float inside = vBox.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
  float cover = min(inside, vBox.w - inside) * vEdge.x + vEdge.z;
#ifdef PICTURE
  result = vColor * texture(sheet, vLocalAndUv.zw) * smoothstep(0.0, 1.0, cover);
#else
  result = vColor * smoothstep(0.0, 1.0, cover + textureLod(sheet, vLocalAndUv.zw, 0.0).r * vEdge.y);
#endif
}

#endif
