#pragma once
// The shipped game config as a JSON document, for the tests that check or break its blocks.
#include <nlohmann/json.hpp>

#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {

inline nlohmann::ordered_json shipped_json() { return nlohmann::ordered_json::parse(shipped_config_text()); }

}  // namespace ZandrelSkyvane
