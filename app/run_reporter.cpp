/*
 * Builds one RunRecord per run from the run's three signals: the start resets it and takes the
 * baselines, the end copies the outcome in, and the closing adds the coins and hands the record to
 * the callback. The three handlers share record_ and the baselines, so they count on the signals
 * arriving in that order. A frame hook supplies the first upgrade baseline if no run has set one
 * yet. to_json_line turns a record into text and leaves the balance fields out.
 */
#include "app/run_reporter.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"
#include "game/data/upgrade_turns.hpp"
#include "game/flow/game_controller.hpp"
#include "game/state/holder.hpp"

namespace app {
namespace {

using ZandrelSkyvane::GameController;
using ZandrelSkyvane::Holder;
using ZandrelSkyvane::run_of;
using ZandrelSkyvane::RunOutcome;

std::int32_t coins(engine::World& world) {
  const Holder* holder = Holder::instance(world);
  return holder ? holder->player_data.coin : 0;
}

// Each level may reach the 32-bit limit, so their sum needs more.
std::int64_t upgrade_levels(engine::World& world) {
  const Holder* holder = Holder::instance(world);
  return holder ? std::int64_t{holder->player_data.arrow_increase} + holder->player_data.coin_increase : 0;
}

// With no default label, a compiler can warn when RunEnd gains a value that has no case here; such
// a value gives an empty text.
const char* ended_text(ZandrelSkyvane::RunEnd how) {
  switch (how) {
    case ZandrelSkyvane::RunEnd::podium: return "podium";
    case ZandrelSkyvane::RunEnd::finish: return "finish";
    case ZandrelSkyvane::RunEnd::enemy: return "enemy";
    case ZandrelSkyvane::RunEnd::gate: return "gate";
  }
  return "";
}

}  // namespace

std::string to_json_line(const RunRecord& r) {
  // The multiplier as the podium label shows it (2.8, not 2.799999952316284).
  const double multiplier = std::round(static_cast<double>(r.multiplier) * 1000.0) / 1000.0;
  // ordered_json keeps the keys in the order written here, where plain json would sort them, and
  // dump() without an indent puts them on one line.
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
      // Upgrades bought before the first run count from when the game is there to buy them in.
      hook_(world.on_frame_start(engine::FramePhase::drivers,
                                 [this] {
                                   // Waits for the holder because upgrade_levels gives 0 without
                                   // one, and a baseline of 0 would count levels already owned as
                                   // bought. Once the baseline is set, here or in on_began, this
                                   // does nothing.
                                   if (!levels_at_start_ && GameController::instance(world_) && Holder::instance(world_))
                                     levels_at_start_ = upgrade_levels(world_);
                                 })),
      began_(run_of(world).began(), [this] { on_began(); }),
      ended_(run_of(world).ended(), [this](const RunOutcome& outcome) { on_ended(outcome); }),
      closed_(run_of(world).closed(), [this] { on_closed(); }) {}

void RunReporter::on_began() {
  const Holder* holder = Holder::instance(world_);
  if (!holder) return;
  const auto& player = holder->player_data;
  record_ = {};
  record_.level = player.shown_level();
  record_.map = player.realy_level;
  record_.arrow_level = player.arrow_increase;
  record_.coin_level = player.coin_increase;
  // With a baseline of 5 and 7 levels now, 2 were bought, and 7 becomes the baseline for the next
  // run. With no baseline yet, value_or makes the difference 0.
  const std::int64_t levels = upgrade_levels(world_);
  record_.upgrades_bought = engine::saturate_int32(levels - levels_at_start_.value_or(levels));
  levels_at_start_ = levels;
  time_at_start_ = world_.time().time;
}

void RunReporter::on_ended(const RunOutcome& outcome) {
  record_.won = outcome.won();
  record_.ended = ended_text(outcome.ended);
  record_.arrows_at_check = outcome.numbers.arrows_at_check;
  record_.multiplier = outcome.numbers.magnification;
  record_.residual = outcome.numbers.residual;
  record_.coins_in_run = outcome.numbers.coins;
  record_.seconds = world_.time().time - time_at_start_;
  // The balance that on_closed subtracts: 100 here and 130 at closing put 30 in coins_by_screen.
  coins_at_end_ = coins(world_);
}

void RunReporter::on_closed() {
  record_.coins_held = coins(world_);
  if (const Holder* holder = Holder::instance(world_))
    record_.next_price = holder->player_data.level_consume(ZandrelSkyvane::upgrade_in_turn(holder->player_data));
  record_.coins_by_screen = engine::saturating_sub(record_.coins_held, coins_at_end_);
  finished_(record_);
}

}  // namespace app
