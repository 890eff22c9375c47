/*
 * Turns a time fraction into eased progress; OutQuad at t = 0.5 gives 0.75.
 */
#include "engine/core/ease.hpp"

namespace engine {

float apply_ease(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad: {
      const float rest = 1.0f - t;
      return 1.0f - rest * rest;
    }
  }
  return t;
}

}  // namespace engine
