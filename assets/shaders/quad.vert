#version 300 es
// Serves every fragment shader; each reads only what it needs.

uniform mat3x2 to_view;

layout(location = 0) in vec4 position_and_uv;
layout(location = 1) in vec4 in_color;
layout(location = 2) in vec4 in_add;
layout(location = 3) in vec4 in_effects;
layout(location = 4) in vec4 in_place;
layout(location = 5) in vec4 in_style;

out vec2 uv;
out vec4 color;
flat out vec3 add;
flat out vec3 effects;
out vec4 place;
flat out vec3 style;

void main() {
  gl_Position = vec4(to_view * vec3(position_and_uv.xy, 1.0), 0.0, 1.0);
  uv = position_and_uv.zw;
  color = in_color;
  add = in_add.rgb;
  effects = in_effects.xyz;
  place = in_place;
  style = in_style.xyz;
}
