#include "app/bot.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "app/host_screens.hpp"
#include "app/session_recorder.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/data/upgrade_turns.hpp"
#include "game/flow/game_controller.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/swarm/gate_count.hpp"
#include "game/track/base_portal.hpp"
#include "game/track/map_layout.hpp"
#include "game/ui/game_ui_controller.hpp"

namespace app {
namespace {

using ZandrelSkyvane::ArrowPapaController;
using ZandrelSkyvane::BasePortal;
using ZandrelSkyvane::GameController;

// Seconds between two button presses: screens slide in and out in about that time.
constexpr double k_press_interval = 0.5;
// Gates further ahead than this (swarm units along its forward axis) are not yet considered.
constexpr float k_look_ahead = 40.0f;
// Two gates whose distances ahead differ by less than this form one pair.
constexpr float k_pair_depth = 2.0f;
// The core's steering band and how far a pointer drag moves it.
constexpr float k_band_half_width = 2.0f;
constexpr float k_pixels_per_unit = 135.0f;  // half a 1080 px screen moves the core 4 units
constexpr float k_pointer_y_fraction = 0.75f;
// Room left between the swarm's box and a partner gate it must not touch.
constexpr float k_clearance = 0.1f;

// The simulated host's interstitial (with the host screens on, it covers the reward screen), the
// entry screen's start, the reward screen's plain button, the failure screen's restart and the
// HUD's start, in that order.
constexpr std::string_view k_buttons[] = {HostScreens::k_interstitial_close, "login_start", "def", "btn_restart",
                                          "btn_start"};

struct Gate {
  float ahead;
  float side;
  std::int64_t result;
};

// Where a part sliding back and forth between -limit and +limit at `speed` will be after `seconds`.
float slide_ahead(float x, float direction, float limit, float speed, float seconds) {
  float left = speed * seconds;
  for (int legs = 0; left > 0.0f && legs < 64; ++legs) {
    const float bound = direction > 0.0f ? limit : -limit;
    const float room = std::abs(bound - x);
    if (left <= room) return x + direction * left;
    left -= room;
    x = bound;
    direction = -direction;
  }
  return x;
}

// What the swarm keeps after the gate; a gate that loses the run ranks below one that takes all.
std::int64_t arrows_after(const ArrowPapaController& swarm, const BasePortal& portal) {
  const ZandrelSkyvane::SwarmCount before{swarm.Arrow_Number(), swarm.arrow_core ? swarm.arrow_core->child_count() : 0,
                                          false};
  const ZandrelSkyvane::SwarmCount after =
      ZandrelSkyvane::count_after_gate(portal.type, portal.magnification, before, swarm.show_arrow_full_number);
  return after.lost ? -1 : after.count;
}

// Half the width of the swarm's contact box as it flies now, in the swarm's own units.
float half_width_of(const ArrowPapaController& swarm) {
  const auto* box = swarm.arrow_core ? swarm.arrow_core->game_object().get_component<engine::BoxCollider>() : nullptr;
  return box ? 0.5f * box->size().x * swarm.arrow_core->local_scale().x : 0.0f;
}

// A wide swarm aimed at the middle of its gate would still brush the partner, and the partner
// might be the one the contact takes: it moves out just far enough to clear it.
float clear_of_partner(const Gate& chosen, const Gate& partner, float half_width) {
  const float away = chosen.side > partner.side ? 1.0f : -1.0f;
  const float clear = partner.side + away * (0.5f * ZandrelSkyvane::k_gate_width + half_width + k_clearance);
  return away > 0.0f ? std::max(chosen.side, clear) : std::min(chosen.side, clear);
}

}  // namespace

Bot::Bot(engine::World& world, bool buys_upgrades)
    : world_(world), buys_upgrades_(buys_upgrades), hook_(world.on_frame_start(engine::FramePhase::drivers, [this] { act(); })) {}

void Bot::act() {
  GameController* game = GameController::instance(world_);
  if (!game) {
    press_buttons();  // the entry screen
    return;
  }
  ArrowPapaController* swarm = game->arrow_papa.get();
  if (game->is_gaming() && swarm && !swarm->ready_to_check_podium)
    steer();
  else
    release();
  if (!game->is_gaming()) press_buttons();
}

void Bot::press_buttons() {
  if (world_.time().real_time < next_press_) return;
  auto* ui = world_.services().find<engine::UiSystem>();
  if (!ui) return;
  next_press_ = world_.time().real_time + k_press_interval;
  auto* hud = ZandrelSkyvane::GameUIController::instance(world_);
  for (std::string_view name : k_buttons) {
    if (name == "btn_start" && (!hud || !hud->can_start_game)) continue;
    const engine::GameObject* widget = ui->find_widget(name);
    if (widget && widget->active_in_hierarchy()) {
      if (name == "btn_start" && buys_upgrades_)
        if (ZandrelSkyvane::Holder* holder = ZandrelSkyvane::Holder::instance(world_))
          ZandrelSkyvane::buy_upgrades_in_turn(holder->player_data);
      click_control(world_, name);
      return;
    }
  }
}

void Bot::steer() {
  auto* input = world_.services().find<engine::Input>();
  GameController* game = GameController::instance(world_);
  ArrowPapaController* swarm = game->arrow_papa.get();
  if (!input || !swarm || !swarm->arrow_core) return;
  const engine::Transform& root = swarm->transform();
  const float core_x = swarm->arrow_core->local_position().x;

  // The nearest pair of untaken gates ahead, in the swarm's own frame: x is sideways, z ahead.
  if (game->map_helper.id() != map_ && game->map_helper) {
    map_ = game->map_helper.id();
    portals_.clear();
    last_slide_x_.clear();
    for (BasePortal* portal : game->map_helper->game_object().get_components_in_children<BasePortal>())
      portals_.emplace_back(portal);
  }
  std::vector<Gate> gates;
  for (const engine::Ref<BasePortal>& ref : portals_) {
    BasePortal* portal = ref.get();
    if (!portal || portal->Click()) continue;
    engine::Vec3 local = root.inverse_transform_point(portal->transform().position());
    if (local.z <= 0.0f || local.z > k_look_ahead) continue;
    if (engine::Transform* son = portal->son.get(); son && portal->full_offset > 0.0f && portal->time > 0.0f) {
      // Aim where a sliding gate will be when the swarm gets there, not where it is now.
      const engine::Vec3 now = son->local_position();
      float& last = last_slide_x_[ref.id().slot];
      const float direction = now.x >= last ? 1.0f : -1.0f;
      last = now.x;
      const float seconds = game->map_helper && game->map_helper->speed > 0.0f ? local.z / game->map_helper->speed : 0.0f;
      const float x = slide_ahead(now.x, direction, portal->full_offset, 2.0f * portal->full_offset / portal->time, seconds);
      local = root.inverse_transform_point(portal->transform().transform_point({x, now.y, now.z}));
      local.z = std::max(local.z, 0.0f);
    } else if (engine::Transform* part = portal->son.get()) {
      local.x = root.inverse_transform_point(part->position()).x;
    }
    gates.push_back({local.z, local.x, arrows_after(*swarm, *portal)});
  }
  float target = 0.0f;
  if (!gates.empty()) {
    const float nearest = std::min_element(gates.begin(), gates.end(), [](const Gate& a, const Gate& b) {
                            return a.ahead < b.ahead;
                          })->ahead;
    std::vector<Gate> row;
    for (const Gate& g : gates)
      if (g.ahead < nearest + k_pair_depth) row.push_back(g);
    // A lone gate can be flown past on the far side of the band; a pair spans the whole band.
    const bool pair = row.size() == 2;
    if (row.size() == 1)
      row.push_back({row[0].ahead, row[0].side > 0.0f ? -k_band_half_width : k_band_half_width,
                     swarm->Arrow_Number()});
    const Gate* best = &row[0];
    for (const Gate& g : row)
      if (g.result > best->result) best = &g;
    target = best->side;
    if (pair) target = clear_of_partner(*best, row[0].side == best->side ? row[1] : row[0], half_width_of(*swarm));
    target = std::clamp(target, -k_band_half_width, k_band_half_width);
  }

  const engine::Vec2 screen = input->screen_size();
  if (!pointer_down_) {
    pointer_x_ = screen.x / 2.0f;
    input->pointer_down(pointer_x_, screen.y * k_pointer_y_fraction);
    pointer_down_ = true;
    return;
  }
  pointer_x_ = std::clamp(pointer_x_ + (target - core_x) * k_pixels_per_unit, 0.0f, screen.x);
  input->pointer_move(pointer_x_, screen.y * k_pointer_y_fraction);
}

void Bot::release() {
  if (!pointer_down_) return;
  if (auto* input = world_.services().find<engine::Input>())
    input->pointer_up(pointer_x_, input->screen_size().y * k_pointer_y_fraction);
  pointer_down_ = false;
}

}  // namespace app
