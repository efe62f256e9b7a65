#version 300 es
// Quads that read only the largest level of their page: the cheapest there is, for the rasteriser has nothing to
// choose. Colours are premultiplied.
precision highp float;

uniform sampler2D page;

in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() { pixel = texture(page, uv) * color; }
