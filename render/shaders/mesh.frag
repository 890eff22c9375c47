flat in vec4 v_colour;
in float v_fog;
#if defined(TEXTURED) || defined(SHADING_SHADOW)
in vec2 v_uv;
#endif

uniform sampler2D u_texture;
uniform vec3 u_fog_colour;
uniform vec2 u_near_fade;  // start, 1 / (end - start); 0 for none

// An ordered 4 x 4 dither: a fading mesh drops a growing share of its pixels, so it stays in the
// opaque pass with its depth instead of needing sorting.
const float k_dither[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                     3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

out vec4 frag_colour;

void main() {
  if (u_near_fade.y > 0.0) {
    // Clip w is the depth ahead of the camera.
    float kept = clamp((1.0 / gl_FragCoord.w - u_near_fade.x) * u_near_fade.y, 0.0, 1.0);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if (kept * 16.0 <= k_dither[cell.y * 4 + cell.x]) discard;
  }
  vec4 colour = v_colour;
#ifdef TEXTURED
  colour *= texture(u_texture, v_uv);
#endif
#ifdef SHADING_SHADOW
  // A soft blob: opaque at the uv centre, gone at the rim.
  float r = length(v_uv - vec2(0.5)) * 2.0;
  colour.a *= 1.0 - smoothstep(0.15, 1.0, r);
#endif
  frag_colour = vec4(mix(colour.rgb, u_fog_colour, v_fog), colour.a);
}
