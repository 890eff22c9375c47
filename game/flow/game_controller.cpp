/*
 * Drives the game scene from map to map around the world's Run. Waking subscribes to the run's
 * events, and starting loads the first map. After that the events lead: a run that began is
 * reported, a won run advances and saves the record, and a closed run sweeps the old map and loads
 * the one the record now names. The shared state is the Holder's player data, which picks the map,
 * and map_helper, which must point at the current map before the swarm is laid out or sent off.
 */
#include "game/flow/game_controller.hpp"

#include <charconv>
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/saturate.hpp"
#include "engine/core/world.hpp"
#include "engine/core/world_slot.hpp"
#include "engine/data/decimal.hpp"
#include "engine/resources/resources.hpp"
#include "game/host/korvat_ads_manager.hpp"
#include "game/host/td_scenes.hpp"
#include "game/state/holder.hpp"
#include "game/swarm/arrow_papa_controller.hpp"
#include "game/track/map_layout.hpp"
#include "game/track/path_defind.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr const char* k_map_event_prefix = "Map_";
constexpr const char* k_entered_key = "进入";
constexpr const char* k_completed_key = "完成";
constexpr const char* k_podium_event_prefix = "关卡";
constexpr const char* k_podium_event_key = "奖励倍数";
constexpr int k_magnification_digits = 7;
constexpr const char* k_map_event_value = "1";
constexpr int k_banner_at_start = 0;
constexpr double k_start_delay_real_seconds = 0.5;

// The event id carries the map number, as in "Map_12"; the key tells entering from completing, and
// the value is constant.
void report_map(engine::World& world, std::int32_t realy_level, const char* key) {
  TdScenes::event_custom(world, k_map_event_prefix + std::to_string(realy_level), key, k_map_event_value);
}

// General decimal form with up to 7 significant digits: 1.2 for 1.2f, 2 for 2.0f.
std::string magnification_text(float magnification) {
  char buffer[32];
  // 1.2f widened to double is about 1.20000005; rounding to seven digits hides that tail, and the
  // general form drops trailing zeros.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnification),
                                          std::chars_format::general, k_magnification_digits);
  return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string shown_level(const PlayerData& data) {
  return std::to_string(data.shown_level());
}

}  // namespace

GameController* GameController::instance(engine::World& world) {
  return engine::world_slot<GameController>(world).get();
}

void GameController::awake() {
  engine::world_slot<GameController>(world()) = this;
  // The Run belongs to the world and not to this object, so it is reset before the new controller
  // subscribes to it.
  run_of(world()).reset();
  run_began = {run_of(world()).began(), [this] { on_run_began(); }};
  run_ended = {run_of(world()).ended(), [this](const RunOutcome& outcome) { on_run_ended(outcome); }};
  run_closed = {run_of(world()).closed(), [this] { on_run_closed(); }};
  if (Holder* holder = Holder::instance(world()))
    arrow_level_raised = {holder->record_events().arrow_level_raised, [this] { upgrade_arrow(); }};
}

// These getters read through to the Run, so no copy here can go stale.
float GameController::Magnification() const { return run_of(world()).numbers().magnification; }

std::int32_t GameController::Residual() const { return run_of(world()).numbers().residual; }

bool GameController::is_gaming() const { return run_of(world()).under_way(); }

void GameController::start() {
  if (arrow_papa)
    arrow_papa->logged_offset = [self = engine::Ref<GameController>(this)] { return self ? self->offset : 0.0f; };
  KorvatAdsManager::ShowBanner(world(), k_banner_at_start);
  init_map();
}

void GameController::init_map() {
  // The run is prepared first, so this happens even when no map can be loaded. The entry event and
  // the swap wait until the new map exists; on failure the previous map stays in place.
  run_of(world()).prepare();
  Holder* holder = Holder::instance(world());
  if (!holder) {
    engine::log_error("GameController: no Holder; cannot load a map");
    return;
  }
  const std::int32_t n = holder->player_data.realy_level;
  engine::GameObject* map = instantiate_map(playable_map_path(n));
  if (!map) return;
  report_map(world(), n, k_entered_key);
  // Has to come before the swarm is laid out, so that map_helper already points at the new map.
  replace_map(*map);
  if (arrow_papa) {
    arrow_papa->init_arrow_papa();
  } else {
    engine::log_error("GameController: no arrow_papa to lay out on the map");
  }
}

void GameController::reload_map(const std::string& name) {
  const std::optional<std::int32_t> a = engine::parse_int32(name);
  Holder* holder = Holder::instance(world());
  // Text that is no number, a missing Holder or a number above all_ is ignored without a log line.
  // Unlike init_map, this leaves the run and the swarm alone, and the event carries the record's
  // map number, not the typed one.
  if (!a || !holder || *a > holder->all_) return;
  engine::GameObject* map = instantiate_map(k_map_path_prefix + name);
  if (!map) return;
  report_map(world(), holder->player_data.realy_level, k_entered_key);
  replace_map(*map);
}

void GameController::start_game() {
  run_of(world()).start();
  // The controller is passed as a parameter, not captured: a coroutine copies its parameters into
  // its own frame, while captures would die with this temporary lambda at the first wait.
  start_routine([](engine::Ref<GameController> self) -> engine::Routine {
    co_await engine::wait_real_seconds(k_start_delay_real_seconds);
    // The map may have been replaced during the wait: fly the one that is current now.
    if (!self || !self->arrow_papa || !self->map_helper || !self->map_helper->path) co_return;
    self->arrow_papa->active_arrow(self->map_helper->path->path);
  }(this));
}

void GameController::on_run_began() {
  if (const Holder* holder = Holder::instance(world()))
    TdScenes::event_lv(world(), TdScenes::LV_BEGIN, shown_level(holder->player_data), "");
}

void GameController::on_run_ended(const RunOutcome& outcome) {
  // A loss leaves the record untouched, so the same map is loaded again when the run closes.
  if (!outcome.won()) return;
  Holder* holder = Holder::instance(world());
  if (!holder) {
    engine::log_error("GameController: no Holder; the level cannot advance");
    return;
  }
  PlayerData& data = holder->player_data;
  // Both completion reports go out before the record changes, so they carry the level just won.
  TdScenes::event_lv(world(), TdScenes::LV_COMPLET, shown_level(data), "");
  report_map(world(), data.realy_level, k_completed_key);
  data.default_model_level = engine::saturating_add(data.default_model_level, 1);
  // After the last map the game replays a random later one while the shown level keeps counting.
  ++data.realy_level;
  // With all_ at 30, winning map 28 moves on to 29, while winning 29 gives 30, which is replaced
  // by a random draw.
  if (data.realy_level >= holder->all_) data.realy_level = world().random().range(k_redraw_first_map, k_redraw_end_map);
  data.save();
  // The podium's multiplier, under the number of the level now to play.
  if (outcome.ended == RunEnd::podium)
    TdScenes::event_custom(world(), k_podium_event_prefix + shown_level(data), k_podium_event_key,
                           magnification_text(outcome.numbers.magnification));
}

void GameController::on_run_closed() {
  // The sweep comes first, because init_map makes map_helper point at the new map and the old
  // stragglers would be out of reach.
  if (map_helper) map_helper->sweep_enemies();
  init_map();
}

void GameController::upgrade_arrow() {
  if (arrow_papa) arrow_papa->create_new_arrow();
}

// A level whose map did not load plays the first hand-made map that did, its repeat first, so
// the game goes on; the record keeps its level.
std::string GameController::playable_map_path(std::int32_t n) {
  const std::string path = map_template_path(n);
  const engine::Resources* resources = world().services().find<engine::Resources>();
  // Without a Resources service the path goes back unchanged, and instantiate_map logs the
  // problem.
  if (!resources || resources->has_template(path)) return path;
  for (std::int32_t k = -1; k < k_repeated_maps; ++k) {
    // The pass with k = -1 tries the map that n repeats, then 0 upwards are tried in turn. If
    // k_repeated_maps were 5, n = 12 would try 2, then 0, 1, 2, 3, 4.
    const std::string fallback = map_template_path(k < 0 ? n % k_repeated_maps : k);
    if (!resources->has_template(fallback)) continue;
    engine::log_error("GameController: no template at resource path \"" + path + "\"; playing \"" + fallback +
                      "\" instead");
    return fallback;
  }
  // Nothing can stand in, so the wanted path is returned and the failed instantiation gives the
  // error.
  return path;
}

engine::GameObject* GameController::instantiate_map(const std::string& path) {
  engine::Resources* resources = world().services().find<engine::Resources>();
  if (!resources) {
    engine::log_error("GameController: no Resources service; cannot load " + path);
    return nullptr;
  }
  engine::Result<engine::GameObject&> map = resources->instantiate(path);
  if (!map) {
    engine::log_error("GameController: " + map.error());
    return nullptr;
  }
  return &*map;
}

void GameController::replace_map(engine::GameObject& map) {
  // The old map goes at the end of the frame, so both exist until then.
  if (map_helper) map_helper->destroy_self();
  map_helper = map.get_component<MapHelper>();
}

}  // namespace ZandrelSkyvane
