// Kept short: on a software rasteriser each line here is paid for half a million times a frame.
in vec3 vColor;
#ifdef BLENDED
in float vAlpha;
#endif
#if defined(TEXTURED) || defined(DISSOLVE) || defined(ARC)
in vec2 vUv;
#endif
#ifdef LIT
in vec4 vGround;
uniform sampler2D uGround;
uniform vec3 uShadowLoss;
#endif
uniform sampler2D uTexture;
uniform vec4 uEdgeAndFactor;
uniform float uArc;

out vec4 fragment;

void main() {
#ifdef BLENDED
  vec4 color = vec4(vColor, vAlpha);
#else
  vec4 color = vec4(vColor, 1.0);
#endif
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
#ifdef LIT
  vec4 ground = texture(uGround, vGround.xy);
  vec3 light = ground.rgb * 1.5 * (1.0 - uShadowLoss * (ground.a * clamp(vGround.z, 0.0, 1.0)));
  color.rgb *= mix(vec3(1.0), light, vGround.w);
#endif
#ifdef ARC
  if (atan(0.5 - vUv.x, vUv.y - 0.5) + 3.14159265 < uArc) discard;
#endif
#ifdef DISSOLVE
  vec2 waves = sin(vUv * vec2(9.0, 11.0) + 2.0 * sin(vUv.yx * vec2(7.0, 6.0)));
  float left = 0.6 + 0.24 * (waves.x + waves.y) - uEdgeAndFactor.w * 1.1;
  if (left < 0.0) discard;
  if (left < 0.11) color.rgb = uEdgeAndFactor.rgb * color.a;
#endif
#ifndef BLENDED
  color.a = 1.0;
#endif
  fragment = color;
}
