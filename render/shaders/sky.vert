// One triangle over the whole viewport at the far plane; each corner carries its view ray.
uniform mat4 u_inverse_view_projection;  // of the camera's rotation only

out vec4 v_ray;

void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ray = u_inverse_view_projection * vec4(corner, -1.0, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
}
