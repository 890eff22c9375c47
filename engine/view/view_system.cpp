/*
 * Connects a world's visual lists, assets and renderer. Each frame extract() must fill the frame
 * before draw() passes it on, or the renderer gets the previous one again.
 */
#include "engine/view/view_system.hpp"

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

ViewSystem::ViewSystem(World& world) : world_(world), models_(assets_), extractor_(assets_) {}

ViewRegistry& view_registry(World& world) { return world.view().registry(); }

// Resources is looked up on each call, and without it the name resolves to the box.
MeshId ViewSystem::model(std::string_view name) { return models_.get(name, world_.services().find<Resources>()); }

void ViewSystem::extract() {
  if (!renderer_) return;
  extractor_.extract(registry_, world_.services().find<UiSystem>(), world_.services().find<Resources>(), target_,
                     frame_);
}

void ViewSystem::draw() {
  if (renderer_) renderer_->draw(frame_, assets_);
}

}  // namespace engine
