// Everything in the world. Vertices arrive in world space, and are lit here rather than per pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndGlow;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;

out vec3 vColor;
#ifdef BLENDED
out float vAlpha;
#endif
#if defined(TEXTURED) || defined(DISSOLVE) || defined(ARC)
out vec2 vUv;
#endif

#ifdef LIT
uniform vec3 uEye;
uniform vec3 uToKey;
uniform vec3 uKey;
uniform vec3 uSky;
uniform vec3 uBounce;
uniform vec3 uRim;
uniform vec4 uWash;
uniform vec4 uGroundScaleAndOffset;
uniform float uGroundShare;

// xy: the place on the ground map. z: how near the ground this is. w: how much the map counts.
out vec4 vGround;
#endif

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vColor = aColor.rgb;
#ifdef BLENDED
  vAlpha = aColor.a;
#endif
#if defined(TEXTURED) || defined(DISSOLVE) || defined(ARC)
  vUv = aUv;
#endif

#ifdef LIT
  vec3 normal = aNormalAndGlow.xyz;
  float lit = 1.0 - aNormalAndGlow.w;
  vec3 light = mix(uBounce, uSky, normal.y * 0.5 + 0.5) + uKey * max(dot(normal, uToKey), 0.0);
  float grazing = 1.0 - abs(dot(normal, normalize(uEye - aPosition)));
  vec3 color = aColor.rgb * light + uRim * (grazing * grazing * grazing * aColor.a);
  float brightness = dot(color, vec3(0.4, 0.4, 0.2));
  color = mix(color, uWash.rgb * (brightness + 0.3 * aColor.a), uWash.a);
  vColor = mix(aColor.rgb, color, lit);

  // Read a little way out from the surface, so that each side of a wall gets its own side's light.
  vec2 place = aPosition.xz + normal.xz * 0.12;
  // Shadow climbs the foot of an upright face, but keeps off the top of whatever casts it.
  float nearness = 1.0 - aPosition.y * (1.5 + 3.5 * max(normal.y, 0.0));
  vGround = vec4(place * uGroundScaleAndOffset.xy + uGroundScaleAndOffset.zw, nearness,
                 lit * uGroundShare * (1.0 - 0.5 * uWash.a));
#endif
}
