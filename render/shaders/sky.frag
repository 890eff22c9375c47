in vec4 v_ray;

uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec4 u_sea;     // colour; a: the camera's height above it, 0 for no sea
uniform vec3 u_viewer;  // the camera's x and z, the sea's haze distance

out vec4 frag_colour;

// The sky covers much of the screen on a software rasteriser, so this stays free of
// trigonometry; the islands on the horizon are drawn over it by the skyline shaders.

// 0 to 1 and back, once per unit.
float tri(float x) { return abs(fract(x) - 0.5) * 2.0; }

void main() {
  vec3 ray = normalize(v_ray.xyz / v_ray.w);
  // Below the horizon is horizon colour, which is also the fog's, so the track fades into it;
  // the sea hazes into it too, with distance.
  float t = sqrt(clamp(ray.y * 2.2, 0.0, 1.0));
  vec3 colour = mix(u_horizon, u_top, t);

  if (u_sea.a > 0.0 && ray.y < 0.0) {
    float distance = u_sea.a / -ray.y;
    vec2 at = u_viewer.xy + ray.xz * distance;
    float haze = distance / (distance + u_viewer.z);
    // Long soft swells; they calm with distance, where they would only shimmer.
    float swell = tri(at.x * 0.017 + 0.6 * tri(at.y * 0.009)) + tri(at.y * 0.014 + 0.5 * tri(at.x * 0.007)) - 1.0;
    vec3 sea = u_sea.rgb * (1.0 + 0.1 * swell * (1.0 - haze));
    colour = mix(sea, u_horizon, haze);
  }
  frag_colour = vec4(colour, 1.0);
}
