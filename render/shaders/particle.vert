// Camera-facing quads, one instance each: position and size, then colour.
layout(location = 0) in vec2 a_corner;  // -0.5..0.5
layout(location = 1) in vec4 a_position_size;
layout(location = 2) in vec4 a_colour;

uniform mat4 u_view_projection;
uniform vec3 u_camera_position;
uniform vec3 u_camera_right;
uniform vec3 u_camera_up;

out vec2 v_uv;
out vec4 v_colour;
out float v_distance;

void main() {
  vec3 position = a_position_size.xyz +
                  (u_camera_right * a_corner.x + u_camera_up * a_corner.y) * a_position_size.w;
  gl_Position = u_view_projection * vec4(position, 1.0);
  v_uv = vec2(a_corner.x + 0.5, 0.5 - a_corner.y);
  v_colour = a_colour;
  v_distance = distance(position, u_camera_position);
}
