// Signed-distance-field glyph quads, laid out on the CPU: world labels and UI text alike.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec4 a_outline_colour;
layout(location = 4) in float a_outline;  // in distance-field units below the glyph's edge

uniform mat4 u_view_projection;
uniform vec3 u_camera_position;

out vec2 v_uv;
out vec4 v_colour;
out vec4 v_outline_colour;
out float v_outline;
out float v_distance;

void main() {
  gl_Position = u_view_projection * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_colour = a_colour;
  v_outline_colour = a_outline_colour;
  v_outline = a_outline;
  v_distance = distance(a_position, u_camera_position);
}
