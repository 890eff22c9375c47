#include "engine/view/frame_extractor.hpp"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/view/camera.hpp"
#include "engine/view/light.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/text_mesh.hpp"
#include "engine/view/view_assets.hpp"
#include "engine/view/view_registry.hpp"

namespace engine {
namespace {

// How many slots ahead a holder is asked for: far enough to cover a miss to memory.
constexpr std::size_t k_fetch_ahead = 32;
// Below this many meshes the holders stay in a phone's cache, and asking ahead only costs.
constexpr std::size_t k_fetch_from = 1024;

}  // namespace

void FrameExtractor::extract(ViewRegistry& registry, const UiSystem* ui, Resources* resources, Viewport target,
                             RenderFrame& frame) {
  frame.clear();
  frame.target = target;
  frame.safe_area = safe_area_;
  add_cameras(registry, frame);
  frame.light = {};
  const Light* light = nullptr;
  for (const Light* l : registry.lights.items())
    if (!light || l->enable_serial() < light->enable_serial()) light = l;
  if (light) frame.light = {light->direction(), light->color(), light->ambient()};
  add_meshes_and_texts(registry, frame);
  add_particles(registry, frame);
  if (ui) ui_.extract(*ui, resources, frame);
  kept_.place(frame, ui_.sprites(), resources);
}

void FrameExtractor::add_cameras(const ViewRegistry& registry, RenderFrame& frame) {
  camera_order_.assign(registry.cameras.items().begin(), registry.cameras.items().end());
  std::sort(camera_order_.begin(), camera_order_.end(), [](const Camera* a, const Camera* b) {
    return a->depth() != b->depth() ? a->depth() < b->depth() : a->enable_serial() < b->enable_serial();
  });
  const float aspect = frame.target.height > 0
                           ? static_cast<float>(frame.target.width) / static_cast<float>(frame.target.height)
                           : 1.0f;
  for (const Camera* camera : camera_order_) {
    const RenderTarget* target = assets_.targets.get(camera->target());
    if (camera->target() && (!target || target->width <= 0 || target->height <= 0)) continue;
    CameraView& view = frame.cameras.emplace_back();
    view.view = camera->view_matrix();
    view.projection = camera->projection_matrix(
        target ? static_cast<float>(target->width) / static_cast<float>(target->height) : aspect);
    view.position = camera->transform().position();
    view.viewport = target ? Viewport{0, 0, target->width, target->height} : frame.target;
    view.target = camera->target();
    view.layer_mask = camera->layer_mask();
    view.clear = camera->clears();
    view.near_fade = camera->near_fade();
    view.sky = camera->sky();
  }
}

// Thousands of arrows a frame: each renderer's item stays in its slot between frames, with the
// transform that holds its world, and only a slot whose renderer came, moved, changed or had a
// transform above it reshaped is read from the renderer again. Every other item costs one
// matrix: an arrow in its ring is composed straight into its item (the sync left it), the rest
// are read from the transforms that hold them.
void FrameExtractor::add_meshes_and_texts(ViewRegistry& registry, RenderFrame& frame) {
  const std::span<MeshRenderer* const> renderers = registry.meshes.items();
  const std::span<std::uint8_t> changed = registry.meshes.changed();
  const std::size_t count = renderers.size();
  frame.meshes.resize(count);
  mesh_holders_.resize(count);
  MeshItem* const items = frame.meshes.data();
  const MeshHolder* const holders = mesh_holders_.data();
  // The few slots that changed first, found a word at a time, so the loop over every slot
  // below only composes.
  for (auto* flag = changed.data(), *end = flag + count;
       flag != end && (flag = static_cast<std::uint8_t*>(std::memchr(flag, 1, static_cast<std::size_t>(end - flag))));) {
    *flag = 0;
    const auto i = static_cast<std::size_t>(flag - changed.data());
    const MeshRenderer& m = *renderers[i];
    MeshItem& item = items[i];
    item.mesh = m.mesh();
    item.material = m.material();
    item.tint = m.tint();
    item.layer = m.layer();
    const Transform& holder = m.game_object().transform().world_holder();
    mesh_holders_[i] = {&holder, holder.translation_parent()};
  }
  auto compose_all = [&](auto fetching) {
    auto fetch_ahead = [&](std::size_t i) {
      if constexpr (decltype(fetching)::value)
        holders[std::min(i + k_fetch_ahead, count - 1)].holder->prefetch_world();
    };
    for (std::size_t i = 0; i < count;) {
      const Transform* parent = holders[i].moves_in;
      if (!parent) {
        fetch_ahead(i);
        items[i].world = holders[i].holder->synced_own_world();
        ++i;
        continue;
      }
      // The slots of one swarm's arrows follow each other: a run of them shares one reader.
      const SyncedWorldReader worlds(*parent);
      do {
        fetch_ahead(i);
        worlds.read_translated(holders[i].holder->local_position(), items[i].world);
      } while (++i < count && holders[i].moves_in == parent);
    }
  };
  if (count >= k_fetch_from)
    compose_all(std::true_type{});
  else
    compose_all(std::false_type{});
  for (const TextMesh* t : registry.texts.items()) {
    if (t->text().empty()) continue;
    const TextItem item{frame.keep(t->text()), t->game_object().transform().synced_world(), t->size(), t->color(),
                        t->outline_color(), t->outline(), t->alignment(), t->billboard(), t->layer()};
    if (t->kept_readable()) {
      frame.kept_labels.push_back({item, frame.keep(t->backing().sprite), t->backing().color, {}});
    } else {
      frame.texts.push_back(item);
    }
  }
}

void FrameExtractor::add_particles(const ViewRegistry& registry, RenderFrame& frame) {
  // Reserved up front so the batches' spans stay valid while quads are appended.
  std::size_t total = 0;
  for (const ParticleSystem* p : registry.particles.items()) total += p->particles().size();
  frame.particle_quads.reserve(total);
  for (const ParticleSystem* p : registry.particles.items()) {
    if (p->particles().empty()) continue;
    const std::size_t first = frame.particle_quads.size();
    const bool local = p->settings().space == SimulationSpace::Local;
    const Mat4& to_world = p->transform().synced_world();
    for (const Particle& particle : p->particles()) {
      // Local particles are moved into the world here; the others already are in world space. The
      // transform's scale affects the position but not the particle's size.
      const Vec3 at = local ? Vec3(to_world * Vec4(particle.position, 1.0f)) : particle.position;
      frame.particle_quads.push_back({at, particle.size, particle.colour});
    }
    // The span runs from `first` to the current end, so it must be taken before the next system
    // appends. With 3 and then 5 particles, the second batch starts at 3 and covers 5 quads.
    frame.particles.push_back({std::span<const ParticleQuad>(frame.particle_quads).subspan(first), {}, false, 0});
  }
}

}  // namespace engine
