flat in float v_haze;

uniform vec3 u_land;
uniform vec3 u_horizon;

out vec4 frag_colour;

void main() { frag_colour = vec4(mix(u_land, u_horizon, v_haze), 1.0); }
