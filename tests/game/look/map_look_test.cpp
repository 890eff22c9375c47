// What a loaded map hands the renderer: the road, the gates' panels and labels, the podium row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/view/mesh_renderer.hpp"
#include "engine/view/text_mesh.hpp"
#include "engine/view/view_system.hpp"
#include "game/build/map_template.hpp"
#include "game/look/gate_look.hpp"
#include "game/look/podium_look.hpp"
#include "game/look/road_look.hpp"
#include "game/track/base_portal.hpp"
#include "game/track/path_defind.hpp"
#include "game/track/podium.hpp"
#include "game/track/road_width.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

// Used both to register the templates and as the loop bound, so the loops below cover map_0 to
// map_4.
constexpr std::int32_t k_hand_made_maps = 5;
// How far a drawn item may lie from an object's position and still count as that object's.
constexpr float k_near = 1e-3f;

// Loads single maps into a world without the game's scenes and compares their objects with the
// frame handed to the renderer. Tests that go through several maps destroy each one before loading
// the next, because items are matched by position and a leftover map could supply a false match.
class MapLookTest : public ::testing::Test {
 protected:
  MapLookTest() {
    // The checks read the extracted frame, so extraction is on before the first map is loaded.
    world_.view().set_extracting(true);
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
    world_.view().set_target_size(540, 960);
    register_map_templates(resources_, k_hand_made_maps);
  }
  ~MapLookTest() override { engine::set_log_sink(nullptr); }

  engine::GameObject& load(std::int32_t n) {
    engine::Result<engine::GameObject&> map = resources_.instantiate(map_template_path(n));
    EXPECT_TRUE(map) << map.error();
    // One frame lets the new map's components run and puts the map into the frame that the lookups
    // read.
    world_.step(1);
    return *map;
  }
  const engine::RenderFrame& frame() const { return world_.view().frame(); }
  // Finds a label by the translation column of its world matrix and returns null when nothing is
  // drawn there. The pointer leads into the current frame, so use it before the world steps again.
  const engine::TextItem* text_at(Vec3 position) const {
    for (const engine::TextItem& t : frame().texts)
      if (glm::distance(Vec3(t.world[3]), position) < k_near) return &t;
    return nullptr;
  }
  // Objects can share a mesh and a material, so the position is needed to tell which of them was
  // drawn.
  const engine::MeshItem* item_of(const engine::MeshRenderer& m) const {
    for (const engine::MeshItem& item : frame().meshes)
      if (item.mesh == m.mesh() && item.material == m.material() &&
          glm::distance(Vec3(item.world[3]), m.transform().position()) < k_near)
        return &item;
    return nullptr;
  }

  engine::World world_;
  engine::Resources resources_{world_, SKYVANE_ASSETS_DIR};
  std::vector<std::string> errors_;
};

TEST_F(MapLookTest, TheRoadIsOneMeshUnderTheWholeSampledTrack) {
  for (std::int32_t n = 0; n < k_hand_made_maps; ++n) {
    SCOPED_TRACE("map_" + std::to_string(n));
    engine::GameObject& map = load(n);
    const engine::Transform* road = map.transform().find("Road");
    ASSERT_NE(road, nullptr);
    const auto* renderer = road->game_object().get_component<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_NE(item_of(*renderer), nullptr);
    const engine::MeshData* mesh = world_.view().assets().meshes.get(renderer->mesh());
    ASSERT_NE(mesh, nullptr);
    // The limits start inside out, so the first vertex replaces both. The test then asks for each
    // track point to lie within the mesh's bounding box in all three axes; it does not check that
    // a triangle lies right under the point.
    Vec3 low(1e9f), high(-1e9f);
    for (const engine::Vertex& v : mesh->vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    for (const Vec3& p : map.get_component<PathDefind>()->path)
      EXPECT_TRUE(glm::all(glm::lessThanEqual(low, p)) && glm::all(glm::lessThanEqual(p, high))) << p.x << " " << p.z;
    world_.destroy_immediate(map);
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Level distance from `p` to the track's polyline.
float distance_to_track(Vec3 p, const std::vector<Vec3>& track) {
  float best = 1e30f;
  for (std::size_t i = 0; i + 1 < track.size(); ++i) {
    const glm::vec2 a{track[i].x, track[i].z}, b{track[i + 1].x, track[i + 1].z}, q{p.x, p.z};
    // Share of the way from a to b at which the segment is nearest to q, held to 0..1 so that the
    // point stays on the segment. With a (0,0), b (0,10) and q (3,4) it is 40/100 = 0.4 and the
    // distance is 3; with q (3,14) it is cut from 1.4 to 1 and the distance is 5. A segment of no
    // length uses 0, which avoids dividing by zero.
    const float t = glm::dot(b - a, b - a) > 0.0f ? std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f) : 0.0f;
    best = std::min(best, glm::distance(q, a + (b - a) * t));
  }
  return best;
}

// Clouds may never come between the camera, above the road, and the swarm on it: each one's top
// is under the road and its near side clear of the road's edge, also past the track's end, under
// the podium row.
TEST_F(MapLookTest, CloudsLieUnderTheRoadAndClearOfItsSidesAllTheWayToThePodiums) {
  constexpr float k_cloud_half_width = 1.8f, k_cloud_height = 1.5f;  // the model's, at scale 1
  for (std::int32_t n = 0; n < k_hand_made_maps; ++n) {
    SCOPED_TRACE("map_" + std::to_string(n));
    engine::GameObject& map = load(n);
    const engine::Transform* clouds = map.transform().find("Clouds");
    ASSERT_NE(clouds, nullptr);
    const std::vector<Vec3>& track = map.get_component<PathDefind>()->path;
    // out is the unit direction of the last track segment. The dot product with it below gives how
    // far a cloud lies beyond the track's end, ignoring any sideways offset.
    const Vec3 end = track.back(), out = glm::normalize(track.back() - track[track.size() - 2]);
    float furthest = 0.0f;
    for (const engine::Transform* cloud : clouds->children()) {
      // One axis stands for all, as the clouds are taken to be scaled evenly.
      const float scale = cloud->local_scale().x;
      // The top must be more than 2 below the height of the track's end. At scale 2 the cloud is 3
      // high, so its position has to be more than 5 below.
      EXPECT_LT(cloud->position().y + scale * k_cloud_height, end.y - 2.0f);
      // Measured from the cloud's edge, not its centre: at scale 2, 3.6 is taken off the distance
      // to the centre line, and what is left must exceed half the road's width.
      EXPECT_GT(distance_to_track(cloud->position(), track) - scale * k_cloud_half_width, k_road_half_width);
      furthest = std::max(furthest, glm::dot(cloud->position() - end, out));
    }
    EXPECT_GT(clouds->child_count(), 10);
    EXPECT_GT(furthest, 100.0f) << "clouds go on under the podium row";
    world_.destroy_immediate(map);
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(MapLookTest, ARoadGoneWithItsMapGivesBackItsMesh) {
  engine::GameObject& map = load(0);
  // The id is copied out first, because the RoadLook that holds it goes away with the map.
  const engine::MeshId road = map.transform().find("Road")->game_object().get_component<RoadLook>()->mesh;
  ASSERT_NE(world_.view().assets().meshes.get(road), nullptr);
  world_.destroy(map);
  // destroy takes effect only as the frame ends, unlike destroy_immediate, so the mesh is looked
  // up after a step.
  world_.step(1);
  EXPECT_EQ(world_.view().assets().meshes.get(road), nullptr);
}

// The two kinds that add to the swarm; the colour check expects them to look different from the
// two that take away.
bool gives_arrows(PortalIncreaseType type) {
  return type == PortalIncreaseType::Increase || type == PortalIncreaseType::Multiply;
}

TEST_F(MapLookTest, EveryGateShowsItsSignAndValueOverAPanelColouredForItsKind) {
  // Indexed by the numeric value of the gate's type, so the order must follow PortalIncreaseType.
  // A type of value 2 with magnification 3 must read "X3".
  constexpr std::array<const char*, 4> k_signs = {"+", "-", "X", "\u00F7"};
  // Collected over all the maps, since one map alone need not use each kind.
  std::set<PortalIncreaseType> kinds;
  for (std::int32_t n = 0; n < k_hand_made_maps; ++n) {
    SCOPED_TRACE("map_" + std::to_string(n));
    engine::GameObject& map = load(n);
    for (const engine::Transform* gate : map.transform().find("Gates")->children()) {
      const BasePortal& portal = *gate->game_object().get_component<BasePortal>();
      kinds.insert(portal.type);
      const engine::TextItem* label = text_at(portal.tips->transform().position());
      ASSERT_NE(label, nullptr) << gate->game_object().name();
      EXPECT_EQ(label->text, k_signs[static_cast<std::size_t>(portal.type)] + std::to_string(portal.magnification));

      const auto* panel = portal.son->find("panel")->game_object().get_component<engine::MeshRenderer>();
      const engine::MeshItem* drawn = item_of(*panel);
      ASSERT_NE(drawn, nullptr);
      EXPECT_LT(drawn->tint.w, 1.0f);
      const engine::Vec4 c = drawn->tint;
      // A gate that gives arrows must have more green or blue than red in its tint; for the others
      // neither may exceed red.
      EXPECT_EQ(std::max(c.z, c.y) > c.x, gives_arrows(portal.type)) << gate->game_object().name();
      EXPECT_NE(portal.son->find("frame")->game_object().get_component<engine::MeshRenderer>(), nullptr);
    }
    world_.destroy_immediate(map);
  }
  EXPECT_EQ(kinds.size(), 4u) << "the shipped maps use every kind of gate";
}

TEST_F(MapLookTest, ATakenGatePairFadesAndSinksBelowTheRoadAndNoOtherGateDoes) {
  engine::GameObject& map = load(0);
  std::vector<BasePortal*> gates;
  for (const engine::Transform* gate : map.transform().find("Gates")->children())
    gates.push_back(gate->game_object().get_component<BasePortal>());
  // Two gates to be taken as a pair and a third to show that the others are left alone.
  ASSERT_GE(gates.size(), 3u);
  auto alpha = [](const BasePortal* gate) {
    return gate->son->find("panel")->game_object().get_component<engine::MeshRenderer>()->tint().w;
  };
  const float untouched = alpha(gates[2]);
  // Pairs the two by hand, so the test does not rely on how the map paired them. Only the first is
  // triggered; the second must follow through the link.
  gates[0]->partner = gates[1];
  gates[0]->trigger_me();
  world_.step(60);
  EXPECT_LT(alpha(gates[0]), untouched / 2.0f);
  EXPECT_LT(alpha(gates[1]), untouched / 2.0f);
  EXPECT_EQ(alpha(gates[2]), untouched);
  // son is the part that moves while the gate object stays put, so the sinking is measured against
  // the gate's own height.
  EXPECT_LT(gates[0]->son->position().y, gates[0]->transform().position().y - 4.0f);
  EXPECT_LT(gates[1]->son->position().y, gates[1]->transform().position().y - 4.0f);
  EXPECT_EQ(gates[2]->son->local_position().y, 0.0f);
}

TEST_F(MapLookTest, PodiumsRiseThroughTheColourRampEachLabelledWithItsMultiplier) {
  engine::GameObject& map = load(0);
  // Holds each distinct colour once, without alpha. Two podiums of the same colour would leave the
  // set smaller than the row, which the last check catches.
  std::set<std::array<float, 3>> colours;
  const std::vector<engine::Transform*>& podiums = map.transform().find("Podiums")->children();
  for (std::size_t i = 0; i < podiums.size(); ++i) {
    const Podium& podium = *podiums[i]->game_object().get_component<Podium>();
    const auto* model = podiums[i]->find("model")->game_object().get_component<engine::MeshRenderer>();
    const engine::MeshItem* drawn = item_of(*model);
    ASSERT_NE(drawn, nullptr) << i;
    // podium_colour counts places from 1, so with ten podiums index 0 asks for place 1 of 10 and
    // index 9 for place 10 of 10.
    EXPECT_EQ(drawn->tint, podium_colour(static_cast<std::int32_t>(i) + 1, static_cast<std::int32_t>(podiums.size())));
    colours.insert({drawn->tint.x, drawn->tint.y, drawn->tint.z});
    // A podium may carry more than one label, and each has to be drawn with the same multiplier.
    for (const engine::Transform* label : podium.text_papa->children()) {
      const engine::TextItem* text = text_at(label->position());
      ASSERT_NE(text, nullptr) << i;
      EXPECT_EQ(text->text, podium_label(podium.magnification));
    }
  }
  EXPECT_EQ(colours.size(), podiums.size());
}

}  // namespace
}  // namespace ZandrelSkyvane
