#pragma once
// The screens' scene data: the "ui" block of assets/config/game.json.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animation_curve.hpp"
#include "engine/core/result.hpp"

namespace ZandrelSkyvane {

struct UiTexts {
  std::string start;
  std::string tips;
  std::string level;
  std::string success_title;
  std::string collect;
  std::string triple;
  std::string failed_title;
  std::string failed_hint;
  std::string restart;
  std::string upgrade_arrow;
  std::string upgrade_coin;
  std::string level_short;
  std::string free;
  std::string no_coins;
  std::string settings_title;
  std::string sound;
  std::string music;
  std::string vibration;
  std::string privacy;
  std::string service;
  std::string service_text;
  std::string more_games;
  std::string shop;
  std::string no_ads;
  std::string about_title;
  std::string about_hint;
  std::string dev_level;
  std::string dev_coins;
  std::string dev_arrows;
  std::string shop_title;
  std::string tab_arrows;
  std::string tab_enemies;
  std::string unlock;
  std::string enemies_soon;
};

struct CoinAnimationConfig {
  float mRate = 0.03f;
  float mMoveSpeed = 10.0f;
  float mRotateSpeed = 3.0f;
  float startRangeOffect = 1.0f;
  engine::AnimationCurve mMoveSpeedCurve;
};

struct UiConfig {
  bool can_start_game = true;
  UiTexts texts;
  CoinAnimationConfig coin_animation;
  // By clip name; every name in k_ui_clip_names is present after a successful parse.
  std::map<std::string, std::shared_ptr<const engine::AnimationClip>, std::less<>> clips;

  // Null for a name that is not there.
  std::shared_ptr<const engine::AnimationClip> clip(const std::string& name) const;
};

inline constexpr const char* k_ui_clip_names[] = {
    "SuccessLayerInClip", "SuccessLayerOutClip", "SuccessItemClip",   "SuccessDoubleGetClip", "outStage",
    "FailedLayerInClip",  "FailedLayerOutClip",  "LandingCelebrationClip", "ShowCoinClip",      "HandSwipeClip",
    "UpgradeAnimationTwo", "UpgradeAnimationArrow", "UpgradeAnimationCoin", "UpgradeAnimationNon", "SetLayerInClip", "SetLayerOutClip", "ShopLayerInClip", "ShopLayerOutClip",
};

// Reads root["ui"]; every error is one line naming the file and the field ("ui.coin_animation.mRate").
engine::Result<UiConfig> parse_ui_config(const nlohmann::ordered_json& root, const std::string& file_name);

}  // namespace ZandrelSkyvane
