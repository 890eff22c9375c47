#pragma once
#include "engine/core/component.hpp"

// The global namespace's GameController: an empty component nothing uses; the game's own
// controller is ZandrelSkyvane::GameController.
class GameController : public engine::Component {};
