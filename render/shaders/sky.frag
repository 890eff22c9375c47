in vec4 v_ray;

uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec4 u_sea;     // colour; a: the camera's height above it, 0 for no sea
uniform vec3 u_viewer;  // the camera's x and z, the sea's haze distance
uniform vec4 u_land;    // colour; a: the tallest peak's tangent above the horizon, 0 for none

out vec4 frag_colour;

const float k_facets = 96.0;  // straight edges round the horizon: a low-poly skyline
const float k_turn = 6.2831853;

float peak(float k, float phase) {
  return max(0.55 * sin(k * 0.41 + phase) + 0.3 * sin(k * 1.37 + 2.0 * phase) + 0.25 * sin(k * 2.9) - 0.1, 0.0);
}

// Height of a ridge in the direction `azimuth` (0..1 of a turn), straight between facet corners.
float ridge(float azimuth, float phase) {
  float k = azimuth * k_facets;
  float corner = floor(k);
  return mix(peak(corner, phase), peak(mod(corner + 1.0, k_facets), phase), k - corner) / 1.0;
}

void main() {
  vec3 ray = normalize(v_ray.xyz / v_ray.w);
  // Below the horizon is horizon colour, which is also the fog's, so the track fades into it.
  float t = sqrt(clamp(ray.y * 2.2, 0.0, 1.0));
  vec3 colour = mix(u_horizon, u_top, t);

  float elevation = ray.y / max(length(ray.xz), 1e-4);
  if (u_land.a > 0.0 && elevation >= 0.0) {
    float azimuth = atan(ray.z, ray.x) / k_turn + 0.5;
    // The nearer ridge in front of a paler, taller one behind.
    if (elevation < ridge(azimuth, 2.3) * u_land.a) colour = mix(u_land.rgb, u_horizon, 0.62);
    if (elevation < ridge(azimuth, 0.7) * u_land.a * 0.6) colour = mix(u_land.rgb, u_horizon, 0.3);
  }

  if (u_sea.a > 0.0 && ray.y < 0.0) {
    float distance = u_sea.a / -ray.y;
    vec2 at = u_viewer.xy + ray.xz * distance;
    float haze = 1.0 - exp(-distance / u_viewer.z);
    // Long soft swells; they calm with distance, where they would only shimmer.
    float swell = sin(at.x * 0.11 + 1.7 * sin(at.y * 0.05)) * sin(at.y * 0.09 + 1.3 * sin(at.x * 0.04));
    vec3 sea = u_sea.rgb * (1.0 + 0.1 * swell * (1.0 - haze));
    colour = mix(sea, u_horizon, haze);
  }
  frag_colour = vec4(colour, 1.0);
}
