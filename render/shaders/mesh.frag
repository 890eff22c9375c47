flat in vec4 v_colour;
in float v_fog;
#if defined(TEXTURED) || defined(SHADING_SHADOW)
in vec2 v_uv;
#endif

uniform sampler2D u_texture;
uniform vec3 u_fog_colour;

out vec4 frag_colour;

void main() {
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
