/*
 * Checks how script text turns into a list of commands, and how the text is refused. A line starts
 * with a time in seconds or with @ and a frame number; parsing puts the timed commands first, then
 * the framed ones, each group in ascending order with ties in file order. Tests therefore index
 * the sorted result, not the lines as written. Errors carry the file name passed in beside the
 * text.
 */
#include <gtest/gtest.h>

#include "app/script.hpp"

#include <string>

namespace app {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandInTimeOrder) {
  // Nine lines give seven commands, as the # line and the blank one yield none. The line at 0.5 is
  // written after the one at 1.5 but comes out as c[0].
  const auto parsed = parse_script(
      "# entry screen\n"
      "1.5 click login_start\n"
      "0.5 down 540 1500\n"
      "\n"
      "2 move 600.5 1500\n"
      "3 up\n"
      "4 host VideoRewardCallBack 1 extra words\n"
      "4 click Podium (20)\n"
      "9 quit\n",
      "run.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const auto& c = parsed.value();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].kind, Kind::Down);
  EXPECT_FLOAT_EQ(c[0].x, 540.0f);
  EXPECT_EQ(c[1].kind, Kind::Click);
  EXPECT_EQ(c[1].name, "login_start");
  EXPECT_FLOAT_EQ(c[2].x, 600.5f);
  EXPECT_EQ(c[3].kind, Kind::Up);
  EXPECT_EQ(c[4].kind, Kind::Host);
  // A host command is split after its first word, and the rest of the line stays together as text.
  // A click takes the whole rest as its name, which is how "Podium (20)" keeps its space.
  EXPECT_EQ(c[4].name, "VideoRewardCallBack");
  EXPECT_EQ(c[4].text, "1 extra words");
  EXPECT_EQ(c[5].name, "Podium (20)") << "equal times keep file order";
  EXPECT_EQ(c[6].kind, Kind::Quit);
}

TEST(Script, ReadsTypingAndPressesByName) {
  const auto parsed = parse_script(
      "1 type input_helper 12 34\n"
      "2 type input_helper\n"
      "3 press btn_left\n",
      "run.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const auto& c = parsed.value();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].kind, Kind::Type);
  EXPECT_EQ(c[0].name, "input_helper");
  EXPECT_EQ(c[0].text, "12 34");
  EXPECT_EQ(c[1].text, "") << "typing nothing empties the field";
  EXPECT_EQ(c[2].kind, Kind::Press);
  EXPECT_EQ(c[2].name, "btn_left");
}

TEST(Script, ReadsWhatARecordingWritesAfterTheTimedCommands) {
  // The sorted order is quit, screen, step, the two videos, then up: the one timed command,
  // followed by frames 0, 0, 1, 1 and 2.
  const auto parsed = parse_script(
      "@2 up 10.25 20\n"
      "@0 screen 16384 960\n"
      "5 quit\n"
      "@0 step 0.016\n"
      "@1 video recorded\n"
      "@1 video recorded 2.5\n",
      "session.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.error();
  const auto& c = parsed.value();
  ASSERT_EQ(c.size(), 6u);
  EXPECT_FALSE(c[0].by_frame) << "time-stamped commands first";
  EXPECT_EQ(c[1].kind, Kind::Screen);
  EXPECT_FLOAT_EQ(c[1].x, 16384.0f) << "the largest side a window may have";
  EXPECT_EQ(c[2].kind, Kind::Step) << "equal frames keep file order";
  EXPECT_EQ(c[2].step, 0.016);
  EXPECT_EQ(c[3].name, "recorded");
  EXPECT_FALSE(c[3].video_delay) << "the replay's own delay";
  EXPECT_EQ(c[4].video_delay, 2.5);
  EXPECT_EQ(c[5].frame, 2u);
  // A point after up is optional but must be complete: "3 up" is accepted above, while "@1 up 5"
  // is refused below.
  EXPECT_TRUE(c[5].has_point);
  EXPECT_FLOAT_EQ(c[5].x, 10.25f);
}

TEST(Script, ExactNumbersReadBackToTheSameBits) {
  // 1.0 / 60.0 has no short decimal form, so printing too few digits would read back as a
  // neighbouring double. The comparison below is exact for that reason.
  for (const double value : {0.0, 1.0 / 60.0, 0.146909912345678, 1e-9, 123456.789}) {
    const auto parsed = parse_script("@0 step " + exact_number(value) + "\n", "session.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed.value()[0].step, value) << exact_number(value);
  }
}

TEST(Script, NamesTheFileAndLineOfWhatItCannotRead) {
  // Some lines fail only because of their stamp or company: step is refused after a time in
  // seconds, and video takes a delay after recorded but not after never. 16385 is one past the
  // largest side accepted above.
  const char* bad[] = {"click login_start", "-1 quit", "1 jump", "1 click", "1 down 5", "1 up now", "1 host",
                       "x quit", "inf quit", "@ quit", "@-1 quit", "@1.5 quit", "1 step 0.1", "@1 step -0.1",
                       "@1 screen 0 960", "@1 screen 540.5 960", "@1 video maybe", "@1 video never 2",
                       "@1 video recorded -1", "@1 video recorded soon", "@1 up 5", "1 type", "1 press",
                       // Beyond an int, and beyond what a float holds.
                       "@1 screen 16385 960", "@1 screen 540 4294967296", "1 down 1e39 5", "1 move 5 -1e39",
                       "@1 up 1e300 5", "@1 step 1e39"};
  for (const char* line : bad) {
    const auto parsed = parse_script(std::string("0 quit\n") + line + "\n", "run.txt");
    ASSERT_FALSE(parsed.ok()) << line;
    EXPECT_EQ(parsed.error(), std::string("script run.txt:2: cannot read '") + line + "'");
  }
  // A file that cannot be opened has no line to blame, so this message carries the path alone.
  EXPECT_EQ(load_script("/nonexistent/run.txt").error(), "script /nonexistent/run.txt: cannot open");
}

}  // namespace
}  // namespace app
