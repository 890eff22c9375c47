#include "app/run_reporter.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/collider.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"
#include "game/data/upgrade_turns.hpp"
#include "game/flow/game_controller.hpp"
#include "game/flow/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"

namespace app {
namespace {

using ZandrelSkyvane::GameController;
using ZandrelSkyvane::Holder;

// Sits on the swarm's core beside the contact handler and notes what the core touched, after
// the handler has dealt with it.
class ContactWatcher : public engine::Component {
 public:
  explicit ContactWatcher(RunRecord& record) : record_(record) {}
  void on_trigger_enter(engine::Collider& other) override {
    const std::string& tag = other.game_object().tag();
    if (tag == "Check") record_.arrows_at_check = papa_arrow_number();
    if (tag == "Podium") record_.ended = "podium";
    if (tag == "Destination") record_.ended = "finish";
    if (tag == "Enemy") record_.ended = "enemy";
    if (tag == "Portal") record_.ended = "gate";
  }

 private:
  std::int32_t papa_arrow_number() const {
    GameController* game = GameController::instance(world());
    return game && game->arrow_papa ? game->arrow_papa->Arrow_Number() : 0;
  }
  RunRecord& record_;
};

std::int32_t coins(engine::World& world) {
  const Holder* holder = Holder::instance(world);
  return holder ? holder->player_data.coin : 0;
}

// Each level may reach the 32-bit limit, so their sum needs more.
std::int64_t upgrade_levels(engine::World& world) {
  const Holder* holder = Holder::instance(world);
  return holder ? std::int64_t{holder->player_data.arrow_increase} + holder->player_data.coin_increase : 0;
}

}  // namespace

std::string to_json_line(const RunRecord& r) {
  // The multiplier as the podium label shows it (2.8, not 2.799999952316284).
  const double multiplier = std::round(static_cast<double>(r.multiplier) * 1000.0) / 1000.0;
  nlohmann::ordered_json line{{"level", r.level},
                              {"map", r.map},
                              {"result", r.won ? "won" : "lost"},
                              {"ended", r.ended},
                              {"arrows_at_check", r.arrows_at_check},
                              {"multiplier", multiplier},
                              {"residual", r.residual},
                              {"coins_in_run", r.coins_in_run},
                              {"coins_by_screen", r.coins_by_screen}};
  return line.dump();
}

RunReporter::RunReporter(engine::World& world, std::function<void(const RunRecord&)> finished)
    : world_(world),
      finished_(std::move(finished)),
      hook_(world.on_frame_start(engine::FramePhase::drivers, [this] { observe(); })) {}

void RunReporter::begin_run() {
  const auto& player = Holder::instance(world_)->player_data;
  record_ = {};
  record_.level = engine::saturating_add(player.default_model_level, 1);
  record_.map = player.realy_level;
  record_.arrow_level = player.arrow_increase;
  record_.coin_level = player.coin_increase;
  const std::int64_t levels = upgrade_levels(world_);
  record_.upgrades_bought = engine::saturate_int32(levels - levels_at_start_.value_or(levels));
  levels_at_start_ = levels;
  coins_at_start_ = player.coin;
  time_at_start_ = world_.time().time;
  phase_ = Phase::Flying;
  GameController* game = GameController::instance(world_);
  if (!watcher_ && game->arrow_papa && game->arrow_papa->arrow_core)
    watcher_ = &game->arrow_papa->arrow_core->game_object().add_component<ContactWatcher>(record_);
}

void RunReporter::observe() {
  GameController* game = GameController::instance(world_);
  if (!game || !Holder::instance(world_)) return;
  switch (phase_) {
    case Phase::Waiting:
      if (!levels_at_start_) levels_at_start_ = upgrade_levels(world_);
      if (game->is_gaming()) begin_run();
      break;
    case Phase::Flying:
      if (game->is_gaming()) break;
      record_.won = record_.ended == "podium" || record_.ended == "finish";
      record_.seconds = world_.time().time - time_at_start_;
      record_.multiplier = game->Magnification();
      record_.residual = game->Residual();
      coins_at_end_ = coins(world_);
      record_.coins_in_run = engine::saturating_sub(coins_at_end_, coins_at_start_);
      map_at_end_ = game->map_helper.id();
      phase_ = Phase::ScreenOpen;
      break;
    case Phase::ScreenOpen:
      // The screen closes by loading the next (or the same) map.
      if (game->map_helper.id() == map_at_end_) break;
      record_.coins_held = coins(world_);
      if (const Holder* holder = Holder::instance(world_))
        record_.next_price = holder->player_data.level_consume(ZandrelSkyvane::upgrade_in_turn(holder->player_data));
      record_.coins_by_screen = engine::saturating_sub(record_.coins_held, coins_at_end_);
      phase_ = Phase::Waiting;
      finished_(record_);
      break;
  }
}

}  // namespace app
