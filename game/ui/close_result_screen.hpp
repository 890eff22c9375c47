#pragma once

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// After a result screen's out clip: hides it and closes the run, which brings the HUD back and
// lays out the next (or the same) map.
void close_result_screen(engine::GameObject& screen);

}  // namespace ZandrelSkyvane
