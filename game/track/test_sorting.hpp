#pragma once
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

// Puts `cubes` first among its siblings before the first frame.
class TestSorting : public engine::Component {
 public:
  void start() override;

  engine::Ref<engine::Transform> green;
  engine::Ref<engine::Transform> cubes;
};
