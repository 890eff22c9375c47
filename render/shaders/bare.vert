// The floor the renderer is measured against: instanced, one flat colour, nothing else.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_offset;  // xyz position, w scale

uniform mat4 u_view_projection;

void main() {
  gl_Position = u_view_projection * vec4(a_position * a_offset.w + a_offset.xyz, 1.0);
}
