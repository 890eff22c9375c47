#pragma once
// Templates for the end of a track: podiums (with their labels, enemies and fireworks), the check
// point and the finish. Every contact box is a trigger. The map builder names the podiums: the
// last one must be reachable from the map root as "Podiums/Podium (20)".
//
// Podium layout: root (Podium, BoxCollider, Animator, tag "Podium") with children "model",
// "EnemyPapa" (tag "Podium", the enemies), "Texts" (one label child per entry of
// label_positions) and "Fireworks" (the firework objects, inactive until the level is won).
#include "game/track/finish_def.hpp"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

// Awake runs once the whole tree exists (see build_enemy).
engine::GameObject& build_podium(engine::World& world, const PodiumDef& def, engine::Transform* parent = nullptr);
engine::GameObject& build_check_point(engine::World& world, const CheckPointDef& def,
                                      engine::Transform* parent = nullptr);
engine::GameObject& build_destination(engine::World& world, const DestinationDef& def,
                                      engine::Transform* parent = nullptr);
// One firework object: a particle system and a FireworkHelper.
engine::GameObject& build_fireworks(engine::World& world, const FireworkDef& def, engine::Transform* parent = nullptr);

}  // namespace ZandrelSkyvane
