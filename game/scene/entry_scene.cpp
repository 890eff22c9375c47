/*
 * Fills a world with the start scene: the holder with the skin table and sounds, the arrow pool's
 * controller, the analytics object, the backdrop, and a canvas with the title and the start
 * button. The config supplies the texts and data, while sizes and colours are the constants below.
 * A click on the button reaches the LoginController on the canvas.
 */
#include "game/scene/entry_scene.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/build/arrow_pool.hpp"
#include "game/data/skin_data.hpp"
#include "game/flow/login_controller.hpp"
#include "game/host/td_scenes.hpp"
#include "game/scene/game_config.hpp"
#include "game/state/holder.hpp"
#include "game/ui/entry_backdrop_builder.hpp"
#include "game/ui/ui_layout.hpp"
#include "game/ui/ui_pictures.hpp"

namespace ZandrelSkyvane {
namespace {

using ui_layout::paint;
using ui_layout::place;
using ui_layout::stretch;
using ui_layout::write;

constexpr ui_layout::Look k_button{ui_pictures::k_button, {1.0f, 0.72f, 0.16f, 1.0f}};
constexpr engine::Vec4 k_label_colour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Vec2 k_title_size{900.0f, 240.0f};
// Measured from the middle of the canvas's top edge, so a negative y moves down.
constexpr engine::Vec2 k_title_position{0.0f, -420.0f};
constexpr int k_title_font_size = 140;
// Added to the title's position: -420 and -10 put the dark copy at -430, 10 units lower than the
// title.
constexpr engine::Vec2 k_title_shadow_offset{0.0f, -10.0f};
constexpr engine::Vec4 k_title_shadow_colour{0.08f, 0.16f, 0.4f, 0.45f};
constexpr engine::Vec2 k_button_size{520.0f, 170.0f};
// Measured from the middle of the bottom edge, so here a positive y moves up.
constexpr engine::Vec2 k_button_position{0.0f, 420.0f};
constexpr int k_label_font_size = 80;

void build_holder(engine::World& world, const GameConfig& config,
                  const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
  engine::GameObject& object = world.create_object("Holder");
  auto& table = object.add_component<SkinData>();
  // Copied, not moved: the scene is registered with this config and needs it again each time it is
  // built.
  table.skins = config.skins;
  auto& holder = object.add_component<Holder>();
  holder.skindata = table;
  holder.all_ = config.all_;
  holder.show_speed = config.show_speed;
  // In the order of config.clips, since register_game loads them one by one in that order.
  holder.clips = clips;
  holder.is_oppo = config.is_oppo;
}

void build_analytics(engine::World& world, const GameConfig& config) {
  engine::GameObject& object = world.create_object("TdScenes");
  object.add_component<TdScenes>().Td_appId = config.analytics_app_key;
  // Without this, loading the game scene would take the analytics object away with the start
  // scene.
  world.dont_destroy_on_load(object);
}

void build_start_screen(engine::World& world, const GameConfig& config) {
  engine::GameObject& canvas = world.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  stretch(canvas);
  canvas.add_component<engine::AudioSource>();
  auto& login = canvas.add_component<LoginController>();

  // A soft dark copy just below the title keeps it readable over the sky's pale parts.
  engine::GameObject& shade = world.create_object("title_shadow", &canvas.transform());
  place(shade, engine::Vec2{0.5f, 1.0f}, k_title_position + k_title_shadow_offset, k_title_size);
  write(shade, config.title, k_title_font_size, k_title_shadow_colour);
  engine::GameObject& title = world.create_object("title", &canvas.transform());
  place(title, engine::Vec2{0.5f, 1.0f}, k_title_position, k_title_size);
  write(title, config.title, k_title_font_size, k_label_colour);

  // Named by the header's constant, so that other code can look the button up without repeating
  // the text.
  engine::GameObject& start = world.create_object(k_start_button_name, &canvas.transform());
  place(start, engine::Vec2{0.5f, 0.0f}, k_button_position, k_button_size);
  paint(start, k_button, true);
  auto& button = start.add_component<engine::Button>();
  // A child of the button, so the label goes where the button goes and needs no position of its
  // own.
  engine::GameObject& text = world.create_object("label", &start.transform());
  stretch(text);
  write(text, config.start_label, k_label_font_size, k_label_colour);

  // The handler captures a Ref and tests it at the click, so a click that comes after the
  // controller is destroyed does nothing. A captured plain reference would dangle there.
  const engine::Ref<LoginController> target = login;
  button.on_click().add([target] {
    if (target) target->on_click_start();
  });
}

}  // namespace

void build_entry_scene(engine::World& world, const GameConfig& config,
                       const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
  build_holder(world, config, clips);
  build_pool_controller(world);
  build_analytics(world, config);
  build_entry_backdrop(world, config.swarm);
  build_start_screen(world, config);
}

}  // namespace ZandrelSkyvane
