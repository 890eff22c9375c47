in vec4 v_ray;

uniform vec3 u_top;
uniform vec3 u_horizon;

out vec4 frag_colour;

void main() {
  // Below the horizon is horizon colour, which is also the fog's, so the track fades into it.
  float elevation = normalize(v_ray.xyz / v_ray.w).y;
  float t = sqrt(clamp(elevation * 2.2, 0.0, 1.0));
  frag_colour = vec4(mix(u_horizon, u_top, t), 1.0);
}
