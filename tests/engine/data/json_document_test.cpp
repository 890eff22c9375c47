/*
 * Checks that JSON text parses into a document whose members can be looked up, descended into and
 * written back, and that failures come back as error strings held in the result. Each test tests
 * ok() before it reads a value it is unsure of. The last one builds its texts from
 * k_max_json_bytes, so it follows the limit if that changes.
 */
#include "engine/data/json_document.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(JsonDocument, MemberWritesBackCompactInDocumentOrder) {
  const auto doc = JsonDocument::parse(R"( { "save" : { "z" : 1, "b" : [ true, null, "s" ] }, "n" : 2.5 } )");
  ASSERT_TRUE(doc.ok()) << doc.error();
  EXPECT_TRUE(doc->is_object());
  EXPECT_TRUE(doc->has_member("n"));
  EXPECT_FALSE(doc->has_member("N"));
  const auto save = doc->member("save");
  ASSERT_TRUE(save.ok());
  EXPECT_EQ(save->dump(), R"({"z":1,"b":[true,null,"s"]})");
  EXPECT_EQ(doc->member("n")->dump(), "2.5");
  EXPECT_FALSE(doc->member("n")->is_object());
}

TEST(JsonDocument, DescendsThroughKeys) {
  Result<JsonDocument> current = JsonDocument::parse(R"({"a":{"b":{"c":{"coin":3}}}})");
  for (const char* key : {"a", "b", "c"}) {
    ASSERT_TRUE(current.ok()) << current.error();
    current = current->member(key);
  }
  ASSERT_TRUE(current.ok());
  EXPECT_EQ(current->dump(), R"({"coin":3})");
}

TEST(JsonDocument, ErrorsAreValuesThatSayWhat) {
  struct Case {
    std::string_view text;
    const char* member;  // null: the parse itself fails
    const char* error_has;
  };
  // The sv suffix matters in the NUL row: it keeps the bytes after the embedded NUL, where a plain
  // literal would end. The object fills bytes 0 to 6, so the NUL is at byte 7.
  const Case cases[] = {
      {"{\"a\":tru}", nullptr, "column"},
      {"{\"a\":1} x", nullptr, "column"},
      {"", nullptr, "line 1"},
      {"{\"a\":1}\0x"sv, nullptr, "NUL character at byte 7"},
      {"[1,2]", "a", "not an object"},
      {"{\"a\":1}", "b", "no member \"b\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto doc = JsonDocument::parse(c.text);
    if (!c.member) {
      ASSERT_FALSE(doc.ok());
      EXPECT_NE(doc.error().find(c.error_has), std::string::npos) << doc.error();
      continue;
    }
    ASSERT_TRUE(doc.ok());
    const auto m = doc->member(c.member);
    ASSERT_FALSE(m.ok());
    EXPECT_NE(m.error().find(c.error_has), std::string::npos) << m.error();
  }
}

TEST(JsonDocument, ATextPastTheLimitIsRefusedUnparsed) {
  // Two quotes and limit - 2 letters make exactly k_max_json_bytes, so the limit itself is still
  // accepted.
  const std::string at_the_limit = "\"" + std::string(k_max_json_bytes - 2, 'a') + "\"";
  EXPECT_TRUE(JsonDocument::parse(at_the_limit).ok());
  // One byte too long and also malformed, deeply nested JSON: getting the size message shows that
  // the length is checked before parsing starts.
  const std::string nested(k_max_json_bytes + 1, '[');
  EXPECT_EQ(JsonDocument::parse(nested).error(), "larger than the 1 MiB a JSON text may hold");
}

}  // namespace
}  // namespace engine
