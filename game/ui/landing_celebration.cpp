#include "game/ui/landing_celebration.hpp"

#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/look/podium_look.hpp"
#include "game/track/firework_helper.hpp"
#include "game/track/podium.hpp"

namespace ZandrelSkyvane {
namespace {

constexpr float k_glow_alpha = 0.55f;

}  // namespace

void LandingCelebration::awake() { expose("on_celebration_end", [this] { on_celebration_end(); }); }

void LandingCelebration::play(const RunOutcome& outcome, std::function<void()> done) {
  done_ = std::move(done);
  const float magnification = outcome.numbers.magnification;
  const engine::Vec4 colour = podium_colour_of(magnification);
  if (engine::Text* label = multiplier.get()) {
    label->set_text(podium_label(magnification));
    label->set_color(colour);
  }
  if (engine::Image* light = glow.get()) light->set_color(engine::Vec4(engine::Vec3(colour), k_glow_alpha));
  // The fireworks switched on are the win's: the podium landed on, or the last one at the finish.
  for (FireworkHelper* firework : world().find_objects_of_type<FireworkHelper>())
    if (auto* effect = firework->game_object().get_component<engine::ParticleSystem>()) effect->play();
  if (engine::Animator* animator = player.get())
    animator->play(k_landing_celebration_clip);
  else
    on_celebration_end();
}

void LandingCelebration::on_celebration_end() {
  if (!done_) return;
  // Once: a clip played again must not open a second screen.
  std::function<void()> done = std::exchange(done_, nullptr);
  done();
}

}  // namespace ZandrelSkyvane
