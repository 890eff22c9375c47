#pragma once
#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace ZandrelSkyvane {

class ArrowPapaController;

// Steering on the core: while a run is on, a horizontal drag of the primary pointer slides the
// core sideways within +-2 units (half a screen width of drag moves it 4) and squashes it. A drag
// already held when the run begins (START acts on press, so the finger that pressed it is down)
// steers by how far it has come since its press. Reads only the engine's Input service, so a
// script or bot can steer by feeding pointer events.
class ArrowPapaMoveHelper : public engine::Component {
 public:
  // Takes half the screen width, once.
  void awake() override;
  void update() override;

  engine::Ref<ArrowPapaController> papa;

 private:
  // Where the held pointer was last measured; forgotten on every release, steering or not, so a
  // drag never steers by a finger that has lifted.
  std::optional<engine::Vec2> offset;
  float proportion = 0.0f;

  void read_proportion();
};

}  // namespace ZandrelSkyvane
