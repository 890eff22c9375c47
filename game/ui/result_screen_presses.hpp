#pragma once

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// Whether a result screen's buttons take presses. Off from its opening until its in clip has
// brought it in, so a press begun before (the steering finger still down, a tap while the screen
// comes in where the thumb steers) never reaches them, even when it lifts once they are ready.
void take_presses(engine::GameObject& screen, bool on);

}  // namespace ZandrelSkyvane
