#include "render/draw_list.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <glm/geometric.hpp>

namespace render {
namespace {

// Mesh slot in the high 32 bits, material slot in the low: mesh 2 with material 5 gives
// 0x0000000200000005.
std::uint64_t group_key(engine::MeshId mesh, engine::MaterialId material) {
  return (static_cast<std::uint64_t>(mesh.slot) << 32) | material.slot;
}

// Past the fog's end a fogged mesh is the horizon colour the sky shows behind it.
bool beyond_fog(const engine::CameraView& camera, const Sphere& s) {
  return glm::distance(camera.position, s.centre) - s.radius > camera.sky.fog_end;
}

// Big opaque things of few triangles (the road, a gate's frame) are drawn into the occlusion
// map first; everything else behind them is left out. Size is the box's middle extent, so that a
// long thin thing (an arrow seen along its length) is not taken for a big one: it would cover
// no cell whole.
bool is_occluder(const engine::CameraView& camera, const engine::MeshData& mesh, const engine::Material& material,
                 const Sphere& sphere, const Box& box, const Mat4& world) {
  constexpr float k_least_share_of_view = 0.25f;  // of the view's height, at the item's distance
  constexpr std::size_t k_most_triangles = 512;
  constexpr float k_nearest = 1e-3f;
  if (material.transparent || is_shadow(material) || mesh.indices.size() > 3 * k_most_triangles) return false;
  // The sphere holds the box: too small a sphere needs no closer look.
  const float sphere_ahead = (camera.view * Vec4(sphere.centre, 1.0f)).z - sphere.radius;
  if (sphere.radius * camera.projection[1][1] < k_least_share_of_view * sphere_ahead) return false;
  std::array<float, 3> extent{};
  for (int axis = 0; axis < 3; ++axis)
    extent[static_cast<std::size_t>(axis)] = (box.high[axis] - box.low[axis]) * glm::length(Vec3(world[axis]));
  std::sort(extent.begin(), extent.end());
  const Vec3 centre = Vec3(world * Vec4((box.low + box.high) * 0.5f, 1.0f));
  // The nearest any of it can be: the road starts under the camera.
  const float ahead = std::max((camera.view * Vec4(centre, 1.0f)).z - extent[2] * 0.5f, k_nearest);
  // Dithered away near the lens, it no longer hides what stands behind it.
  if (material.near_fade && camera.near_fade.on() && ahead < camera.near_fade.end) return false;
  return extent[1] * camera.projection[1][1] >= 2.0f * k_least_share_of_view * ahead;
}

struct Drawn {
  engine::MeshId id;
  const engine::MeshData* mesh;
};

// The farthest stand-in down the item's mesh's chain whose threshold its sphere falls below;
// the item's own mesh where it has none, the sphere is that big, or the stand-in is gone.
Drawn drawn_mesh(const engine::CameraView& camera, const engine::MeshItem& item, const engine::MeshData& mesh,
                 const Sphere& sphere, const engine::ViewAssets& assets) {
  Drawn drawn{item.mesh, &mesh};
  engine::FarStandIn far = assets.far_stand_ins.find(item.mesh);
  if (!far.mesh) return drawn;
  const float ahead = (camera.view * Vec4(sphere.centre, 1.0f)).z;
  // Around the lens the sphere fills the view.
  if (ahead <= sphere.radius) return drawn;
  const float half_height = 0.5f * static_cast<float>(camera.viewport.height);
  const float pixels = sphere.radius * camera.projection[1][1] * half_height / ahead;
  // A few steps at most, so that a chain named in a circle still ends.
  constexpr int k_most_steps = 4;
  for (int step = 0; step < k_most_steps && far.mesh && pixels < far.below_px; ++step) {
    const engine::MeshData* next = assets.meshes.get(far.mesh);
    if (!next || next->indices.empty()) break;
    drawn = {far.mesh, next};
    far = assets.far_stand_ins.find(far.mesh);
  }
  return drawn;
}

// Depth of the item's origin (the matrix's translation column), not of its nearest point. Larger
// values are farther away.
float view_depth(const engine::CameraView& camera, const Mat4& world) {
  return (camera.view * world[3]).z;
}

}  // namespace

void DrawList::build(const engine::RenderFrame& frame, const engine::CameraView& camera,
                     const engine::ViewAssets& assets) {
  instances.clear();
  opaque.clear();
  shadows.clear();
  blended_batches.clear();
  blended.clear();
  grouped_.clear();
  grouped_items_.clear();
  group_of_.clear();
  sortable_.clear();
  seen_.clear();

  // Thousands of arrows arrive one after another, so the last group found usually matches.
  std::unordered_map<std::uint64_t, std::uint32_t> groups;
  std::uint64_t last_key = ~0ull;
  std::uint32_t last_group = 0;
  const Mat4 clip_from_world = camera.projection * camera.view;
  const Frustum frustum(clip_from_world);
  occlusion_.begin(clip_from_world);
  for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const engine::MeshItem& item = frame.meshes[i];
    if (!in_layer_mask(item.layer, camera.layer_mask)) continue;
    const engine::MeshData* mesh = assets.meshes.get(item.mesh);
    const engine::Material* material = assets.materials.get(item.material);
    if (!mesh || !material || mesh->indices.empty()) continue;
    const MeshBounds* bounds = bounds_.find(item.mesh);
    if (!bounds) bounds = &bounds_.store(item.mesh, {bounding_sphere(mesh->vertices), bounding_box(mesh->vertices)});
    const Sphere sphere = transformed(bounds->sphere, item.world);
    if (!frustum.may_see(sphere) || (material->fog && beyond_fog(camera, sphere))) continue;
    const bool occludes = is_occluder(camera, *mesh, *material, sphere, bounds->box, item.world);
    if (occludes) occlusion_.add_occluder(*mesh, item.world, material->double_sided);
    const Drawn drawn = occludes ? Drawn{item.mesh, mesh} : drawn_mesh(camera, item, *mesh, sphere, assets);
    seen_.push_back({i, drawn.id, drawn.mesh, material, bounds->box, occludes});
  }
  occlusion_.finish();

  for (const Seen& seen : seen_) {
    const std::uint32_t i = seen.item;
    const engine::MeshItem& item = frame.meshes[i];
    const engine::MeshData* mesh = seen.mesh;
    const engine::Material* material = seen.material;
    if (is_depth_sorted(*material)) {
      sortable_.push_back({view_depth(camera, item.world), BlendedDraw::Kind::meshes, i, seen.mesh_id, mesh});
      continue;
    }
    if (!seen.occluder && occlusion_.hides(seen.box, item.world)) continue;
    const std::uint64_t key = group_key(seen.mesh_id, item.material);
    if (key != last_key) {
      const auto [it, added] = groups.try_emplace(key, static_cast<std::uint32_t>(grouped_.size()));
      if (added) grouped_.push_back({seen.mesh_id, mesh, item.material, material, 0, 0});
      last_key = key;
      last_group = it->second;
    }
    ++grouped_[last_group].count;
    group_of_.push_back(last_group);
    grouped_items_.push_back(i);
  }

  std::uint32_t first = 0;
  for (MeshBatch& batch : grouped_) {
    batch.first = first;
    first += batch.count;
    batch.count = 0;
  }
  instances.resize(first);
  for (std::size_t k = 0; k < grouped_items_.size(); ++k) {
    MeshBatch& batch = grouped_[group_of_[k]];
    const engine::MeshItem& item = frame.meshes[grouped_items_[k]];
    instances[batch.first + batch.count++] = {item.world, item.tint};
  }
  for (const MeshBatch& batch : grouped_) (is_shadow(*batch.material_data) ? shadows : opaque).push_back(batch);

  for (std::uint32_t i = 0; i < frame.texts.size(); ++i) {
    const engine::TextItem& text = frame.texts[i];
    if (text.text.empty() || !in_layer_mask(text.layer, camera.layer_mask)) continue;
    sortable_.push_back({view_depth(camera, text.world), BlendedDraw::Kind::text, i});
  }
  std::stable_sort(sortable_.begin(), sortable_.end(),
                   [](const Sortable& a, const Sortable& b) { return a.depth > b.depth; });
  for (const Sortable& s : sortable_) {
    if (s.kind == BlendedDraw::Kind::text) {
      blended.push_back({BlendedDraw::Kind::text, s.index});
      continue;
    }
    const engine::MeshItem& item = frame.meshes[s.index];
    const bool joins_last = !blended.empty() && blended.back().kind == BlendedDraw::Kind::meshes &&
                            blended_batches[blended.back().index].mesh == s.mesh_id &&
                            blended_batches[blended.back().index].material == item.material;
    if (!joins_last) {
      blended.push_back({BlendedDraw::Kind::meshes, static_cast<std::uint32_t>(blended_batches.size())});
      blended_batches.push_back({s.mesh_id, s.mesh, item.material,
                                 assets.materials.get(item.material), static_cast<std::uint32_t>(instances.size()), 0});
    }
    instances.push_back({item.world, item.tint});
    ++blended_batches.back().count;
  }
}

}  // namespace render
