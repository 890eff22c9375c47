#pragma once
// The arrow world plus what a run needs around the swarm: a game controller, a HUD whose result
// screens are two plain layers, an Input service on a 1080 x 1920 screen, recording analytics
// and a map template "map_0" with a known track. The swarm is built by the game's own builder
// with round numbers (spacing 0.5, cap 100); the first frame has run, so the swarm is laid out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/tween_system.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/text_mesh.hpp"
#include "game/build/swarm_builder.hpp"
#include "game/flow/game_controller.hpp"
#include "game/swarm/arrow_number_helper.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/swarm/swarm_config.hpp"
#include "game/track/map_helper.hpp"
#include "game/track/path_defind.hpp"
#include "game/ui/game_ui_controller.hpp"
#include "tests/game/arrows/arrow_test_world.hpp"
#include "tests/support/recording_analytics.hpp"

namespace ZandrelSkyvane {

// Puts a fixed track into the map's PathDefind right after it has sampled its (empty) roads.
class FixedTrack : public engine::Component {
 public:
  void awake() override {
    if (auto* path = game_object().get_component<PathDefind>()) path->path = points;
  }
  std::vector<engine::Vec3> points;
};

inline SwarmConfig test_swarm_config() {
  SwarmConfig c;
  c.arrow_spacing = 0.5f;
  c.show_arrow_full_number = 100;
  c.full_count = 4.0f;  // halved on creation: the squash band is 2
  c.arrow_group_scale_zoom_with_x_aixs = 0.6f;
  c.arrow_group_scale_zoom_with_y_aixs = 0.4f;
  c.sprint_time = 2.0f;
  c.look_speed = 0.01f;
  c.arrow_core_scale_z_axis = 3.0f;
  c.number_label_height = 2.5f;
  c.consume_effect = {8, 0.5f, 2.0f, 0.1f};
  return c;
}

class SwarmTestWorld : public ArrowTestWorld {
 protected:
  static constexpr float k_track_speed = 10.0f;
  // 100 units: 50 along +z from (2, 0, 5), then 50 along +x.
  inline static const std::vector<engine::Vec3> k_track = {
      {2.0f, 0.0f, 5.0f}, {2.0f, 0.0f, 30.0f}, {2.0f, 0.0f, 55.0f}, {27.0f, 0.0f, 55.0f}, {52.0f, 0.0f, 55.0f}};
  static constexpr engine::Vec3 k_destination{52.0f, 0.0f, 95.0f};

  explicit SwarmTestWorld(const SwarmConfig& config = test_swarm_config()) {
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Error ? errors_ : debug_).emplace_back(line);
    });
    input_.set_screen_size(1080, 1920);
    resources_.register_template("Skyvane/Prefabs/map/map_0", build_map);
    build_hud();
    engine::GameObject& controller_object = world_.create_object("GameController");
    game_ = &controller_object.add_component<GameController>();
    papa_ = &build_swarm(world_, config);
    game_->arrow_papa = *papa_;
    world_.step(1);
  }
  ~SwarmTestWorld() override { engine::set_log_sink(nullptr); }

  static engine::GameObject& build_map(engine::World& world) {
    engine::GameObject& root = world.create_object("map_0");
    engine::GameObject& destination = world.create_object("Destination", &root.transform());
    destination.transform().set_local_position(k_destination);
    auto& helper = root.add_component<MapHelper>();
    auto& path = root.add_component<PathDefind>();
    helper.speed = k_track_speed;
    helper.destination = destination.transform();
    helper.path = path;
    path.helper = helper;
    root.add_component<FixedTrack>().points = k_track;
    return root;
  }

  void build_hud() {
    engine::GameObject& hud = world_.create_object("GameUIController");
    hud_ = &hud.add_component<GameUIController>();
    hud_->can_start_game = true;
    hud_->success_layer = &layer(hud, "success_layer", "SuccessLayerInClip");
    hud_->failed_layer = &layer(hud, "failed_layer", "FailedLayerInClip");
  }

  engine::Animator& layer(engine::GameObject& hud, const std::string& name, const std::string& state) {
    engine::GameObject& object = world_.create_object(name, &hud.transform());
    auto& animator = object.add_component<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = state;
    clip->length = 0.5f;
    animator.add_state(clip);
    object.set_active(false);
    return animator;
  }

  engine::Transform& core() { return *papa_->arrow_core; }
  engine::Transform& root() { return papa_->transform(); }
  int visible() { return core().child_count(); }
  std::string label() { return papa_->number_helper->number->text(); }
  bool success_shown() { return hud_->success_layer->game_object().active_self(); }
  bool failed_shown() { return hud_->failed_layer->game_object().active_self(); }

  // A fresh layout with `arrows` starting arrows.
  void lay_out(std::int32_t arrows) {
    holder_->player_data.arrow_increase = arrows;
    papa_->init_arrow_papa();
  }

  std::vector<std::string> debug_;
  engine::Input& input_ = world_.services().emplace<engine::Input>(world_);
  RecordingAnalytics& analytics_ =
      static_cast<RecordingAnalytics&>(world_.services().add<Analytics>(std::make_unique<RecordingAnalytics>()));
  GameUIController* hud_ = nullptr;
  GameController* game_ = nullptr;
  ArrowPapaController* papa_ = nullptr;
};

}  // namespace ZandrelSkyvane
