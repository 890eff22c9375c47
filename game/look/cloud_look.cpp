#include "game/look/cloud_look.hpp"

#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/look/look.hpp"
#include "game/track/road_width.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_cloud_model = "cloud";
constexpr float k_min_step = 1e-4f;  // shorter steps of the track have no direction
constexpr float k_spacing = 14.0f;  // along the track between two clouds
constexpr float k_before_start = 30.0f;
constexpr float k_after_end = 160.0f;  // past the podium row
// The model is about 3.5 wide and 1.5 tall from its flat base.
constexpr float k_model_half_width = 1.8f;
constexpr float k_model_height = 1.5f;
constexpr float k_min_scale = 2.0f;
constexpr float k_scale_range = 3.0f;
constexpr float k_clear_of_road = 9.0f;  // between the road's edge and a cloud's near side
constexpr float k_spread = 30.0f;        // how much further out they may lie
constexpr float k_min_drop = 6.0f;       // from the road down to a cloud's top
constexpr float k_drop_range = 14.0f;

// 0..1, the same for the same number and draw on every machine.
float hashed(std::uint32_t n, std::uint32_t draw) {
  std::uint32_t h = n * 0x9E3779B1u + draw * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

void add_cloud(engine::GameObject& parent, std::uint32_t n, engine::Vec3 on_road, engine::Vec3 along) {
  const engine::Vec3 right = glm::normalize(glm::cross(engine::k_up, along));
  const float scale = k_min_scale + k_scale_range * hashed(n, 0);
  const float side = hashed(n, 1) < 0.5f ? -1.0f : 1.0f;
  const float out = k_road_half_width + k_clear_of_road + scale * k_model_half_width + k_spread * hashed(n, 2);
  const float top = on_road.y - k_min_drop - k_drop_range * hashed(n, 3);
  engine::GameObject& cloud = parent.world().create_object(k_cloud_model, &parent.transform());
  cloud.transform().set_local_position(on_road + right * (side * out) +
                                       engine::Vec3(0.0f, top - scale * k_model_height - on_road.y, 0.0f));
  cloud.transform().set_local_euler_angles({0.0f, 360.0f * hashed(n, 4), 0.0f});
  cloud.transform().set_local_scale(engine::Vec3(scale));
  add_model(cloud, k_cloud_model);
}

}  // namespace

void add_clouds(engine::GameObject& parent, const std::vector<engine::Vec3>& track) {
  if (track.size() < 2) return;
  std::uint32_t n = 0;
  const engine::Vec3 first = track[1] - track[0];
  if (glm::length(first) > k_min_step) {
    const engine::Vec3 ahead = glm::normalize(first);
    for (float d = k_before_start; d > 0.0f; d -= k_spacing) add_cloud(parent, n++, track.front() - ahead * d, ahead);
  }
  float next = 0.0f;  // distance along the track of the next cloud
  float walked = 0.0f;
  for (std::size_t i = 0; i + 1 < track.size(); ++i) {
    const engine::Vec3 step = track[i + 1] - track[i];
    const float length = glm::length(step);
    if (length <= k_min_step) continue;
    for (; next < walked + length; next += k_spacing)
      add_cloud(parent, n++, track[i] + step * ((next - walked) / length), step / length);
    walked += length;
  }
  const engine::Vec3 last = track.back() - track[track.size() - 2];
  if (glm::length(last) <= k_min_step) return;
  const engine::Vec3 ahead = glm::normalize(last);
  for (float d = next - walked; d < k_after_end; d += k_spacing) add_cloud(parent, n++, track.back() + ahead * d, ahead);
}

}  // namespace ZandrelSkyvane
