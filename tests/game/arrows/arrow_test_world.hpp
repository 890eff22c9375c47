#pragma once
// A world wired the way the app wires it for arrows: pool and resources services, the shipped
// arrow config, the pool controller and the holder. Error lines are captured, not printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/pool/object_pool.hpp"
#include "engine/resources/resources.hpp"
#include "game/arrows/base_arrow.hpp"
#include "game/arrows/game_pool_controller.hpp"
#include "game/build/arrow_pool.hpp"
#include "game/state/holder.hpp"

namespace ZandrelSkyvane {

inline std::string shipped_assets_folder() {
  return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class ArrowTestWorld : public ::testing::Test {
 protected:
  ArrowTestWorld()
      : pool_(world_.services().emplace<engine::ObjectPool>(world_)),
        resources_(world_.services().emplace<engine::Resources>(world_, shipped_assets_folder())) {
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
    const engine::Result<> registered = register_arrow_pool(world_);
    EXPECT_TRUE(registered) << registered.error();
    controller_ = build_pool_controller(world_).get_component<GamePoolController>();
    holder_ = &world_.create_object("Holder").add_component<Holder>();
    errors_.clear();  // the holder reports that tests give it no preference store
  }
  ~ArrowTestWorld() override { engine::set_log_sink(nullptr); }

  engine::GameObject& take(std::string_view name) {
    engine::Transform* arrow = controller_->get_item(name);
    EXPECT_NE(arrow, nullptr) << name;
    return arrow->game_object();
  }
  static BaseArrow& arrow_of(engine::GameObject& object) { return *object.get_component<BaseArrow>(); }

  engine::World world_;
  engine::ObjectPool& pool_;
  engine::Resources& resources_;
  GamePoolController* controller_ = nullptr;
  Holder* holder_ = nullptr;
  std::vector<std::string> errors_;
};

}  // namespace ZandrelSkyvane
