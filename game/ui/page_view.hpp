#pragma once
// Turns the horizontal scroll view on its own object into a paged one: it scrolls freely while
// dragged, then glides (1 / smooting seconds of game time, easing out) to the page nearest the
// release, thrown further by `sensitivity` times the drag's travel; pageTo jumps to a page. Every
// change of the current page goes to OnPageChanged.
//
// The page positions are read from the content's children and widths whenever they are needed,
// so an owner may build and size the content after the view is made; n pages have n positions
// (i / (n - 1) when the content is n views wide), one page the position 0, none none at all.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class ScrollRect;
}

namespace ZandrelSkyvane {

class PageView : public engine::Component {
 public:
  void awake() override;
  void update() override;

  void pageTo(int index);
  void SetPageIndex(int index);
  // The scroll positions of the pages, 0 at the left end and 1 at the right, in page order.
  std::vector<float> page_positions() const;
  int current_page() const { return currentPageIndex; }

  std::function<void(int)> OnPageChanged;
  float smooting = 4.0f;
  float sensitivity = 0.0f;

 private:
  void OnBeginDrag();
  void OnEndDrag();

  engine::Ref<engine::ScrollRect> rect;
  float targethorizontal = 0.0f;
  bool isDrag = false;
  int currentPageIndex = -1;
  bool stopMove = true;
  float startTime = 0.0f;
  float startDragHorizontal = 0.0f;
};

// The same paged view under the name other screens know it by.
class ZandrelPageView final : public PageView {};

}  // namespace ZandrelSkyvane
