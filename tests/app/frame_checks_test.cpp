// Whole bot runs, headless on the simulated clock, checked frame by frame on the extracted
// picture (plain values, no pixels): what the player must read stays readable and nothing near
// the lens fills the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/view/label_box.hpp"
#include "engine/view/view_system.hpp"
#include "game/flow/game_controller.hpp"
#include "game/run/run.hpp"
#include "game/swarm/arrow_papa_controller.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::CameraView;
using engine::Rect;
using engine::RenderFrame;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int k_levels = 10;
constexpr int k_width = 540;
constexpr int k_height = 960;
// The coverage grid: coarse, since only large shares matter.
constexpr int k_cells_x = 27;
constexpr int k_cells_y = 48;
// Of the screen, the most one opaque thing near the lens may cover where it is drawn.
constexpr float k_max_cover = 0.15f;
// Depths ahead of the lens where a thing is near enough to fill the screen; the swarm flies
// further ahead.
constexpr float k_near_zone = 6.0f;
// A text this transparent, fading in or out, cannot be read over anything.
constexpr float k_unseen = 0.05f;
// Nearer than this nothing is drawn at all.
constexpr float k_lens = 0.3f;
// Meshes whose top is this low lie on the ground, under the swarm's line of sight.
constexpr float k_ground_top = 0.5f;

const CameraView& screen_camera(const RenderFrame& frame) {
  for (const CameraView& c : frame.cameras)
    if (!c.target) return c;
  return frame.cameras.front();
}

// View space: x right, y up, z the depth ahead of the camera.
Vec3 to_view(const CameraView& camera, Vec3 world) { return Vec3(camera.view * Vec4(world, 1.0f)); }

// A triangle in view space clipped to depth >= `near`: at most four corners.
struct Clipped {
  std::array<Vec3, 4> corners;
  std::size_t count = 0;
};

Clipped clipped(const std::array<Vec3, 3>& triangle, float near) {
  Clipped out;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vec3 a = triangle[i];
    const Vec3 b = triangle[(i + 1) % 3];
    if (a.z >= near) out.corners[out.count++] = a;
    if ((a.z >= near) != (b.z >= near)) out.corners[out.count++] = a + (b - a) * ((near - a.z) / (b.z - a.z));
  }
  return out;
}

// Marks the screen cells whose centre the triangle (a, b, c) covers nearer than `nearer_than`;
// the points are in cells, the depths ahead of the camera. Returns how many it newly marked.
int mark_cells(Vec2 a, Vec2 b, Vec2 c, Vec3 depths, float nearer_than, std::vector<unsigned char>& cells) {
  const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (std::abs(area) < 1e-9f) return 0;
  const Vec2 lo = glm::min(a, glm::min(b, c));
  const Vec2 hi = glm::max(a, glm::max(b, c));
  int marked = 0;
  for (int y = std::max(0, static_cast<int>(lo.y)); y <= std::min(k_cells_y - 1, static_cast<int>(hi.y)); ++y)
    for (int x = std::max(0, static_cast<int>(lo.x)); x <= std::min(k_cells_x - 1, static_cast<int>(hi.x)); ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float wb = ((p.x - a.x) * (c.y - a.y) - (p.y - a.y) * (c.x - a.x)) / area;
      const float wc = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / area;
      const float wa = 1.0f - wb - wc;
      if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
      // Depth along the screen is linear in 1 / depth.
      if (1.0f / (wa / depths.x + wb / depths.y + wc / depths.z) >= nearer_than) continue;
      unsigned char& cell = cells[static_cast<std::size_t>(y * k_cells_x + x)];
      marked += cell == 0 ? 1 : 0;
      cell = 1;
    }
  return marked;
}

// How many screen cells the mesh item covers nearer than `nearer_than` and no nearer than
// `drawn_from`, where the renderer draws it at least half.
int covered_cells(const engine::MeshData& mesh, const engine::Mat4& world, const CameraView& camera, float drawn_from,
                  float nearer_than, std::vector<unsigned char>& cells) {
  std::fill(cells.begin(), cells.end(), 0);
  int covered = 0;
  const engine::Mat4 to_view_m = camera.view * world;
  auto to_cells = [&](Vec3 v) {
    const Vec4 clip = camera.projection * Vec4(v, 1.0f);
    return Vec2((clip.x / clip.w + 1.0f) * 0.5f * k_cells_x, (1.0f - clip.y / clip.w) * 0.5f * k_cells_y);
  };
  // The depth alone first: most triangles of an item lie further off.
  const Vec4 depth_row(to_view_m[0][2], to_view_m[1][2], to_view_m[2][2], to_view_m[3][2]);
  auto corner = [&](std::size_t i) { return Vec4(mesh.vertices[mesh.indices[i]].position, 1.0f); };
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (std::min({glm::dot(depth_row, corner(t)), glm::dot(depth_row, corner(t + 1)),
                  glm::dot(depth_row, corner(t + 2))}) >= nearer_than)
      continue;
    std::array<Vec3, 3> triangle;
    for (std::size_t k = 0; k < 3; ++k) triangle[k] = Vec3(to_view_m * corner(t + k));
    const Clipped p = clipped(triangle, drawn_from);
    for (std::size_t f = 1; f + 1 < p.count; ++f)
      covered += mark_cells(to_cells(p.corners[0]), to_cells(p.corners[f]), to_cells(p.corners[f + 1]),
                            {p.corners[0].z, p.corners[f].z, p.corners[f + 1].z}, nearer_than, cells);
  }
  return covered;
}

// What the check needs of each mesh, worked out once: its bounds in its own space.
class MeshExtents {
 public:
  // Whether the item's bounding box comes nearer than `depth`: thousands of arrows a frame are
  // passed over on their bounding sphere alone.
  bool may_reach(engine::MeshId id, const engine::MeshData& mesh, const engine::Mat4& world, const CameraView& camera,
                 float depth) {
    const Bounds& b = bounds(id, mesh);
    const float scale =
        std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    if (to_view(camera, Vec3(world[3])).z - b.radius * scale >= depth) return false;
    const engine::Mat4 to_view_m = camera.view * world;
    for (int corner = 0; corner < 8; ++corner)
      if ((to_view_m * Vec4(b.corner(corner), 1.0f)).z < depth) return true;
    return false;
  }
  // The top of the item's bounding box, at least as high as its highest vertex.
  float top(engine::MeshId id, const engine::MeshData& mesh, const engine::Mat4& world) {
    const Bounds& b = bounds(id, mesh);
    float top = -1e30f;
    for (int corner = 0; corner < 8; ++corner) top = std::max(top, (world * Vec4(b.corner(corner), 1.0f)).y);
    return top;
  }

 private:
  struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};
    float radius = 0.0f;  // around the mesh's origin
    Vec3 corner(int i) const { return {(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z}; }
  };
  const Bounds& bounds(engine::MeshId id, const engine::MeshData& mesh) {
    auto [it, added] = bounds_.try_emplace({id.slot, id.generation});
    Bounds& b = it->second;
    if (added)
      for (const engine::Vertex& v : mesh.vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
        b.radius = std::max(b.radius, glm::length(v.position));
      }
    return b;
  }
  std::map<std::pair<std::uint32_t, std::uint32_t>, Bounds> bounds_;
};

class FrameChecksTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_);
    options_.headless = true;
    options_.bot = true;
    options_.levels = k_levels;
    options_.store = (dir_ / "prefs.db").string();
    options_.log = (dir_ / "log.txt").string();
    options_.results = (dir_ / "results.txt").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  const fs::path dir_ = fs::temp_directory_path() / ("skyvane-frames-" + std::to_string(::getpid()));
  Options options_;
};

TEST_F(FrameChecksTest, EveryFrameOfTenBotRunsKeepsTheCountReadableAndTheLensClear) {
  auto game = GameApp::create(options_, SKYVANE_ASSETS_DIR);
  ASSERT_TRUE(game) << game.error();
  engine::World& world = game.value()->world();
  world.view().set_target_size(k_width, k_height);
  world.view().set_extracting(true);
  const Rect target{0.0f, 0.0f, static_cast<float>(k_width), static_cast<float>(k_height)};
  std::vector<unsigned char> cells(static_cast<std::size_t>(k_cells_x * k_cells_y));
  MeshExtents extents;
  int frames_checked = 0;
  int failures = 0;
  int all_frames = 0;
  while (game.value()->run_frame() && failures < 10) {
    ++all_frames;
    if (!ZandrelSkyvane::run_of(world).under_way()) continue;
    const RenderFrame& frame = world.view().frame();
    ++frames_checked;
    ASSERT_EQ(frame.kept_labels.size(), 1u);
    const Rect count = frame.kept_labels[0].box;
    const CameraView& camera = screen_camera(frame);
    const std::string at = "at " + std::to_string(all_frames / 60.0);
    ASSERT_TRUE(engine::inside(frame.safe_area, target));
    if (!engine::inside(count, frame.safe_area) || count.width <= 0.0f) {
      ++failures;
      ADD_FAILURE() << at << ": the count is outside the safe area";
    }
    for (const engine::TextItem& t : frame.texts) {
      const auto centre = engine::to_screen(camera, Vec3(t.world[3]));
      if (!centre || centre->depth <= camera.near_fade.half() || centre->depth >= camera.sky.fog_end) continue;
      if (const auto box = engine::label_box(t, camera); box && engine::overlaps(*box, count)) {
        ++failures;
        ADD_FAILURE() << at << ": the label " << t.text << " overlaps the count";
      }
    }
    for (const engine::UiItem& item : frame.ui)
      if (item.kind == engine::UiItem::Kind::text && item.text.color.w > k_unseen &&
          item.text.text != frame.kept_labels[0].text.text && engine::overlaps(engine::lines_box(item.text), count)) {
        ++failures;
        ADD_FAILURE() << at << ": the UI text " << item.text.text << " overlaps the count";
      }

    // The swarm itself never fades.
    const ZandrelSkyvane::ArrowPapaController* swarm = ZandrelSkyvane::GameController::instance(world)->arrow_papa.get();
    const engine::Transform* core = swarm ? swarm->arrow_core.get() : nullptr;
    ASSERT_NE(core, nullptr);
    float swarm_depth = 1e9f;
    for (const engine::Transform* arrow : core->children())
      if (arrow->game_object().active_in_hierarchy()) swarm_depth = std::min(swarm_depth, to_view(camera, arrow->position()).z);
    ASSERT_TRUE(camera.near_fade.on());
    if (swarm_depth <= camera.near_fade.end) {
      ++failures;
      ADD_FAILURE() << at << ": an arrow of the swarm is " << swarm_depth << " ahead, inside the fade";
    }
    const float drawn_from = camera.near_fade.half();
    for (const engine::MeshItem& item : frame.meshes) {
      const engine::Material* material = world.view().assets().materials.get(item.material);
      const engine::MeshData* mesh = world.view().assets().meshes.get(item.mesh);
      if (!mesh || !material || material->shading == engine::Shading::shadow) continue;
      if (!extents.may_reach(item.mesh, *mesh, item.world, camera, k_near_zone) ||
          extents.top(item.mesh, *mesh, item.world) < k_ground_top)
        continue;
      const int n = covered_cells(*mesh, item.world, camera, material->near_fade ? drawn_from : k_lens, k_near_zone, cells);
      const float cover = static_cast<float>(n) / static_cast<float>(cells.size());
      if (cover > k_max_cover) {
        ++failures;
        ADD_FAILURE() << at << ": " << mesh->name << " covers " << cover * 100.0f << "% of the screen before the swarm";
      }
    }
  }
  EXPECT_GT(frames_checked, k_levels * 600);
}

}  // namespace
}  // namespace app
