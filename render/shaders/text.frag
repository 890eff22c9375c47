in vec2 v_uv;
in vec4 v_colour;
in vec4 v_outline_colour;
in float v_outline;
in float v_distance;

uniform sampler2D u_atlas;
uniform vec3 u_fog_colour;
uniform vec2 u_fog;  // start, 1 / (end - start); 0 for no fog
uniform vec2 u_near_fade;  // start, 1 / (end - start); 0 for none

out vec4 frag_colour;

const float k_edge = 0.5;

void main() {
  float d = texture(u_atlas, v_uv).r;
  // About one screen pixel of smoothing at any size.
  float w = max(fwidth(d) * 0.6, 1.0 / 255.0);
  float fill = smoothstep(k_edge - w, k_edge + w, d);
  float outer_edge = k_edge - v_outline;
  float shape = smoothstep(outer_edge - w, outer_edge + w, d);
  vec4 colour = mix(v_outline_colour, v_colour, fill);
  colour.a *= shape;
  // Clip w is the depth ahead of the camera; labels are blended, so they fade by alpha.
  if (u_near_fade.y > 0.0) colour.a *= clamp((1.0 / gl_FragCoord.w - u_near_fade.x) * u_near_fade.y, 0.0, 1.0);
  float fog = clamp((v_distance - u_fog.x) * u_fog.y, 0.0, 1.0);
  frag_colour = vec4(mix(colour.rgb, u_fog_colour, fog), colour.a);
}
