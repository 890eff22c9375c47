#pragma once

namespace engine {

enum class Ease { Linear, OutQuad };

// Maps the time fraction t in [0, 1] to a progress fraction; 0 and 1 map to themselves.
float apply_ease(Ease ease, float t);

}  // namespace engine
