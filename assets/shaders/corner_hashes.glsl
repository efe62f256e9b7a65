// The hashes of a cell of the noise by which the dead burn away and of the cells after it across, up and both, in [0, 1).
// Put into each program that needs them, so that all of them work them out alike, to the last bit.
precision highp float;

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

vec4 CornerHashes(vec2 cell) {
  return vec4(Hash(cell), Hash(cell + vec2(1, 0)), Hash(cell + vec2(0, 1)), Hash(cell + 1.0));
}
