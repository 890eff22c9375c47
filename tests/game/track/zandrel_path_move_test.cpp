/*
 * Walks a mover along short waypoint paths and checks where it stands, which waypoint it heads for
 * and how often it reports the end of the list. A test builds a path with make_path and a mover
 * with make_mover, starts it with init_path_move and then steps the world by k_frame. Starting
 * puts the mover on the first waypoint at once, and one idle frame passes before the first arrival
 * is counted. The fixture shares one end counter, one pointer to the latest mover and two lists of
 * captured log lines, so loops over several cases reset what they count.
 */
#include "game/track/zandrel_path_move.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "game/track/zandrel_path_defind.hpp"

namespace ZandrelSkyvane {
namespace {

using engine::Vec3;

// Frame counts in the tests rest on this step: 1.25 seconds of travel, for example, is 75 frames.
constexpr double k_frame = 1.0 / 60.0;
// Fast enough that every frame's step reaches the waypoint, so each frame is one arrival.
constexpr float k_one_waypoint_a_frame = 1000.0f;

// Both legs are 2 units long, well under the 1000 / 60, about 16.7 units, that the fast speed
// covers in one frame.
const std::vector<Vec3> k_three{Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 0, 2)};

class ZandrelPathMoveTest : public ::testing::Test {
 protected:
  // The sink is set through a free function and outlives a test unless cleared, while its lambda
  // holds this. The destructor therefore removes it before the two lists are destroyed. Lines of a
  // level other than Error all land in debug_.
  ZandrelPathMoveTest() {
    engine::set_log_sink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Error ? errors_ : debug_).emplace_back(line);
    });
  }
  ~ZandrelPathMoveTest() override { engine::set_log_sink(nullptr); }

  // An empty list gives a path component without pathPoints, which the refusal test relies on. The
  // world owns the path, so the returned reference is good only until its object is destroyed.
  ZandrelPathDefind& make_path(const std::vector<Vec3>& points) {
    engine::GameObject& holder = world_.create_object("path");
    auto& path = holder.add_component<ZandrelPathDefind>();
    for (const Vec3& p : points) {
      engine::GameObject& point = world_.create_object("point", &holder.transform());
      point.transform().set_position(p);
      path.pathPoints.emplace_back(point.transform());
    }
    return path;
  }

  // Configures a mover without starting it. The callback compares its argument with mover_object_,
  // which the next call overwrites, so an earlier mover that reaches its end after that would fail
  // the check.
  ZandrelPathMove& make_mover(ZandrelRepeatType repeat, ZandrelMoveType step, float speed) {
    engine::GameObject& object = world_.create_object("mover");
    mover_object_ = &object;
    auto& mover = object.add_component<ZandrelPathMove>();
    mover.repeat_type = repeat;
    mover.move_type = step;
    mover.move_speed = speed;
    mover.OnMoveEnd = [this](engine::GameObject& who) {
      ++ends_;
      EXPECT_EQ(&who, mover_object_);
    };
    return mover;
  }

  Vec3 position() const { return mover_object_->transform().position(); }
  // Compares whole lines, so rewording the mover's message drops this count to zero.
  long end_lines() const { return std::count(debug_.begin(), debug_.end(), "move on list end"); }

  engine::World world_;
  engine::GameObject* mover_object_ = nullptr;
  int ends_ = 0;
  std::vector<std::string> errors_;
  std::vector<std::string> debug_;
};

TEST_F(ZandrelPathMoveTest, DefaultsAreLerpAtATenthPerSecondArrivingWithinFiveThousandths) {
  const ZandrelPathMove& mover = world_.create_object("mover").add_component<ZandrelPathMove>();
  EXPECT_EQ(mover.repeat_type, ZandrelRepeatType::None);
  EXPECT_EQ(mover.move_type, ZandrelMoveType::Lerp);
  EXPECT_TRUE(mover.is_move);
  EXPECT_FLOAT_EQ(mover.move_speed, 0.1f);
  EXPECT_FLOAT_EQ(mover.delay_time, 0.0f);
  EXPECT_FLOAT_EQ(mover.judge_distance, 0.005f);
  EXPECT_EQ(mover.current_index(), -1);
  EXPECT_EQ(mover.current_target(), nullptr);
}

TEST_F(ZandrelPathMoveTest, AMoverNeverStartedNeverMoves) {
  make_path(k_three);
  ZandrelPathMove& mover = make_mover(ZandrelRepeatType::SimpleRepeat, ZandrelMoveType::MoveTowards, 5.0f);
  // The path is assigned straight to the field and init_path_move is left out, which shows that a
  // valid path, a speed and is_move are not enough to set a mover going.
  mover.path = *world_.find("path")->get_component<ZandrelPathDefind>();
  mover_object_->transform().set_position({7, 0, 7});
  world_.step(120, k_frame);
  EXPECT_EQ(position(), Vec3(7, 0, 7));
  EXPECT_EQ(ends_, 0);
  EXPECT_EQ(mover.current_target(), nullptr);
}

TEST_F(ZandrelPathMoveTest, WithTheDefaultsItClosesATenthOfTheGapPerSecondAfterAFirstIdleFrame) {
  ZandrelPathDefind& path = make_path({Vec3(0, 0, 0), Vec3(10, 0, 0)});
  engine::GameObject& object = world_.create_object("mover");
  mover_object_ = &object;
  auto& mover = object.add_component<ZandrelPathMove>();
  mover.init_path_move(path);
  world_.step(2, k_frame);  // the idle frame, then the arrival at the first waypoint
  ASSERT_EQ(mover.current_index(), 1);
  world_.step(60, k_frame);
  // Lerp covers a fixed share of the remaining gap each frame, here 0.1 / 60. After 60 frames the
  // gap is 10 * (1 - 1/600)^60, about 9.05, so x is near 0.95 and not the 1.0 that a constant
  // speed would give.
  const double share = 0.1 / 60.0;
  EXPECT_NEAR(position().x, 10.0 * (1.0 - std::pow(1.0 - share, 60)), 1e-3);
}

TEST_F(ZandrelPathMoveTest, BothStepModesArriveWithinTheArrivalRadius) {
  for (const ZandrelMoveType step : {ZandrelMoveType::MoveTowards, ZandrelMoveType::Lerp}) {
    ZandrelPathDefind& path = make_path({Vec3(0, 0, 0), Vec3(3, 0, 4)});
    ZandrelPathMove& mover = make_mover(ZandrelRepeatType::None, step, 4.0f);
    mover.init_path_move(path);
    const Vec3 goal(3, 0, 4);
    int frames = 0;
    // Index 2 is one past the last of two waypoints and marks the end for None. The cap of 600
    // frames turns a mover that never arrives into a failure instead of a hang.
    while (mover.current_index() < 2 && frames < 600) {
      world_.step(1, k_frame);
      ++frames;
    }
    const char* name = step == ZandrelMoveType::Lerp ? "Lerp" : "MoveTowards";
    ASSERT_EQ(mover.current_index(), 2) << name << " never arrived";
    EXPECT_LE(glm::distance(position(), goal), mover.judge_distance) << name;
    // Not sooner than the speed allows: 5 units at 4 per second.
    EXPECT_GE(frames, 75) << name;
    EXPECT_EQ(ends_, 1) << name;
    ends_ = 0;
    // Removing the mover before the next mode leaves only one that can count into ends_.
    world_.destroy_immediate(*mover_object_);
  }
}

// Where the mover stands after each frame of three waypoints walked one a frame, and how many
// list ends it has reported; before the seventh frame is_move is set again.
TEST_F(ZandrelPathMoveTest, EndOfTheListByRepeatTypeForThreeWaypoints) {
  // Both lists are indexed by frame: at holds the waypoint the mover stands on, ends the running
  // total of reported ends.
  struct Case {
    ZandrelRepeatType repeat;
    const char* name;
    std::vector<int> at;
    std::vector<int> ends;
  };
  // Frame 1 is idle and frame 2 arrives at waypoint 0. The third arrival, in frame 4, ends the
  // list for every type. SimpleRepeat is already back on waypoint 0 by the close of that frame, so
  // its row has no 2, while PingPong spends frame 5 on the last waypoint before it turns back.
  const Case cases[] = {
      {ZandrelRepeatType::Single, "Single", {0, 0, 1, 2, 2, 2, 0, 1, 2}, {0, 0, 0, 1, 1, 1, 1, 1, 2}},
      {ZandrelRepeatType::PingPong, "PingPong", {0, 0, 1, 2, 2, 1, 0, 1, 2}, {0, 0, 0, 1, 1, 1, 1, 1, 2}},
      {ZandrelRepeatType::SimpleRepeat, "SimpleRepeat", {0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
      {ZandrelRepeatType::None, "None", {0, 0, 1, 2, 2, 2, 2, 2, 2}, {0, 0, 0, 1, 1, 1, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    ZandrelPathDefind& path = make_path(k_three);
    ZandrelPathMove& mover = make_mover(c.repeat, ZandrelMoveType::MoveTowards, k_one_waypoint_a_frame);
    mover.init_path_move(path);
    ends_ = 0;
    debug_.clear();
    for (std::size_t frame = 0; frame < c.at.size(); ++frame) {
      // Single and None have stopped by now and need the flag to go on: Single begins a new round,
      // None stays put and reports its end a second time. The two repeating types are still
      // moving, so for them this changes nothing.
      if (frame == 6) mover.is_move = true;
      world_.step(1, k_frame);
      const std::string where = std::string(c.name) + ", frame " + std::to_string(frame + 1);
      EXPECT_EQ(position(), k_three[static_cast<std::size_t>(c.at[frame])]) << where;
      EXPECT_EQ(ends_, c.ends[frame]) << where;
      EXPECT_EQ(end_lines(), c.ends[frame]) << where;
    }
    world_.destroy_immediate(*mover_object_);
    world_.destroy_immediate(path.game_object());
  }
}

TEST_F(ZandrelPathMoveTest, AfterTheEndSingleTargetsTheFirstWaypointAndNoneKeepsTheLast) {
  struct Case {
    ZandrelRepeatType repeat;
    int index;
    std::size_t target;
  };
  // Five frames are the idle one, three arrivals and one more to show that the mover rests. None
  // leaves the index at 3, one past the list, so its target has to be checked apart from the
  // index.
  for (const Case c : {Case{ZandrelRepeatType::Single, 0, 0}, Case{ZandrelRepeatType::None, 3, 2}}) {
    ZandrelPathDefind& path = make_path(k_three);
    ZandrelPathMove& mover = make_mover(c.repeat, ZandrelMoveType::MoveTowards, k_one_waypoint_a_frame);
    mover.init_path_move(path);
    world_.step(5, k_frame);
    EXPECT_FALSE(mover.is_move);
    EXPECT_EQ(mover.current_index(), c.index);
    EXPECT_EQ(mover.current_target(), path.pathPoints[c.target].get());
  }
}

TEST_F(ZandrelPathMoveTest, OneWaypointWithPingPongEndsTheListEveryOtherFrameInPlace) {
  ZandrelPathDefind& path = make_path({Vec3(1, 2, 3)});
  ZandrelPathMove& mover = make_mover(ZandrelRepeatType::PingPong, ZandrelMoveType::Lerp, 1.0f);
  mover.init_path_move(path);
  // The turn takes a frame of its own: frame 2 reports an end, frame 3 turns, frame 4 reports the
  // next, which makes three ends in seven frames.
  const int ends_after[] = {0, 1, 1, 2, 2, 3, 3};
  for (int frame = 0; frame < 7; ++frame) {
    world_.step(1, k_frame);
    EXPECT_EQ(ends_, ends_after[frame]) << "frame " << frame + 1;
    EXPECT_EQ(position(), Vec3(1, 2, 3)) << "frame " << frame + 1;
  }
  EXPECT_EQ(end_lines(), 3);
}

TEST_F(ZandrelPathMoveTest, APathWithoutWaypointsIsRefusedAndTheMoverStaysIdle) {
  ZandrelPathDefind& empty = make_path({});
  ZandrelPathMove& mover = make_mover(ZandrelRepeatType::None, ZandrelMoveType::Lerp, 1.0f);
  mover.init_path_move(empty);
  mover.init_path_move();
  ZandrelPathMove& pathless = make_mover(ZandrelRepeatType::None, ZandrelMoveType::Lerp, 1.0f);
  pathless.init_path_move();
  // One error for each refused call: the empty path, the repeat without an argument and the mover
  // that was never given a path.
  ASSERT_EQ(errors_.size(), 3u);
  EXPECT_EQ(errors_[0], "ZandrelPathMove on \"mover\": the path has no waypoints; not started");
  EXPECT_EQ(errors_[2], "ZandrelPathMove on \"mover\": no path; not started");
  EXPECT_EQ(mover.current_index(), -1);
  world_.step(10, k_frame);
  EXPECT_EQ(ends_, 0);
}

TEST_F(ZandrelPathMoveTest, InitAgainWithAGonePathRestartsTheCurrentOneAtItsFirstWaypoint) {
  ZandrelPathDefind& path = make_path(k_three);
  ZandrelPathMove& mover = make_mover(ZandrelRepeatType::None, ZandrelMoveType::MoveTowards, k_one_waypoint_a_frame);
  mover.init_path_move(path);
  world_.step(3, k_frame);
  ASSERT_EQ(position(), k_three[1]);
  engine::GameObject& other = world_.create_object("other");
  // The reference is taken while the component exists and is dead once its object is destroyed,
  // which is the argument the restart has to cope with.
  const engine::Ref<ZandrelPathDefind> gone = other.add_component<ZandrelPathDefind>();
  world_.destroy_immediate(other);
  mover.init_path_move(gone);
  // Checked without stepping the world, so the jump back to the first waypoint has to happen
  // inside init_path_move itself.
  EXPECT_EQ(position(), k_three[0]);
  EXPECT_EQ(mover.current_index(), 0);
  EXPECT_EQ(mover.current_target(), path.pathPoints[0].get());
}

}  // namespace
}  // namespace ZandrelSkyvane
