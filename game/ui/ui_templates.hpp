#pragma once
// The screens' templates, made and removed as they are needed: the upgrade effect (a burst of
// sparkles around the waiting swarm, named by the swarm's upgrade_particle) and the tip pop-up
// (the HUD's tips) and the about box (TouchCo's). Each copy removes itself.
namespace engine {
class Resources;
}

namespace ZandrelSkyvane {

struct UiConfig;

inline constexpr const char* k_upgrade_effect_path = "Skyvane/Prefabs/Effect/UpgradeParticle";
inline constexpr const char* k_tips_path = "Skyvane/Prefabs/UI/Tips";
inline constexpr const char* k_about_path = "Skyvane/Prefabs/UI/About";

void register_ui_templates(engine::Resources& resources, const UiConfig& config);

}  // namespace ZandrelSkyvane
