/*
 * Checks the round trip between plain structs and JSON text. A record names its members in
 * fields(), and that one list serves both directions: to_json_text walks it to write,
 * overwrite_from_json walks it to fill an existing object. Reading is all or nothing: members
 * absent from the JSON keep their values, while one value of the wrong type leaves the whole
 * record as it was. Most checks compare the complete text of a Player, so a stray change to any
 * listed field shows up.
 */
#include "engine/data/record.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// These defaults also fill whatever a list entry in the JSON leaves out: {"unlock":true} reads as
// type video, unlocked, need 0.
struct Skin {
  std::string unlock_type = "video";
  bool unlock = false;
  std::int32_t unlock_need = 0;
  void fields(FieldList& f) {
    f.add("unlock_type", unlock_type);
    f.add("unlock", unlock);
    f.add("unlock_need", unlock_need);
  }
};

struct Player {
  bool music = true;
  bool remove = false;
  std::int32_t level = 3;
  std::int32_t coin = 150;
  // 0.1 has no exact binary form, yet the text must say 0.1 and not the longer digits of the value
  // widened to double.
  float speed = 0.1f;
  // The quote inside the name makes the default text depend on escaping.
  std::string name = "a\"b";
  // Aggregate initialisation follows the member order of Skin, so reordering its members breaks
  // these lists.
  std::vector<Skin> skins = {{"video", true, 0}, {"coin", false, 5}};
  std::vector<std::int32_t> seen = {1, -2};
  std::vector<std::string> tags = {"x"};
  // The order of these calls is the order of the members in the written text. The string given
  // here is the JSON key, and it also appears in error messages.
  void fields(FieldList& f) {
    f.add("music", music);
    f.add("remove", remove);
    f.add("level", level);
    f.add("coin", coin);
    f.add("speed", speed);
    f.add("name", name);
    f.add("skins", skins);
    f.add("seen", seen);
    f.add("tags", tags);
  }
};

constexpr const char* k_default_text =
    R"({"music":true,"remove":false,"level":3,"coin":150,"speed":0.1,"name":"a\"b",)"
    R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
    R"({"unlock_type":"coin","unlock":false,"unlock_need":5}],"seen":[1,-2],"tags":["x"]})";

TEST(Record, WritesCompactTextInDeclarationOrder) {
  EXPECT_EQ(to_json_text(Player{}), k_default_text);
  Player empty;
  empty.skins.clear();
  empty.seen.clear();
  empty.tags.clear();
  // A whole float keeps its decimal point in the text: 3.0, not 3.
  empty.speed = 3.0f;
  EXPECT_EQ(to_json_text(empty),
            R"({"music":true,"remove":false,"level":3,"coin":150,"speed":3.0,"name":"a\"b",)"
            R"("skins":[],"seen":[],"tags":[]})");
}

TEST(Record, TextReadsBackToTheSameRecord) {
  Player changed;
  changed.music = false;
  // The smallest int32 is spelled as a subtraction because 2147483648 does not fit in an int
  // before the minus sign is applied.
  changed.level = -2147483647 - 1;
  changed.coin = 2147483647;
  changed.speed = 1.0e-7f;
  // Covers a control character that JSON must escape and a three-byte UTF-8 character that must
  // come back unchanged.
  changed.name = "line\nbreak \xE6\xBC\xA2";
  changed.skins = {{"video", false, 12}};
  const std::string text = to_json_text(changed);
  Player read;
  ASSERT_TRUE(overwrite_from_json(read, text).ok());
  EXPECT_EQ(to_json_text(read), text);
  // Exact equality on purpose: the text has to carry enough digits to restore the very same float.
  EXPECT_EQ(read.speed, changed.speed);
}

TEST(Record, OverwriteSetsNamedFieldsOnly) {
  struct Case {
    const char* name;
    const char* json;
    const char* expected;  // text of the record afterwards
  };
  const Case cases[] = {
      {"missing members keep their fields", R"({"coin":7})",
       R"({"music":true,"remove":false,"level":3,"coin":7,"speed":0.1,"name":"a\"b",)"
       R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
       R"({"unlock_type":"coin","unlock":false,"unlock_need":5}],"seen":[1,-2],"tags":["x"]})"},
      {"unknown members are ignored", R"({"zzz":[1,{}],"remove":true,"Coin":1})",
       R"({"music":true,"remove":true,"level":3,"coin":150,"speed":0.1,"name":"a\"b",)"
       R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
       R"({"unlock_type":"coin","unlock":false,"unlock_need":5}],"seen":[1,-2],"tags":["x"]})"},
      {"a list is replaced whole, entries from defaults", R"({"skins":[{"unlock":true}],"seen":[],"tags":["p","q"]})",
       R"({"music":true,"remove":false,"level":3,"coin":150,"speed":0.1,"name":"a\"b",)"
       R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0}],"seen":[],"tags":["p","q"]})"},
      {"integers fill floats; int32 limits hold", R"({"speed":2,"level":-2147483648,"coin":2147483647})",
       R"({"music":true,"remove":false,"level":-2147483648,"coin":2147483647,"speed":2.0,"name":"a\"b",)"
       R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
       R"({"unlock_type":"coin","unlock":false,"unlock_need":5}],"seen":[1,-2],"tags":["x"]})"},
      {"empty object changes nothing", "{}", k_default_text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Player for each case, so fields the JSON does not name must show their defaults and
    // not leftovers from the case before.
    Player p;
    const Result<> r = overwrite_from_json(p, c.json);
    EXPECT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(to_json_text(p), c.expected);
  }
}

TEST(Record, WrongTypeAnywhereChangesNothing) {
  struct Case {
    const char* json;
    // The path to the offending value: a list index in brackets, then a dot and the nested member,
    // as in skins[1].unlock. A root that is not an object is called "record", and text that does
    // not parse is reported by its line.
    const char* error_names;
  };
  // Each case also sets coin first, which must not stick.
  const Case cases[] = {
      {R"({"coin":9,"music":1})", "music"},
      {R"({"coin":9,"level":1.5})", "level"},
      {R"({"coin":9,"level":2147483648})", "level"},
      {R"({"coin":9,"level":"3"})", "level"},
      {R"({"coin":9,"name":null})", "name"},
      {R"({"coin":9,"speed":1e300})", "speed"},
      {R"({"coin":9,"seen":[1,"2"]})", "seen[1]"},
      {R"({"coin":9,"tags":"x"})", "tags"},
      {R"({"coin":9,"skins":{}})", "skins"},
      {R"({"coin":9,"skins":[{"unlock":true},7]})", "skins[1]"},
      {R"({"coin":9,"skins":[{"unlock":true},{"unlock_need":1,"unlock":"yes"}]})", "skins[1].unlock"},
      {R"([1,2])", "record"},
      {R"({"coin":9,)", "line 1"},
      {"", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Player p;
    const Result<> r = overwrite_from_json(p, c.json);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().find(c.error_names), std::string::npos) << r.error();
    // Coin would read 9 here if values were stored as they were met; the full text also shows that
    // valid list entries before the bad one were not kept.
    EXPECT_EQ(to_json_text(p), k_default_text);
  }
}

// A base class saves whatever record derives from it through a virtual field list.
struct Base {
  virtual ~Base() = default;
  virtual void fields(FieldList& f) = 0;
  // The static type here is Base, yet the virtual call to fields() reaches the members of the
  // derived record.
  std::string save() const { return to_json_text(*this); }
};
struct Derived : Base {
  std::int32_t a = 1;
  void fields(FieldList& f) override { f.add("a", a); }
};

TEST(Record, FieldListMayBeVirtual) {
  Derived d;
  EXPECT_EQ(d.save(), R"({"a":1})");
  Base& b = d;
  // Base is abstract, so no spare Base can be built to read into; the object has to be filled
  // through its own field list.
  ASSERT_TRUE(overwrite_from_json(b, R"({"a":4})").ok());
  EXPECT_EQ(d.a, 4);
}

}  // namespace
}  // namespace engine
