// The desktop host with its screens on (--host-screens): what a phone's advert provider would
// show over the game; and with them off, as players have it, nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop_host.hpp"
#include "app/host_screens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/host/host_messages.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {
namespace {

// A quarter of a second is exact in binary, so the steps add up without rounding: 12 of them are
// exactly the 3 seconds of the video.
constexpr double k_frame = 0.25;
constexpr double k_video_seconds = 3.0;

// Nothing in the tests calls this directly; the count goes up only when the host's answer arrives
// through the world's messages.
struct RewardCounter : engine::Component {
  RewardCounter() {
    expose("VideoRewardCallBack", [this](const std::string&) { ++rewards; });
  }
  int rewards = 0;
};

// A world with the UI and a desktop host, its screens on unless told.
struct HostWorld {
  // The world's services own the host, so the reference is good for as long as the world is.
  DesktopHost& make_host(VideoAnswer video, double video_seconds = k_video_seconds, bool screens = true) {
    DesktopHost::Settings settings;
    settings.video = video;
    settings.video_delay = video_seconds;
    settings.screens = screens;
    auto made = DesktopHost::create(world_, std::move(settings));
    EXPECT_TRUE(made.ok()) << made.error();
    return static_cast<DesktopHost&>(world_.services().add<engine::Host>(std::move(made).value()));
  }

  // A widget that was never made and one that is hidden both count as not shown.
  bool shown(const char* name) const {
    const engine::GameObject* object = ui_.find_widget(name);
    return object && object->active_in_hierarchy();
  }

  // Looks only at direct children of the video widget, and gives an empty string when there is no
  // video or no such child.
  std::string countdown() const {
    const engine::GameObject* video = ui_.find_widget("host_video");
    if (!video) return "";
    for (const engine::Transform* child : video->transform().children())
      if (child->game_object().name() == "countdown")
        return child->game_object().get_component<engine::Text>()->text();
    return "";
  }

  // Has to be declared first: the members below are built from it in this order and hold
  // references to what it owns.
  engine::World world_;
  engine::HostMessages& messages_ = world_.services().emplace<engine::HostMessages>(world_);
  engine::UiSystem& ui_ = world_.services().emplace<engine::UiSystem>(world_);
  RewardCounter& counter_ = world_.create_object("KorvatAdsManager").add_component<RewardCounter>();
};

class HostScreensTest : public ::testing::Test, protected HostWorld {};

TEST(HostScreens, AVideoCountsDownAndOnlyAWatchedOneFromThisHostPays) {
  struct Case {
    VideoAnswer answer;
    bool shows;
    int rewards;
  };
  // A replay's video shows as it did, but its answer is in the script.
  const Case cases[] = {{VideoAnswer::Auto, true, 1}, {VideoAnswer::Recorded, true, 0}, {VideoAnswer::Never, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // A new world for each case, so the rewards count from zero and no screen is left over from
    // the case before.
    HostWorld w;
    w.make_host(c.answer).call("ShowVideo", {});
    EXPECT_EQ(w.shown("host_video"), c.shows);
    EXPECT_EQ(w.countdown(), c.shows ? "3 s" : "");
    // Five steps are 1.25 seconds, which leaves 1.75 of the 3; the countdown rounds up and shows
    // 2.
    w.world_.step(5, k_frame);
    EXPECT_EQ(w.countdown(), c.shows ? "2 s" : "");
    // In total 17 steps, or 4.25 seconds, have now passed, so the 3 second video is over.
    w.world_.step(12, k_frame);
    EXPECT_FALSE(w.shown("host_video")) << "gone once watched";
    EXPECT_EQ(w.counter_.rewards, c.rewards);
  }
}

TEST_F(HostScreensTest, AVideoLongerThanTheCountdownCanShowCountsFromItsLargestNumber) {
  make_host(VideoAnswer::Auto, 1e300).call("ShowVideo", {});
  // The largest 32-bit int. Converting a greater double to int is undefined in C++, so the number
  // has to be limited before it is converted.
  EXPECT_EQ(countdown(), "2147483647 s");
}

TEST_F(HostScreensTest, ClosingAVideoEarlyGrantsNothing) {
  make_host(VideoAnswer::Auto).call("ShowVideo", {});
  world_.step(2, k_frame);
  ASSERT_TRUE(ui_.click(HostScreens::k_video_close));
  EXPECT_FALSE(shown("host_video"));
  // Another 5 seconds go well past the moment when the reward would have come, so a late answer
  // would be counted.
  world_.step(20, k_frame);
  EXPECT_EQ(counter_.rewards, 0);
  // An answer still waiting in the queue would pay later, so none may be left there either.
  EXPECT_EQ(messages_.pending(), 0u);
}

TEST_F(HostScreensTest, BannerStripAndInterstitialShowUntilClosed) {
  DesktopHost& host = make_host(VideoAnswer::Auto);
  const std::int32_t zero[] = {0};
  host.call("ShowBanner", zero);
  EXPECT_TRUE(shown("host_banner"));
  host.call("VisableBanner", zero);
  EXPECT_FALSE(shown("host_banner"));

  host.call("ShowChaPing", {});
  EXPECT_TRUE(shown("host_interstitial"));
  // A true result also proves that the button was there to be clicked.
  ASSERT_TRUE(ui_.click(HostScreens::k_interstitial_close));
  EXPECT_FALSE(shown("host_interstitial"));
}

TEST_F(HostScreensTest, WithoutThemNoAdvertOrVideoIsDrawn) {
  DesktopHost& host = make_host(VideoAnswer::Auto, k_video_seconds, false);
  const std::int32_t zero[] = {0};
  host.call("ShowBanner", zero);
  host.call("ShowChaPing", {});
  host.call("ShowVideo", {});
  world_.step(1, k_frame);
  EXPECT_TRUE(ui_.draw_list().empty());
  // Stricter than shown(): the close button must not exist at all, not even hidden.
  EXPECT_EQ(ui_.find_widget(HostScreens::k_interstitial_close), nullptr) << "nothing to close either";
}

}  // namespace
}  // namespace app
