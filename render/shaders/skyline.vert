// The islands on the horizon: a ring of low hills round the camera at the far plane, drawn over
// the sky. Made from the vertex number alone: per facet of the ring two triangles from the
// horizon up to the ridge, the far and paler ridge first so that the near one covers it.
uniform mat4 u_view_projection;  // of the camera's rotation only
uniform float u_height;          // the tallest peak's rise over the horizon, as a slope
uniform int u_facets;            // straight edges round the ring

flat out float v_haze;

const int k_corner_step[6] = int[6](0, 1, 1, 0, 1, 0);
const int k_corner_top[6] = int[6](0, 0, 1, 0, 1, 1);

// 0 to 1 and back, once per unit.
float tri(float x) { return abs(fract(x) - 0.5) * 2.0; }

// Triangle waves of unrelated periods add up to hills with straight flanks and sharp tops; below
// 0 is open sea. Up to about 1.
float ridge(float x, vec3 phase) {
  float h = tri(x * 11.0 + phase.x) * 0.9 + tri(x * 29.0 + phase.y) * 0.45 + tri(x * 71.0 + phase.z) * 0.2 - 0.95;
  return max(h * 1.7, 0.0);
}

void main() {
  int corner = gl_VertexID % 6;
  int facet = (gl_VertexID / 6) % u_facets;
  bool near = gl_VertexID >= 6 * u_facets;
  float around = float(facet + k_corner_step[corner]) / float(u_facets);
  float angle = around * 6.2831853;
  float rise = 0.0;
  if (k_corner_top[corner] == 1) {
    rise = near ? ridge(around, vec3(0.55, 0.2, 0.9)) * 0.6 : ridge(around, vec3(0.1, 0.4, 0.7));
  }
  v_haze = near ? 0.2 : 0.55;
  gl_Position = (u_view_projection * vec4(cos(angle), rise * u_height, sin(angle), 1.0)).xyww;
}
