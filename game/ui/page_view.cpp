/*
 * Makes a scroll rectangle settle on whole pages. The end of a drag picks the nearest page and
 * sets a target, and update then slides there frame by frame until stopMove is set. pageTo jumps
 * to a page without that slide.
 */
#include "game/ui/page_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace ZandrelSkyvane {

void PageView::awake() {
  rect = game_object().get_component<engine::ScrollRect>();
  if (!rect) return;
  const engine::Ref<PageView> self(this);
  rect->on_begin_drag().add([self] {
    if (self) self->OnBeginDrag();
  });
  rect->on_end_drag().add([self] {
    if (self) self->OnEndDrag();
  });
}

// Gives each page's scroll position from 0 to 1. Three pages in a view 1000 wide with content 3000
// wide give 0, 0.5 and 1.
std::vector<float> PageView::page_positions() const {
  std::vector<float> list;
  const engine::RectTransform* content = rect ? rect->content() : nullptr;
  if (!content) return list;
  const auto* own = game_object().get_component<engine::RectTransform>();
  const int n = content->transform().child_count();
  const float inner = content->size().x;
  const float view = own ? own->size().x : 0.0f;
  for (int i = 0; i < n; ++i) {
    // The last page ends flush with the content's right end, wherever the others stand.
    const float at = i + 1 == n && n > 1 ? 1.0f : view * static_cast<float>(i) / (inner - view);
    // Content exactly as wide as the view divides by zero; such a result becomes 0.
    list.push_back(std::isfinite(at) ? std::clamp(at, 0.0f, 1.0f) : 0.0f);
  }
  return list;
}

void PageView::pageTo(int index) {
  const std::vector<float> list = page_positions();
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::log_debug("页码不存在");
    return;
  }
  if (rect) rect->set_horizontal_normalized_position(list[static_cast<std::size_t>(index)]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  // Listeners hear only real changes, and after a drag they hear them before the slide begins.
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  if (OnPageChanged) OnPageChanged(index);
}

void PageView::OnBeginDrag() {
  isDrag = true;
  startDragHorizontal = rect ? rect->horizontal_normalized_position() : 0.0f;
}

void PageView::OnEndDrag() {
  isDrag = false;
  const std::vector<float> list = page_positions();
  if (!rect || list.empty()) return;
  const float p = rect->horizontal_normalized_position();
  // Carries the drag further in its own direction: from 0.3 to 0.4 with a sensitivity of 2 gives
  // 0.6. On a tie the earlier page wins.
  const float thrown = std::max(std::min(p + (p - startDragHorizontal) * sensitivity, 1.0f), 0.0f);
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (std::abs(list[i] - thrown) < std::abs(list[nearest] - thrown)) nearest = i;
  SetPageIndex(static_cast<int>(nearest));
  targethorizontal = list[nearest];
  startTime = 0.0f;
  stopMove = false;
}

void PageView::update() {
  if (isDrag || stopMove || !rect) return;
  startTime += world().time().delta_time;
  // t is a share of the distance still left, read anew each frame, so the slide lands exactly on
  // the target when t reaches 1.
  const float t = std::clamp(startTime * smooting, 0.0f, 1.0f);
  const float from = rect->horizontal_normalized_position();
  rect->set_horizontal_normalized_position(from + (targethorizontal - from) * t);
  if (startTime * smooting >= 1.0f) stopMove = true;
}

}  // namespace ZandrelSkyvane
