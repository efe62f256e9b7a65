#version 300 es
// The table of corner hashes that the effects program reads: the texel of each cell holds the bits of its hashes, one
// cell on from the corner, so that the cells one before the first are in it too.
precision highp float;

out highp uvec4 bits;

void main() { bits = floatBitsToUint(CornerHashes(floor(gl_FragCoord.xy) - 1.0)); }
