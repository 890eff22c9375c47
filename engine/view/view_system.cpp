#include "engine/view/view_system.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/view/mesh_renderer.hpp"

namespace engine {

ViewSystem::ViewSystem(World& world) : world_(world), models_(assets_), extractor_(assets_) {}

ViewRegistry& view_registry(World& world) { return world.view().registry(); }

// Resources is looked up on each call, and without it the name resolves to the box.
MeshId ViewSystem::model(std::string_view name) { return models_.get(name, world_.services().find<Resources>()); }

Rect ViewSystem::safe_area() const {
  const Input* input = world_.services().find<Input>();
  const ScreenInsets screen = input ? input->safe_insets() : ScreenInsets{};
  const auto width = static_cast<float>(target_.width);
  const auto height = static_cast<float>(target_.height);
  const float left = screen.left + width * kept_margins_.left;
  const float top = screen.top + height * kept_margins_.top;
  return {left, top, std::max(0.0f, width - left - screen.right - width * kept_margins_.right),
          std::max(0.0f, height - top - screen.bottom - height * kept_margins_.bottom)};
}

// Each object made under a parent comes here: an exact type test costs less than a dynamic_cast
// that fails on every other component.
void ViewSystem::mark_meshes_below(const GameObject& object) {
  if (!object.active_in_hierarchy()) return;  // nothing below is listed
  for (const auto& c : object.components()) {
    const Component& component = *c;
    if (typeid(component) == typeid(MeshRenderer))
      registry_.meshes.mark_changed(static_cast<const MeshRenderer&>(component));
  }
  for (const Transform* child : object.transform().children()) mark_meshes_below(child->game_object());
}

void ViewSystem::extract() {
  if (extracting_) {
    extractor_.set_safe_area(safe_area());
    extractor_.extract(registry_, world_.services().find<UiSystem>(), world_.services().find<Resources>(), target_,
                       frame_);
  }
  // Taken in every frame, drawn or not, so that they never pile up in a world nobody draws.
  assets_.meshes.take_released(frame_.released.meshes);
  assets_.textures.take_released(frame_.released.textures);
  assets_.targets.take_released(frame_.released.targets);
}

}  // namespace engine
