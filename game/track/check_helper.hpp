#pragma once
#include "engine/core/component.hpp"

namespace ZandrelSkyvane {

// Marks the check point; it acts through its "Check" tag alone.
class CheckHelper : public engine::Component {};

}  // namespace ZandrelSkyvane
