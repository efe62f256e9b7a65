#version 300 es
// Quads with a colour added to their pictures, as fighters flash when hit. Colours are premultiplied.
precision highp float;

uniform sampler2D page;

in vec2 uv;
in vec4 color;
flat in vec3 add;
out vec4 pixel;

void main() {
  // Pages are baked at 1.5 times their size at 720p; the bias keeps that on the sharp level.
  vec4 texel = texture(page, uv, -0.5);
  pixel = vec4(min(texel.rgb + add * texel.a, texel.a), texel.a) * color;
}
