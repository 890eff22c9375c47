#pragma once
// The thirteen arrow templates: a root carrying its kind's component and a "model" child whose
// animator holds the kind's show state. The twelve pooled kinds go into the arrow pool under
// their names; the Wooden kind is a plain resource template.
#include "engine/core/result.hpp"

namespace engine {
class GameObject;
class ObjectPool;
class Resources;
class World;
}  // namespace engine

namespace ZandrelSkyvane {

struct ArrowPoolConfig;

inline constexpr const char* k_wooden_arrow_path = "Skyvane/Prefabs/arrow/WoodenArrow";
inline constexpr const char* k_arrow_model_name = "model";

// Reads config/arrows.json from the Resources assets folder; fails, registering nothing, when the
// ObjectPool or Resources service is missing or the file is unusable.
engine::Result<void> register_arrow_pool(engine::World& world);
void register_arrow_pool(engine::ObjectPool& pool, engine::Resources& resources, const ArrowPoolConfig& config);

// The entry scene's pool controller object; it survives scene loads.
engine::GameObject& build_pool_controller(engine::World& world);

}  // namespace ZandrelSkyvane
