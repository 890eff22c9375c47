/*
 * Checks how the player's record is loaded, repaired and saved as JSON text under one key of the
 * store. Tests put a text into the store, start a Holder, which loads the record as it wakes, and
 * then compare both the values in memory and the stored text. A text that can't be used as it
 * stands is copied under the key plus ".corrupt" before the record is replaced. The store and the
 * list of logged errors last for the whole test, so loops over cases reset what the next case
 * depends on.
 */
#include "game/data/player_data.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/data/skin_data.hpp"
#include "game/state/holder.hpp"
#include "tests/game/flow/game_test_world.hpp"

namespace ZandrelSkyvane {
namespace {

using namespace std::string_view_literals;

// Written out in full and not taken from key(), so that a change of the key is noticed: records
// stored under the old text would no longer be found.
constexpr const char* k_key = "ZandrelSkyvaneZandrelSkyvane.PlayerData";
// Compared as text, so the order of the members and the absence of spaces are part of what the
// tests expect.
constexpr const char* k_two_skins_first_time =
    R"({"music_state":true,"sound_state":true,"vibrate_state":true,"default_model_level":0,"realy_level":0,)"
    R"("arrow_increase":1,"coin_increase":1,"coin":150,"choice_arrow":0,"remove":false,)"
    R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},{"unlock_type":"video","unlock":false,"unlock_need":2}]})";

// Has to agree with the skins in the JSON texts around it: the first open, the second locked with
// a need of 2.
const std::vector<skinMessage> k_two_skins = {{"video", true, 0}, {"video", false, 2}};
// Put into partial records so that their skin list already fits the table. Without it the load
// would repair the list, report an error and write the record back.
constexpr const char* k_two_skins_json =
    R"("skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},{"unlock_type":"video","unlock":false,"unlock_need":2}])";

class PlayerDataTest : public GameTestWorld {
 protected:
  // The holder loads the record as it wakes; `before_load` plays the values the record held
  // before its first load.
  PlayerData& start_holder(std::vector<skinMessage> table = k_two_skins,
                           std::function<void(PlayerData&)> before_load = nullptr) {
    // The skin table and the values from before_load are set inside the builder, because they must
    // be in place before the holder wakes and loads. The pointer carries the holder out of the
    // callback. A further call adds another Holder over the same store, which is how tests play
    // the next start of the game.
    Holder* made = nullptr;
    world_.instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& object = w.create_object("Holder");
      auto& skins = object.add_component<SkinData>();
      skins.skins = table;
      made = &object.add_component<Holder>();
      made->skindata = skins;
      if (before_load) before_load(made->player_data);
      return object;
    });
    return made->player_data;
  }
  // A failed ASSERT leaves only this helper; the calling test goes on.
  void put(const std::string& text) { ASSERT_TRUE(store_->set(k_key, text)); }
};

TEST_F(PlayerDataTest, KeyIsThePrefixFollowedByTheFullTypeName) {
  EXPECT_EQ(PlayerData{}.key(), k_key);
}

TEST_F(PlayerDataTest, FirstStartStoresTheFirstTimeRecordAtOnce) {
  // A key that was never stored and one holding an empty text must both count as a first start.
  // The marker is the text stored() returns for an absent key.
  for (const char* stored_before : {"<missing>", ""}) {
    SCOPED_TRACE(stored_before);
    if (std::string(stored_before) != "<missing>") put(stored_before);
    // Values unlike the first-time ones, to show that a first start overwrites whatever the record
    // held.
    PlayerData& data = start_holder(k_two_skins, [](PlayerData& d) {
      d.coin = 7;
      d.sound_state = false;
      d.remove = true;
    });
    // No save() is called here, so starting the holder must have written the record itself.
    EXPECT_EQ(stored(k_key), k_two_skins_first_time);
    EXPECT_EQ(data.coin, 150);
    EXPECT_TRUE(data.sound_state);
    EXPECT_FALSE(data.remove);
    EXPECT_EQ(data.skins, k_two_skins);
    EXPECT_TRUE(errors_.empty());
    ASSERT_TRUE(store_->remove(k_key));
  }
}

// Three sources meet in one record: coin and realy_level come from the stored text, remove and
// arrow_increase keep what was set before the load, and coin_increase, set by neither, stays at
// its initial 1.
TEST_F(PlayerDataTest, StoredRecordMissingMembersKeepsTheirPreLoadValues) {
  put(std::string(R"({"coin":42,"realy_level":7,)") + k_two_skins_json + "}");
  PlayerData& data = start_holder(k_two_skins, [](PlayerData& d) {
    d.remove = true;
    d.arrow_increase = 9;
  });
  EXPECT_EQ(data.coin, 42);
  EXPECT_EQ(data.realy_level, 7);
  EXPECT_TRUE(data.remove);
  EXPECT_EQ(data.arrow_increase, 9);
  EXPECT_EQ(data.coin_increase, 1);
}

TEST_F(PlayerDataTest, LoadingDoesNotWriteBack) {
  // The text lacks most members on purpose. A write-back would store the whole record, and the
  // comparison would show the difference.
  const std::string text = std::string(R"({"coin":42,"remove":true,)") + k_two_skins_json + "}";
  put(text);
  start_holder();
  EXPECT_EQ(stored(k_key), text);
}

// The shop, the pool and the equipped skin go by the game's skins; once fitted and saved, the
// record loads without a word at the next start.
TEST_F(PlayerDataTest, AStoredSkinListTakesTheGamesLengthAndKeepsWhatItSaysOfTheSkinsItHas) {
  const std::string corrupt_key = std::string(k_key) + ".corrupt";
  const std::vector<skinMessage> table = {{"video", true, 0}, {"video", false, 2}, {"video", false, 4}};
  // Here skins and choice are what the record must hold after the load, and fields is the
  // bracketed list of repaired members looked for in the error line.
  struct Case {
    const char* name;
    std::string stored;
    std::vector<skinMessage> skins;
    std::int32_t choice;
    const char* fields;
  };
  // In the shorter case the second skin keeps its stored need of 3, although the table says 2, and
  // the third is taken from the table. In the longer case four entries are cut to three, so valid
  // choices are 0 to 2 and the stored 3 falls back to 0. The third entry stays unlocked as stored,
  // though the table has it locked.
  const Case cases[] = {
      {"shorter: the skins it lacks come locked, as on a first start",
       R"({"choice_arrow":1,"skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
       R"({"unlock_type":"video","unlock":true,"unlock_need":3}]})",
       {{"video", true, 0}, {"video", true, 3}, {"video", false, 4}}, 1, "(skins)"},
      {"longer: entries beyond the game's skins go, and so does a choice among them",
       R"({"choice_arrow":3,"skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
       R"({"unlock_type":"video","unlock":false,"unlock_need":2},{"unlock_type":"","unlock":true,"unlock_need":4},)"
       R"({"unlock_type":"video","unlock":true,"unlock_need":9}]})",
       {{"video", true, 0}, {"video", false, 2}, {"", true, 4}}, 0, "(skins, choice_arrow)"},
      {"none", R"({"choice_arrow":0,"skins":[]})", table, 0, "(skins)"},
      {"no member", R"({"choice_arrow":0})", table, 0, "(skins)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors_.clear();
    put(c.stored);
    // A copy left by the previous case would push this one to a numbered key, and the check of the
    // plain ".corrupt" key would then read the wrong text.
    ASSERT_TRUE(store_->remove(corrupt_key));
    PlayerData& data = start_holder(table);
    EXPECT_EQ(data.skins, c.skins);
    EXPECT_EQ(data.choice_arrow, c.choice);
    EXPECT_EQ(stored(corrupt_key), c.stored);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.fields), std::string::npos) << errors_[0];

    // The second start reads what the first one repaired. It must find nothing more to mend: the
    // same skins, no error and an unchanged text.
    errors_.clear();
    const std::string fitted = stored(k_key);
    EXPECT_EQ(start_holder(table).skins, c.skins);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_EQ(stored(k_key), fitted);
  }
}

TEST_F(PlayerDataTest, SaveWritesTheWholeRecord) {
  PlayerData& data = start_holder();
  data.coin = 1234;
  data.skins[1].unlock = true;
  data.save();
  std::string expected = k_two_skins_first_time;
  // The lengths are those of the replaced texts, 10 and 14 characters. The opening quote keeps the
  // search from matching inside coin_increase, and the first locked skin found is the second one,
  // since the first is already unlocked.
  expected.replace(expected.find("\"coin\":150"), 10, "\"coin\":1234");
  expected.replace(expected.find("\"unlock\":false"), 14, "\"unlock\":true");
  EXPECT_EQ(stored(k_key), expected);
}

TEST_F(PlayerDataTest, CleanRestoresTheFirstTimeValuesAndTheTable) {
  PlayerData& data = start_holder();
  data.coin = 5;
  data.skins[1].unlock = true;
  data.save();
  // The changed values were saved just before, so the first-time text found afterwards shows that
  // clean() also stores its result without a separate save().
  data.clean();
  EXPECT_EQ(data.skins, k_two_skins);
  EXPECT_EQ(stored(k_key), k_two_skins_first_time);
}

TEST_F(PlayerDataTest, UnreadableStoredRecordIsKeptAsideAndPlayStartsAfresh) {
  const std::string corrupt_key = std::string(k_key) + ".corrupt";
  // Views and not C strings, because the last case holds a NUL: its length must count the bytes
  // behind it. Cut at the NUL, the text would be a valid record with 12 coins and the case would
  // prove nothing.
  const std::string_view cases[] = {
      "{\"coin\":12",                        // cut off
      "[1,2,3]",                             // not an object
      R"({"coin":"lots"})",                  // a member of the wrong type
      R"({"skins":[{"unlock":1}]})",         // nested member of the wrong type
      "{\"coin\":12}\0{\"coin\":7}"sv,       // a NUL after a whole record
  };
  for (const std::string_view text : cases) {
    SCOPED_TRACE(text);
    errors_.clear();
    put(std::string(text));
    ASSERT_TRUE(store_->remove(corrupt_key));
    PlayerData& data = start_holder();
    // The copy must match byte for byte, including what follows a NUL, while the main key already
    // holds a fresh record.
    EXPECT_EQ(stored(corrupt_key), text);
    EXPECT_EQ(stored(k_key), k_two_skins_first_time);
    EXPECT_EQ(data.coin, 150);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(corrupt_key), std::string::npos) << errors_[0];
  }
}

TEST_F(PlayerDataTest, StoredValuesOutOfRangeStartAfreshAloneAndTheOriginalIsKeptAside) {
  const std::string corrupt_key = std::string(k_key) + ".corrupt";
  // Progress that must survive: 77 coins, 4 levels won, the second upgrade levels.
  const auto record = [](const std::string& level, const std::string& realy, const std::string& coin,
                         const std::string& upgrades, const std::string& choice) {
    // Numbers arrive as text, so a case can place any value in the record. The members stand in
    // the order in which the record is saved, which lets the same helper build both the stored and
    // the expected text.
    return R"({"music_state":true,"sound_state":true,"vibrate_state":true,"default_model_level":)" + level +
           R"(,"realy_level":)" + realy + R"(,)" + upgrades + R"(,"coin":)" + coin + R"(,"choice_arrow":)" + choice +
           R"(,"remove":false,"skins":[{"unlock_type":"video","unlock":true,"unlock_need":0},)"
           R"({"unlock_type":"video","unlock":false,"unlock_need":2}]})";
  };
  const std::string upgrades = R"("arrow_increase":2,"coin_increase":3)";
  const std::string kept = record("4", "4", "77", upgrades, "1");
  // A null fields marks a record that needs no repair, for which no copy and no error may appear.
  struct Case {
    std::string stored;
    std::string loaded;
    const char* fields;
  };
  // Each case changes just the members out of range. A realy_level of 50 is already too high and
  // becomes 0, while default_model_level keeps its 4. With two skins the choices are 0 and 1, so 2
  // becomes 0. Upgrade levels start at 1, and the smallest 32-bit number shows that a value which
  // still fits the type is judged by its range. Two bad members in one record share a single error
  // line.
  const Case cases[] = {
      {record("4", "-1", "77", upgrades, "1"), record("4", "0", "77", upgrades, "1"), "(realy_level)"},
      {record("4", "1000000", "77", upgrades, "1"), record("4", "0", "77", upgrades, "1"), "(realy_level)"},
      {record("4", "50", "77", upgrades, "1"), record("4", "0", "77", upgrades, "1"), "(realy_level)"},
      {record("-3", "4", "77", upgrades, "1"), record("0", "4", "77", upgrades, "1"), "(default_model_level)"},
      {record("4", "4", "-1", upgrades, "1"), record("4", "4", "150", upgrades, "1"), "(coin)"},
      {record("4", "4", "77", R"("arrow_increase":0,"coin_increase":-2147483648)", "1"),
       record("4", "4", "77", R"("arrow_increase":1,"coin_increase":1)", "1"), "(arrow_increase, coin_increase)"},
      {record("4", "4", "77", upgrades, "2"), record("4", "4", "77", upgrades, "0"), "(choice_arrow)"},
      {record("4", "1000000", "-5", upgrades, "1"), record("4", "0", "150", upgrades, "1"), "(realy_level, coin)"},
      {kept, kept, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    errors_.clear();
    put(c.stored);
    ASSERT_TRUE(store_->remove(corrupt_key));
    start_holder();
    // The repaired record is stored during the load, so the next start finds it in range.
    EXPECT_EQ(stored(k_key), c.loaded);
    if (!c.fields) {
      EXPECT_EQ(stored(corrupt_key), "<missing>");
      EXPECT_TRUE(errors_.empty());
      continue;
    }
    EXPECT_EQ(stored(corrupt_key), c.stored);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(c.fields), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(corrupt_key), std::string::npos) << errors_[0];
  }
}

// Follows a record whose rescue fails: play goes on with first-time values in memory, but the only
// copy of the old text must not be overwritten, not even by an explicit save().
TEST_F(PlayerDataTest, AnUnreadableRecordThatCannotBeKeptAsideIsLeftAsItIsUntilTheNextStart) {
  const std::string corrupt_key = std::string(k_key) + ".corrupt";
  const std::string text = "{\"coin\":12";
  put(text);
  // A second connection to the same file makes every write of a kept-aside copy fail.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((folder_.path / "prefs.db").c_str(), &db), SQLITE_OK);
  // The trigger refuses only keys containing ".corrupt", numbered ones included. Writes to the
  // main key would still succeed, so its unchanged text below shows that the record itself holds
  // back.
  const char* refuse_copies =
      "CREATE TRIGGER refuse_copies BEFORE INSERT ON prefs WHEN NEW.key LIKE '%.corrupt%' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
  ASSERT_EQ(sqlite3_exec(db, refuse_copies, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);

  PlayerData& data = start_holder();
  EXPECT_EQ(data.coin, 150);
  EXPECT_EQ(errors_.size(), 1u);
  data.coin = 900;
  data.save();
  EXPECT_EQ(stored(k_key), text);
  EXPECT_EQ(stored(corrupt_key), "<missing>");

  // With the trigger gone the next start can make the copy, and only then is the main key replaced
  // by a first-time record.
  ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse_copies", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  start_holder();
  EXPECT_EQ(stored(corrupt_key), text);
  EXPECT_EQ(stored(k_key), k_two_skins_first_time);
}

// A kept copy is never replaced: with ".corrupt" taken, the next one goes to the same key with
// "-1" added.
TEST_F(PlayerDataTest, ASecondCorruptRecordDoesNotOverwriteTheFirstOneKept) {
  const std::string corrupt_key = std::string(k_key) + ".corrupt";
  ASSERT_TRUE(store_->set(corrupt_key, "first"));
  put("second");
  start_holder();
  EXPECT_EQ(stored(corrupt_key), "first");
  EXPECT_EQ(stored(corrupt_key + "-1"), "second");
}

TEST_F(PlayerDataTest, LoadFromJsonOverwritesAndSaves) {
  PlayerData& data = start_holder();
  // Drops what the start logged, so the empty list at the end speaks for this call alone. Loading
  // without a key writes no debug line, unlike loading by key.
  debug_.clear();
  // A member the record doesn't know is passed over and does not stop coin from being taken.
  data.load_from_json(R"({"coin":500,"unknown":1})");
  EXPECT_EQ(data.coin, 500);
  EXPECT_NE(stored(k_key).find("\"coin\":500"), std::string::npos);
  EXPECT_TRUE(debug_.empty());
}

TEST_F(PlayerDataTest, LoadFromJsonByKeysLogsTheMemberAndStoresIt) {
  struct Case {
    const char* name;
    std::function<void(PlayerData&)> load;
    std::string log_line;
    std::int32_t coin;
  };
  const std::string document = R"({"save":{"player":{"coin":77,"remove":true}},"other":1})";
  // A key list is followed from the outside in: "save", then "player". The log line names the last
  // key and shows just the part found there, so "other" does not appear in it.
  const Case cases[] = {
      {"one key", [&](PlayerData& d) { d.load_from_json(R"({"player":{"coin":66}})", std::string("player")); },
       R"(player==={"coin":66})", 66},
      {"key list", [&](PlayerData& d) { d.load_from_json(document, std::vector<std::string>{"save", "player"}); },
       R"(player==={"coin":77,"remove":true})", 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from a first-time record with 150 coins, so the coins checked below
    // must come from its own load.
    ASSERT_TRUE(store_->remove(k_key));
    PlayerData& data = start_holder();
    debug_.clear();
    c.load(data);
    EXPECT_EQ(debug_, std::vector<std::string>{c.log_line});
    EXPECT_EQ(data.coin, c.coin);
    EXPECT_NE(stored(k_key).find("\"coin\":" + std::to_string(c.coin)), std::string::npos);
  }
}

TEST_F(PlayerDataTest, LoadFromJsonThatCannotBeReadChangesAndStoresNothing) {
  PlayerData& data = start_holder();
  const std::string before = stored(k_key);
  // In order: text cut off, a value of the wrong type, a key that isn't there, a key looked up in
  // an array, and an empty key list. Each must report exactly one error.
  const std::function<void()> loads[] = {
      [&] { data.load_from_json("{\"coin\":"); },
      [&] { data.load_from_json(R"({"coin":"many"})"); },
      [&] { data.load_from_json(R"({"a":{"coin":3}})", std::string("b")); },
      [&] { data.load_from_json(R"({"a":[1]})", std::vector<std::string>{"a", "coin"}); },
      [&] { data.load_from_json(R"({"a":1})", std::vector<std::string>{}); },
  };
  for (const auto& load : loads) {
    errors_.clear();
    load();
    EXPECT_EQ(errors_.size(), 1u);
  }
  // Checked once after all five loads: a coin value taken or a record stored by one of them would
  // still show here.
  EXPECT_EQ(data.coin, 150);
  EXPECT_EQ(stored(k_key), before);
}

}  // namespace
}  // namespace ZandrelSkyvane
