#version 300 es
// The hue shift of bosses, the burning away of the dead, and the look of spirits. HUE, DISSOLVE and SPIRIT are 1 for the
// effects that some quad of the draw call shows and 0 for the others, which are left out: the rasteriser works out both
// sides of every branch for every pixel. CORNER_HASHES is 1 where the noise reads its hashes from a table.
precision highp float;

uniform sampler2D page;

in vec2 uv;
in vec4 color;
flat in vec3 add;
flat in vec3 effects;  // hue shift in turns, dissolve amount, spirit
out vec4 pixel;

#if CORNER_HASHES
// Read rather than worked out for each pixel, which spares the rasteriser most of the cost of burning away: a page's
// cells stand in it from one before its first to one past its last.
uniform highp usampler2D corner_hashes;
#endif

float Noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 t = smoothstep(0.0, 1.0, fract(point));
#if CORNER_HASHES
  vec4 corners = uintBitsToFloat(texelFetch(corner_hashes, ivec2(cell) + 1, 0));
#else
  vec4 corners = CornerHashes(cell);
#endif
  return mix(mix(corners.x, corners.y, t.x), mix(corners.z, corners.w, t.x), t.y);
}

// Turns the colour about the grey axis.
vec3 ShiftHue(vec3 rgb, float angle) {
  const vec3 grey = vec3(0.57735);
  return mix(grey * dot(grey, rgb), rgb, cos(angle)) + cross(grey, rgb) * sin(angle);
}

void main() {
  vec4 texel = texture(page, uv, -0.5);
  vec3 rgb = texel.rgb / max(texel.a, 0.001);
#if HUE
  if (effects.x != 0.0) rgb = ShiftHue(rgb, effects.x * 6.28318);
#endif

  float alpha = texel.a;
#if SPIRIT
  if (effects.z != 0.0) {
    float brightness = dot(rgb, vec3(0.3, 0.55, 0.15));
    vec3 ghost = mix(vec3(0.1, 0.24, 0.45), vec3(0.72, 1.0, 1.0), smoothstep(0.1, 0.8, brightness));
    rgb = mix(rgb, ghost, effects.z * 0.85);
    alpha *= 1.0 - 0.14 * effects.z;
  }
#endif
  rgb += add;

#if DISSOLVE
  if (effects.y > 0.0) {
    // Large holes with ragged rims. Going inwards from a rim: white heat, ember, char, and then the picture.
    vec2 point = uv * vec2(textureSize(page, 0));
    float noise = Noise(point / 24.0) * 0.7 + Noise(point.yx / 8.0) * 0.3;
    float left = noise - mix(-0.05, 0.9, effects.y) - step(1.0, effects.y);
    vec3 fire = mix(vec3(1.0, 0.97, 0.7), vec3(1.0, 0.42, 0.1), smoothstep(0.02, 0.09, left));
    rgb = mix(fire, rgb * mix(0.45, 1.0, smoothstep(0.1, 0.2, left)), smoothstep(0.08, 0.12, left));
    alpha *= smoothstep(0.0, 0.02, left);
  }
#endif
  pixel = vec4(clamp(rgb, 0.0, 1.0), 1.0) * alpha * color;
}
