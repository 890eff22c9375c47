#pragma once
#include "game/arrows/pooled_arrow.hpp"

namespace ZandrelSkyvane {

// Twelve identical kinds in one header: each pool template needs a class of its own, and all
// behaviour lives in PooledArrow.
class FishboneArrow : public PooledArrow {};
class StickArrow : public PooledArrow {};
class ElemenlArrow : public PooledArrow {};
class RedArrow : public PooledArrow {};
class OrangeBlueArrow : public PooledArrow {};
class SpatulaArrow : public PooledArrow {};
class BlackArrow : public PooledArrow {};
class CentipedeArrow : public PooledArrow {};
class GreenArrow : public PooledArrow {};
class MagicWandArrow : public PooledArrow {};
class BarbecueArrow : public PooledArrow {};
class BaguetteArrow : public PooledArrow {};

}  // namespace ZandrelSkyvane
