#pragma once
#include <cstdint>

#include "engine/core/component.hpp"

namespace ZandrelSkyvane {

// The swarm on the entry screen's backdrop: the equipped skin's arrows in the rings of a run's
// start, made once the record is read, bobbing gently where they hover.
class EntrySwarm : public engine::Component {
 public:
  void start() override;
  void update() override;

  std::int32_t arrows = 1;
  float spacing = 0.15f;
  float hover = 1.5f;  // height of the middle over the road

 private:
  bool placed_ = false;
};

}  // namespace ZandrelSkyvane
