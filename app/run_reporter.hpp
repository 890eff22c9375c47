#pragma once
// Listens to the game's runs and reports each one once its result screen has closed, so the
// success screen's payment is part of the report.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/listeners.hpp"
#include "game/run/run.hpp"

namespace engine {
class World;
}

namespace app {

struct RunRecord {
  std::int32_t level = 0;  // as shown to the player
  std::int32_t map = 0;
  bool won = false;
  std::string ended;  // "podium", "finish", "enemy" or "gate"
  std::int32_t arrows_at_check = 0;
  float multiplier = 0.0f;
  std::int32_t residual = 0;
  std::int32_t coins_in_run = 0;     // paid by enemies beaten on the track
  std::int32_t coins_by_screen = 0;  // paid by the success screen
  // For the balance report, not the JSON line.
  double seconds = 0.0;               // game time from the start to the end of the flight
  std::int32_t coins_held = 0;        // once the result screen has paid
  std::int32_t next_price = 0;        // of the upgrade in turn then
  std::int32_t arrow_level = 0;       // as the run began
  std::int32_t coin_level = 0;
  std::int32_t upgrades_bought = 0;   // since the previous run began (or the game scene came)
};

std::string to_json_line(const RunRecord& record);

class RunReporter {
 public:
  RunReporter(engine::World& world, std::function<void(const RunRecord&)> finished);

 private:
  void on_began();
  void on_ended(const ZandrelSkyvane::RunOutcome& outcome);
  void on_closed();

  engine::World& world_;
  std::function<void(const RunRecord&)> finished_;
  RunRecord record_;
  double time_at_start_ = 0.0;
  std::optional<std::int64_t> levels_at_start_;  // both upgrade levels added up
  std::int32_t coins_at_end_ = 0;
  engine::FrameHook hook_;
  engine::Subscription<> began_;
  engine::Subscription<const ZandrelSkyvane::RunOutcome&> ended_;
  engine::Subscription<> closed_;
};

}  // namespace app
