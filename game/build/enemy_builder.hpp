#pragma once
// Enemy templates for the map builder: a root tagged "Enemy" with its kind's component and a
// trigger box, a "model" child holding the kind's model, the "Die" animator and the arrow
// attachment points, a blob shadow and the death effect.
#include "game/track/enemy_def.hpp"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

// Awake (and so the podium check) runs once the whole tree exists: at once when called on its
// own, or when an enclosing World::instantiate ends. `parent` is set before that.
engine::GameObject& build_enemy(engine::World& world, const EnemyDef& def, engine::Transform* parent = nullptr);

}  // namespace ZandrelSkyvane
