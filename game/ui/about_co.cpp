/*
 * Fills in the version text at once but leaves the box deaf to clicks until a delayed OnInit
 * attaches the listener that destroys it.
 */
#include "game/ui/about_co.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/host/korvat_ads_manager.hpp"

namespace {

constexpr float k_deaf_seconds = 1.0f;

}  // namespace

void AboutCo::start() {
  invoke(k_deaf_seconds, [this] { OnInit(); });
  if (_verText) _verText->set_text(KorvatAdsManager::Instance(world()).sdkVer);
}

void AboutCo::OnInit() {
  // Without a Button on this object no listener is added, and a tap does not close the box. The
  // listener tests its Ref before using the box.
  if (auto* button = game_object().get_component<engine::Button>())
    button->on_click().add([self = engine::Ref<AboutCo>(this)] {
      if (self) self->onClickBtn();
    });
}

void AboutCo::onClickBtn() { world().destroy(game_object()); }
