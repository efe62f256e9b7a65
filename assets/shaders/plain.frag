#version 300 es
// Nearly every pixel goes through here, often on a software rasteriser: keep it small. Colours are premultiplied.
precision highp float;

uniform sampler2D page;

in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() {
  // Pages are baked at 1.5 times their size at 720p; the bias keeps that on the sharp level.
  pixel = texture(page, uv, -0.5) * color;
}
