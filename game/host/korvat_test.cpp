/*
 * Each button handler passes straight on to the ads bridge with this panel's world. Only the video
 * has an answer: the bridge holds the callback until the reward message comes, and then a line is
 * logged.
 */
#include "game/host/korvat_test.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "game/host/korvat_ads_manager.hpp"

namespace {

constexpr const char* k_reward_line = "获取视频奖励";

}  // namespace

void KorvatTest::BtnEvent_ShowBanner(int num) { KorvatAdsManager::ShowBanner(world(), num); }

void KorvatTest::BtnEvent_CloseBanner(int num) { KorvatAdsManager::CloseBanner(world(), num); }

void KorvatTest::BtnEvent_ShowChaPing() { KorvatAdsManager::ShowChaPing(world()); }

void KorvatTest::BtnEvent_ShowVideo() {
  // A weak handle: the reward may come after the panel is gone.
  KorvatAdsManager::ShowVideo(world(), [self = engine::Ref<KorvatTest>(this)] {
    // The bridge holds this callback, not the panel, so `self` may be empty by now; the reward
    // then passes without a log line.
    if (self) self->VideoCallback();
  });
}

void KorvatTest::VideoCallback() { engine::log_debug(k_reward_line); }
