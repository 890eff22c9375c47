/*
 * Builds the host's banner, video and interstitial once, as hidden children of one persistent
 * canvas, and from then on just switches them on and off. The show methods call build() first, so
 * callers need no setup step. Closing the video by its button hides it and then tells the owner
 * through video_closed_, while hide_video() called from code tells nobody.
 */
#include "app/host_screens.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/ui_layout.hpp"

namespace app {
namespace {

using namespace ZandrelSkyvane::ui_layout;
using engine::Vec2;
using engine::Vec4;

// Above every game canvas, as the host's views are above the game's.
constexpr int k_sorting_order = 1000;
constexpr Look k_cover{"", {0.05f, 0.05f, 0.08f, 0.92f}};
constexpr Look k_banner{"", {0.15f, 0.15f, 0.2f, 0.9f}};
constexpr Look k_close{"", {0.9f, 0.9f, 0.9f, 1.0f}};
constexpr Vec4 k_light_text{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 k_dark_text{0.1f, 0.1f, 0.1f, 1.0f};
constexpr Vec2 k_banner_size{1080.0f, 160.0f};
constexpr Vec2 k_banner_position{0.0f, 80.0f};
constexpr Vec2 k_close_size{140.0f, 140.0f};
constexpr Vec2 k_close_position{-100.0f, -100.0f};
constexpr Vec2 k_caption_size{900.0f, 200.0f};
constexpr int k_caption_font = 64;
constexpr int k_close_font = 72;

// Makes one full-screen panel with a caption and a close button in its top right corner. It comes
// back inactive, so building the screens shows nothing. What closing does is left to on_close, and
// the panel does not hide itself.
engine::GameObject& cover(engine::World& world, const char* name, engine::Transform& parent, const char* caption,
                          const char* close_name, std::function<void()> on_close) {
  engine::GameObject& panel = child(world, name, parent);
  stretch(panel);
  paint(panel, k_cover, true);
  text_child(world, "caption", panel.transform(), k_center, {}, k_caption_size, caption, k_caption_font,
             k_light_text);
  engine::GameObject& close =
      button_child(world, close_name, panel.transform(), k_top_right, k_close_position, k_close_size, k_close,
                   std::move(on_close));
  fill_label(world, close.transform(), "X", k_close_font, k_dark_text);
  panel.set_active(false);
  return panel;
}

}  // namespace

HostScreens::HostScreens(engine::World& world, std::function<void()> video_closed)
    : world_(world), video_closed_(std::move(video_closed)) {}

void HostScreens::build() {
  // video_ doubles as the mark that everything is built, so later calls cost one test and make no
  // second canvas.
  if (video_) return;
  engine::GameObject& root = world_.create_object("host_screens");
  root.add_component<engine::Canvas>().set_sorting_order(k_sorting_order);
  stretch(root);
  // The raw pointers kept below stay usable across scene loads because the root, and its children
  // with it, is not destroyed by them.
  world_.dont_destroy_on_load(root);

  banner_ = &painted_child(world_, "host_banner", root.transform(), k_bottom_center, k_banner_position,
                           k_banner_size, k_banner);
  fill_label(world_, banner_->transform(), "Banner", k_caption_font, k_light_text);
  banner_->set_active(false);

  // The handlers capture this, so the object has to live as long as its buttons can be pressed.
  // The video is hidden before the callback runs: video_shown() is already false there, and a
  // video the callback starts is not hidden straight after.
  video_ = &cover(world_, "host_video", root.transform(), "Video", k_video_close, [this] {
    hide_video();
    if (video_closed_) video_closed_();
  });
  countdown_ = text_child(world_, "countdown", video_->transform(), k_top_center, {0.0f, -100.0f}, k_caption_size,
                          "", k_caption_font, k_light_text);
  // Closing the interstitial is reported to nobody.
  interstitial_ = &cover(world_, "host_interstitial", root.transform(), "Advertisement", k_interstitial_close,
                         [this] { interstitial_->set_active(false); });
}

void HostScreens::show_banner(bool shown) {
  build();
  banner_->set_active(shown);
}

void HostScreens::show_video(int seconds_left) {
  build();
  video_->set_active(true);
  // Meant to be called again as the count changes: 5 is shown as "5 s".
  if (countdown_) countdown_->set_text(std::to_string(seconds_left) + " s");
}

void HostScreens::hide_video() {
  // Does not build, so hiding a video before any was shown has no effect.
  if (video_) video_->set_active(false);
}

void HostScreens::show_interstitial() {
  build();
  interstitial_->set_active(true);
}

bool HostScreens::video_shown() const { return video_ && video_->active_self(); }

}  // namespace app
