#include "engine/view/view_system.hpp"

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

ViewSystem::ViewSystem(World& world) : world_(world), models_(assets_), extractor_(assets_) {}

ViewRegistry& view_registry(World& world) { return world.view().registry(); }

MeshId ViewSystem::model(std::string_view name) { return models_.get(name, world_.services().find<Resources>()); }

void ViewSystem::extract() {
  if (extracting_)
    extractor_.extract(registry_, world_.services().find<UiSystem>(), world_.services().find<Resources>(), target_,
                       frame_);
  // Taken in every frame, drawn or not, so that they never pile up in a world nobody draws.
  assets_.meshes.take_released(frame_.released.meshes);
  assets_.textures.take_released(frame_.released.textures);
  assets_.targets.take_released(frame_.released.targets);
}

}  // namespace engine
