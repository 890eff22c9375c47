#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.hpp"

namespace app {

// Recorded: a replay's videos show and count down, and their answers come from the script.
enum class VideoAnswer { Auto, Never, Recorded };

struct Options {
  bool headless = false;
  std::optional<int> frames;  // run until quit when empty
  std::uint32_t seed = 1;
  std::string store;  // empty: the per-user data folder
  std::string log;    // empty: standard error
  std::string host_log;
  std::string events;
  VideoAnswer video = VideoAnswer::Auto;
  double video_delay = 1.0;  // the simulated video's length, with the host screens on
  // What a phone's advert provider would show (banner, interstitial, video) drawn over the game,
  // for trying the host flows; off, the host is the phone build without an advert provider.
  bool host_screens = false;
  std::string script;
  bool bot = false;
  std::optional<int> levels;  // stop after this many finished runs
  std::string results;        // empty: standard output
  std::string report;         // the balance run's CSV, one row per run; needs the bot, which then buys upgrades
  std::string assets;         // empty: the source tree's assets folder
  int width = 540;            // the window's size, in window coordinates
  int height = 960;
  std::string record;         // empty: the session is not recorded
  std::string screenshot;     // headless: the PNG the frame at `at` is written to, then the run ends
  std::optional<double> at;   // seconds of the run's clock; the first frame when empty
  std::string scene;          // a test scene started instead of the entry screen; empty: the game

  friend bool operator==(const Options&, const Options&) = default;
};

// Every problem is one line naming the flag or value; the caller prints it and exits with 2.
engine::Result<Options> parse_options(const std::vector<std::string>& args);
// Each flag and its value alone, without the rules of how a desktop run combines them.
engine::Result<Options> parse_flags(const std::vector<std::string>& args);

}  // namespace app
