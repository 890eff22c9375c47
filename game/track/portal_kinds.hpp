#pragma once
#include "game/track/sliding_portal.hpp"
#include "game/track/standing_portal.hpp"

namespace ZandrelSkyvane {

// Eight identical kinds in one header: each gate template has a class of its own, and label and
// effect follow `type` alone; the behaviour lives in StandingPortal and SlidingPortal.
class IncreasePortalStatic : public StandingPortal {};
class IncreasePortalDynamic : public SlidingPortal {};
class ReducePortalStatic : public StandingPortal {};
class ReducePortalDynamic : public SlidingPortal {};
class MultiplyPortalStatic : public StandingPortal {};
class MultiplyPortalDynamic : public SlidingPortal {};
class DivisionPortalStatic : public StandingPortal {};
class DivisionPortalDynamic : public SlidingPortal {};

}  // namespace ZandrelSkyvane
