#pragma once

namespace engine {
class GameObject;
}

namespace ZandrelSkyvane {

// After a result screen's out clip: hides it, brings the HUD back and rebuilds the current map.
void close_result_screen(engine::GameObject& screen);

}  // namespace ZandrelSkyvane
