/*
 * Checks the JSON lines an analytics sink writes to disk by reporting events and reading the file
 * back while the sink is still open. The fixture gives a test its own path in the temporary folder
 * and removes it afterwards, so a test can fill the file before the sink opens it. Expected lines
 * are compared as whole strings, which pins key order, spacing and number format as well as
 * content.
 */
#include "app/analytics_sink.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace app {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> read_lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsSinkTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove(path_); }

  // The process id keeps test processes running side by side apart, and the test name keeps the
  // tests of one process apart.
  const fs::path path_ = fs::temp_directory_path() /
                         ("skyvane_events_" + std::to_string(::getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl");
};

TEST_F(AnalyticsSinkTest, WritesOneLinePerEventAndKeepsEarlierRuns) {
  // The temporary stream closes at the end of this statement, so the line is on disk before the
  // sink opens the file.
  std::ofstream(path_) << "earlier\n";
  auto opened = AnalyticsSink::open(path_.string());
  ASSERT_TRUE(opened.ok()) << opened.error();
  AnalyticsSink& sink = *opened.value();

  struct Case {
    std::function<void()> report;
    const char* line;
  };
  // The cases share one sink and run in order. The two-entry map is given with 升级箭矢 first but
  // expected with b first: keys come out in byte order, 0x62 before 0xE5.
  const Case cases[] = {
      {[&] { sink.start("0123456789ABCDEF0123456789ABCDEF", "mmy"); }, R"({"kind":"start","channel":"mmy"})"},
      {[&] { sink.set_profile(sink.device_id(), 0); }, R"({"kind":"profile","id":"desktop","type":0})"},
      {[&] { sink.mission_begin("1"); }, R"({"kind":"mission_begin","id":"1"})"},
      {[&] { sink.mission_completed("1"); }, R"({"kind":"mission_completed","id":"1"})"},
      {[&] { sink.mission_failed("2", "enemy"); }, R"({"kind":"mission_failed","id":"2","cause":"enemy"})"},
      {[&] { sink.custom_event("Map_4", {{"进入", "1"}}); }, R"({"kind":"custom","id":"Map_4","map":{"进入":"1"}})"},
      {[&] { sink.custom_event("观看激励视频", {{"升级箭矢", "1"}, {"b", "2"}}); },
       R"({"kind":"custom","id":"观看激励视频","map":{"b":"2","升级箭矢":"1"}})"},
      {[&] { sink.custom_event("empty", {}); }, R"({"kind":"custom","id":"empty","map":{}})"},
      {[&] { sink.purchase_request("1700000000", "skin_3", 1.0, "CNY", 1.0, "AD"); },
       R"({"kind":"purchase_request","order_id":"1700000000","item_id":"skin_3","money":1.0,)"
       R"("currency_type":"CNY","virtual_currency":1.0,"payment_type":"AD"})"},
      {[&] { sink.purchase_success("1700000000"); }, R"({"kind":"purchase_success","order_id":"1700000000"})"},
  };
  std::vector<std::string> expected{"earlier"};
  // The whole file is compared after each report, so a late, doubled or lost line fails at the
  // case that caused it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    c.report();
    expected.emplace_back(c.line);
    EXPECT_EQ(read_lines(path_), expected) << "flushed at once";
  }
  // The key passed to start repeats these 16 characters twice, so even half of it in the file
  // would be found.
  for (const std::string& line : read_lines(path_))
    EXPECT_EQ(line.find("0123456789ABCDEF"), std::string::npos) << "the application key stays out";
}

TEST_F(AnalyticsSinkTest, UnicodeKeysAreRawUtf8AndBrokenTextIsReplaced) {
  auto opened = AnalyticsSink::open(path_.string());
  ASSERT_TRUE(opened.ok());
  opened.value()->custom_event("关卡5", {{"奖励倍数", "1.2"}});
  // The length is given so that the string is exactly b, a, d and 0xFF. That last byte cannot
  // occur in UTF-8 and is expected back as U+FFFD, the bytes EF BF BD.
  opened.value()->mission_begin(std::string("bad\xff", 4));
  const auto lines = read_lines(path_);
  ASSERT_EQ(lines.size(), 2u);
  // The literal is split before the 5 because a hex escape takes in all hex digits that follow it:
  // \xA1 and 5 would be read as one number.
  EXPECT_EQ(lines[0], "{\"kind\":\"custom\",\"id\":\"\xE5\x85\xB3\xE5\x8D\xA1" "5\",\"map\":{"
                      "\"\xE5\xA5\x96\xE5\x8A\xB1\xE5\x80\x8D\xE6\x95\xB0\":\"1.2\"}}");
  EXPECT_EQ(lines[1], "{\"kind\":\"mission_begin\",\"id\":\"bad\xEF\xBF\xBD\"}");
}

TEST_F(AnalyticsSinkTest, RefusesAPathItCannotOpen) {
  const auto bad = AnalyticsSink::open((path_ / "no" / "such").string());
  ASSERT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("analytics"), std::string::npos) << bad.error();
}

}  // namespace
}  // namespace app
