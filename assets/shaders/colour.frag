#version 300 es
// Quads without a picture, such as bars and panels of one colour: reading no texture spares the rasteriser most of the
// cost of each pixel. Colours are premultiplied.
precision highp float;

in vec4 color;
out vec4 pixel;

void main() { pixel = color; }
