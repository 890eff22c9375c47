#pragma once
// What both tool test scenes are made of around their subject.
#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace ZandrelSkyvane::test_scene {

// The sky, the sun and a camera at `position` looking at `looks_at`.
void add_stage(engine::World& world, engine::Vec3 position, engine::Vec3 looks_at);
// A canvas for the scene's buttons.
engine::Transform& add_canvas(engine::World& world);
// The `slot`th of `slots` buttons side by side along the bottom edge, named for scripts to click.
void add_button(engine::World& world, engine::Transform& canvas, const std::string& name, const std::string& label,
                int slot, int slots, std::function<void()> on_click);

}  // namespace ZandrelSkyvane::test_scene
