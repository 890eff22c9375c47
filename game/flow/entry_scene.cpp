/*
 * Builds the entry scene in code, without loading a layout. Values read from the configuration are
 * copied onto components: the Holder takes the skin table, map limit and clips, and TdScenes takes
 * the analytics key. A canvas then gets a background, a title and a start button. A tap on that
 * button travels through its click listener to LoginController, which opens the game scene. The
 * small layout helpers above the builders set anchors, sizes and text.
 */
#include "game/flow/entry_scene.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/data/skin_data.hpp"
#include "game/flow/game_config.hpp"
#include "game/flow/holder.hpp"
#include "game/flow/login_controller.hpp"
#include "game/host/td_scenes.hpp"
#include "game/swarm/arrow_pool.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr engine::Vec4 k_background_colour{0.33f, 0.62f, 0.93f, 1.0f};
constexpr engine::Vec4 k_button_colour{1.0f, 0.72f, 0.16f, 1.0f};
constexpr engine::Vec4 k_label_colour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Vec2 k_title_size{900.0f, 240.0f};
// Both vertical offsets point inwards from the edge the element is anchored to: the title hangs
// from y = 1 with -420, the button stands on y = 0 with +420.
constexpr engine::Vec2 k_title_position{0.0f, -420.0f};
constexpr int k_title_font_size = 140;
constexpr engine::Vec2 k_button_size{520.0f, 170.0f};
constexpr engine::Vec2 k_button_position{0.0f, 420.0f};
constexpr int k_label_font_size = 80;

// Anchors at the parent's two opposite corners with no extra size make the rectangle match the
// parent's.
engine::RectTransform& stretch(engine::GameObject& object) {
  auto& rt = engine::RectTransform::of(object);
  rt.set_anchors(engine::Vec2{0.0f}, engine::Vec2{1.0f});
  rt.set_size_delta(engine::Vec2{0.0f});
  return rt;
}

// Minimum and maximum anchor are the same point, so `size` is the element's own size and does not
// grow with the parent.
engine::RectTransform& place(engine::GameObject& object, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size) {
  auto& rt = engine::RectTransform::of(object);
  rt.set_anchors(anchor, anchor);
  rt.set_anchored_position(position);
  rt.set_size_delta(size);
  return rt;
}

engine::Text& label(engine::GameObject& object, const std::string& text, int font_size) {
  auto& t = object.add_component<engine::Text>();
  t.set_text(text);
  t.set_font_size(font_size);
  t.set_color(k_label_colour);
  return t;
}

void build_holder(engine::World& world, const GameConfig& config,
                  const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
  engine::GameObject& object = world.create_object("Holder");
  // The table sits on the same object as the Holder that refers to it, so the two share one
  // lifetime.
  auto& table = object.add_component<SkinData>();
  table.skins = config.skins;
  auto& holder = object.add_component<Holder>();
  holder.skindata = table;
  holder.all_ = config.all_;
  holder.show_speed = config.show_speed;
  holder.clips = clips;
  holder.is_oppo = config.is_oppo;
}

void build_analytics(engine::World& world, const GameConfig& config) {
  engine::GameObject& object = world.create_object("TdScenes");
  object.add_component<TdScenes>().Td_appId = config.analytics_app_key;
  // The object outlives the entry scene, because the game scene goes on sending its reports
  // through TdScenes.
  world.dont_destroy_on_load(object);
}

void build_start_screen(engine::World& world, const GameConfig& config) {
  engine::GameObject& canvas = world.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  stretch(canvas);
  // The audio source goes on before LoginController, whose awake looks it up on this same object.
  canvas.add_component<engine::AudioSource>();
  auto& login = canvas.add_component<LoginController>();

  engine::GameObject& background = world.create_object("background", &canvas.transform());
  stretch(background);
  background.add_component<engine::Image>().set_color(k_background_colour);

  engine::GameObject& title = world.create_object("title", &canvas.transform());
  place(title, engine::Vec2{0.5f, 1.0f}, k_title_position, k_title_size);
  label(title, config.title, k_title_font_size);

  engine::GameObject& start = world.create_object(k_start_button_name, &canvas.transform());
  place(start, engine::Vec2{0.5f, 0.0f}, k_button_position, k_button_size);
  start.add_component<engine::Image>().set_color(k_button_colour);
  auto& button = start.add_component<engine::Button>();
  engine::GameObject& text = world.create_object("label", &start.transform());
  stretch(text);
  label(text, config.start_label, k_label_font_size);

  // The listener keeps a handle, not a plain reference, so a click that arrives after the
  // controller is gone does nothing.
  const engine::Ref<LoginController> target = login;
  button.on_click().add([target] {
    if (target) target->on_click_start();
  });
}

}  // namespace

// The clips arrive already loaded as a separate argument, since the configuration holds only their
// names.
void build_entry_scene(engine::World& world, const GameConfig& config,
                       const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
  build_holder(world, config, clips);
  build_pool_controller(world);
  build_analytics(world, config);
  build_start_screen(world, config);
}

}  // namespace ZandrelSkyvane
