#version 300 es
// One layer of a rounded rectangle: its shadow, its body or its border. Lengths are interface pixels.
precision highp float;

uniform sampler2D page;

in vec2 uv;
in vec4 color;
in vec4 place;      // the point from the middle, and half the size
flat in vec3 style;  // corner radius, border width (negative for a filled shape), blur
out vec4 pixel;

void main() {
  float radius = min(style.x + style.z / 2.0, min(place.z, place.w));
  vec2 corner = abs(place.xy) - place.zw + radius;
  float depth = radius - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  float pixel_size = fwidth(place.x);

  float coverage = style.z > 0.0 ? smoothstep(0.0, style.z, depth) : clamp(depth / pixel_size + 0.5, 0.0, 1.0);
  if (style.y >= 0.0) coverage *= clamp((style.y - depth) / pixel_size + 0.5, 0.0, 1.0);
  pixel = texture(page, uv) * color * coverage;
}
