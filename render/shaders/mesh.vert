// Instanced meshes: the world matrix and tint come per instance, so every item sharing a mesh
// and a material is one draw. Faces are flat-shaded (one colour and normal per face), so the lit
// colour is computed per vertex and kept flat; only the fog amount and a texture's uv are
// interpolated, which keeps the software rasteriser's per-triangle setup small.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_world0;
layout(location = 5) in vec4 a_world1;
layout(location = 6) in vec4 a_world2;
layout(location = 7) in vec4 a_world3;
layout(location = 8) in vec4 a_tint;

uniform mat4 u_view_projection;
uniform vec3 u_camera_position;
uniform vec4 u_colour;
uniform vec3 u_light_direction;  // the way the light travels
uniform vec3 u_light_colour;
uniform vec3 u_ambient;
uniform vec2 u_fog;  // start, 1 / (end - start); 0 for no fog

flat out vec4 v_colour;
out float v_fog;
#if defined(TEXTURED) || defined(SHADING_SHADOW)
out vec2 v_uv;
#endif

void main() {
  mat4 world = mat4(a_world0, a_world1, a_world2, a_world3);
  vec4 position = world * vec4(a_position, 1.0);
  gl_Position = u_view_projection * position;
  v_colour = a_colour * a_tint * u_colour;
#ifdef SHADING_LIT
  vec3 normal = normalize(mat3(world) * a_normal);
  v_colour.rgb *= u_ambient + u_light_colour * max(dot(normal, -u_light_direction), 0.0);
#endif
  v_fog = clamp((distance(position.xyz, u_camera_position) - u_fog.x) * u_fog.y, 0.0, 1.0);
#if defined(TEXTURED) || defined(SHADING_SHADOW)
  v_uv = a_uv;
#endif
}
