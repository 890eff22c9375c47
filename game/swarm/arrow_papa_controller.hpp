#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/tween.hpp"
#include "game/run/run.hpp"
#include "game/track/portal_increase_type.hpp"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace ZandrelSkyvane {

class ArrowNumberHelper;
struct SwarmCount;

// The player's swarm: its arrow count, the visible arrows under the core in rings (a wall after
// the check point), its travel along the track and the end of the run. The core has
// min(arrow count, show_arrow_full_number) arrow children; the highest child index is the newest.
class ArrowPapaController : public engine::Component {
 public:
  // The world's swarm; null before it wakes.
  static ArrowPapaController* instance(engine::World& world);
  std::int32_t we_have_arrow_number() const { return arrow_number; }
  std::int32_t Arrow_Number() const { return arrow_number; }

  // Takes the audio source, halves full_count and fills the ring table.
  void awake() override;

  // Layout and creation.
  void init_arrow_papa();
  void reset_self();
  void create_new_arrow(std::int32_t index);
  void create_new_arrow();
  void arrow_papa();
  // Adds 300 arrows to the count (and shows up to the cap) without resetting it.
  void create_hundred_arrow();
  void clean_arrow_core();
  void init_arrow_position(std::int32_t index, engine::Transform& arrow);
  std::int32_t get_turns(std::int32_t index) const;
  std::int32_t get_numbers(std::int32_t turns) const;
  std::int32_t get_number_with_turns(std::int32_t index, std::int32_t turns) const;
  std::int32_t get_last(std::int32_t turns) const;
  // At the check point (chap 0): leaves the track and sprints to the finish; then a wall.
  void rearrange_arrow(std::int32_t chap);
  // After a podium that leaves arrows: a wider wall.
  void rearrange_arrow();

  // Count operations; each refreshes the count label.
  void increase_arrow(std::int32_t magnification);
  void reduce_arrow(std::int32_t magnification);
  void multiply_arrow(std::int32_t magnification);
  // Removes the quotient arrow_number / magnification.
  void division_arrow(std::int32_t magnification);
  bool consume_arrows();
  // False, with every arrow given back and the count 0, when there were fewer than `count`.
  bool consume_arrows(std::int32_t count);
  bool arrow_is_exhausted() const;
  // Ends the run where it ended: after a win every tween stops, after a loss the flight pauses.
  void arrow_exhausted(RunEnd how);
  void trigger_destination();
  void trigger_podium_reward();
  void play_sound(const std::string& name);

  // Travel.
  void active_arrow(const std::vector<engine::Vec3>& list);
  static engine::Vec3 GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);
  void on_touch_move(engine::Vec3 location);
  void update_arrow_location(engine::Vec3 location);
  // The core `x` to the side of the track, squashed the nearer it is to the band's edge: what
  // steering does, whichever bound its caller keeps x within.
  void place_core(float x);

  engine::Ref<engine::Transform> arrow_core;
  float arrow_group_scale_zoom_with_x_aixs = 1.0f;
  float arrow_group_scale_zoom_with_y_aixs = 0.0f;
  float arrow_spacing = 1.0f;
  float max_speed = 0.0f;
  float sprint_time = 1.0f;
  float look_speed = 0.0f;
  // Resource path of the upgrade effect template.
  std::string upgrade_particle;
  engine::Ref<engine::ParticleSystem> consume_particle_player;
  engine::Ref<ArrowNumberHelper> number_helper;
  // The flow's editor offset, which update_arrow_location writes to the debug log; the flow sets it.
  std::function<float()> logged_offset;

 private:
  std::int32_t arrow_number = 0;

 public:
  std::int32_t show_arrow_full_number = 0;
  std::vector<engine::Ref<engine::GameObject>> arrow_array;
  std::vector<std::int32_t> sturn_array;

 private:
  float now_offset = 10086.0f;

 public:
  float full_count = 0.0f;

 private:
  std::vector<float> collision_raid;

 public:
  std::vector<float> collision_scale_zoom_with_z_aixs;
  bool ready_to_check_podium = false;
  std::int32_t pasd = 0;
  float arrow_core_scale_z_axis = 3.0f;

 private:
  engine::Ref<engine::AudioSource> audio_player;
  engine::Tween m_path;

  void refresh_label();
  // Adds without passing the largest or the smallest count.
  void add_to_count(std::int64_t amount);
  SwarmCount counted() const;
  // Gives back or takes arrows until `after.shown` are under the core, then takes its count.
  void apply(const SwarmCount& after);
  // A gate's operation; a gate that takes more than the swarm has ends the run as lost.
  void pass_gate(PortalIncreaseType type, std::int32_t magnification);
  // Gives one arrow back; a stray child that is no arrow is removed, so loops over the core end.
  void give_back(engine::Transform& arrow);
  void give_back_last();
  void take_arrow(std::int32_t index);
  std::int32_t core_child_count() const;
  void lay_wall(std::int32_t row_length);
  // Contact box centre 0 and scale (1, 1, z); with `position` also the core's resting place.
  void reset_core(bool position);
};

}  // namespace ZandrelSkyvane
