#pragma once
// Bursts of coin copies flying from one point to another in waves that grow and then shrink.
// Positions are UI world positions (screen pixels). mMoveSpeed and startRangeOffect are canvas
// units and are scaled by the root canvas's scale factor, so a flight looks the same on every
// screen size.
#include <vector>

#include "engine/anim/animation_curve.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace ZandrelSkyvane {

class CoinAnimation : public engine::Component {
 public:
  struct Coin {
    float mMoveProgress = 0.0f;
    engine::Ref<engine::Transform> mTransform;
    engine::Vec3 mRotateSpeed{0.0f};
    engine::Vec3 startIn{0.0f};
    engine::Vec3 targetIn{0.0f};
  };

  // The first coin animation of the world to have started; null before that.
  static CoinAnimation* Instance(engine::World& world);

  // Does nothing without a live Instance.
  static void Play(engine::World& world, int type, engine::Vec3 source, engine::Vec3 target, int count, bool Isrotate);
  // The flight-rate factor F = distance / speed; count is clamped to 1..20 waves.
  float BeginAnimation(int type, engine::Vec3 source, engine::Vec3 target, int count, bool Isrotate);
  void getPlay(int obj, int index, engine::Transform* textpos1, engine::Transform* textpos, bool Isrotate,
               engine::Transform* pos);
  void GetPlay(int obj, int index, bool Isrotate, engine::Transform* pos);

  void start() override;

  std::vector<engine::Template> mCoinTemplate;
  float mRate = 0.03f;
  float mMoveSpeed = 10.0f;
  engine::AnimationCurve mMoveSpeedCurve;
  float mRotateSpeed = 3.0f;
  float startRangeOffect = 1.0f;
  engine::Ref<engine::Transform> Textpos;
  engine::Ref<engine::Transform> Textpos1;

 private:
  engine::Routine OnAnimation(float flyTime, int type, engine::Vec3 startIn, engine::Vec3 targetIn, int count,
                              bool Isrotate);
  void release_coin(int type, engine::Vec3 start, engine::Vec3 startIn, engine::Vec3 targetIn, bool Isrotate,
                    std::vector<Coin>& coins);
  float canvas_scale() const;

  engine::Ref<engine::GameObject> go;
};

}  // namespace ZandrelSkyvane
