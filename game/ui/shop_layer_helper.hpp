#pragma once
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class Image;
}  // namespace engine

namespace ZandrelSkyvane {

class PageView;

// The skin shop: six skin cells a page in a paged view with a dot per page, the 3D stage showing
// the skin under inspection, equipping unlocked skins and unlocking skins by rewarded video. A
// second tab only swaps the content and hides the stage.
class ShopLayerHelper : public engine::Component {
 public:
  // Stands for "the skin under inspection" in update_stage; any other value shows the equipped one.
  static constexpr int k_inspected = 2147483647;

  void awake() override;

  void init_self();
  void init_arrow_page_view();
  void on_arrow_page_changed(int index);
  void on_click_arrow_page_count(int index);
  void update_stage(int reset);
  void on_click_item(int index);
  void unequipment_last_skin();
  void equipment_skin();
  void update_arrow_papa();
  void on_click_arrow();
  void on_click_enemy();
  void on_click_get();
  // The reward of the video asked for skin `index`.
  void show_video_success_with_shop(int index);
  void on_click_close();
  // Animation events: the opening clip shows the equipped skin on the stage with its marker.
  void on_shop_open();
  void on_shop_in_stage();
  void on_shop_out_stage();
  void on_left_down();
  void on_right_down();
  void on_left_up();
  void on_right_up();
  void on_left_out();
  void on_right_out();

  int inspected() const { return choice_item_index; }

  engine::Ref<engine::GameObject> arrow_group;
  engine::Ref<engine::GameObject> enemy_group;
  engine::Ref<engine::GameObject> btn_unlock_arrow;
  engine::Ref<engine::GameObject> stage;
  // Draws the stage into the panel; on only while the shop is up.
  engine::Ref<engine::Camera> stage_camera;
  engine::Ref<engine::Button> left;
  engine::Template page_count_item;
  engine::Template page_item;
  engine::Template skin_item;
  engine::Ref<engine::Transform> arrow_count;
  engine::Ref<engine::Image> btn_arrow;
  engine::Ref<engine::Image> btn_enemy;
  std::array<std::string, 2> btn_arrow_fram;
  std::array<std::string, 2> btn_enemy_fram;
  engine::Ref<PageView> arrow_view;
  engine::Ref<engine::Transform> arrow_page_count_papa;
  // [0] another page's dot, [1] the current page's.
  std::array<std::string, 2> page_count_fram;

 private:
  engine::Routine update_arrow_count_size(int count);
  void set_stage_turn(float offset);
  void show_marker(bool shown);
  bool stage_busy();
  // Shows the cell's new lock state.
  void refresh_cell(int index);
  void select_tab(int type);

  int choice_type = 0;
  int last_page_count = 0;
  int choice_item_index = 0;

 public:
  engine::Ref<engine::Animator> player;
};

}  // namespace ZandrelSkyvane
