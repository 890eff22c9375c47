in vec2 v_uv;
in vec4 v_colour;
in float v_distance;

uniform sampler2D u_texture;
uniform vec3 u_fog_colour;
uniform vec2 u_fog;  // start, 1 / (end - start); 0 for no fog

out vec4 frag_colour;

void main() {
  vec4 colour = v_colour * texture(u_texture, v_uv);
  float fog = clamp((v_distance - u_fog.x) * u_fog.y, 0.0, 1.0);
  frag_colour = vec4(mix(colour.rgb, u_fog_colour, fog), colour.a);
}
