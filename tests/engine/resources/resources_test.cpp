/*
 * Runs Resources against a throwaway folder on disk: a test writes image, sound or model files
 * under it, asks for them by name without folder or extension, and compares the decoded result or
 * the error text. Templates are the exception, being functions registered in memory under a path.
 * Asking twice for one name must give the same object, which is how the caching is seen. The last
 * tests cover failures, where the error has to name the file or refuse the name itself.
 */
#include "engine/resources/resources.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/resources/gltf_fixture.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, world and Resources. Paths passed to the writers are relative to
// root_, not to the assets folder, so a test can also put files beside assets, out of reach of a
// proper name.
class ResourcesTest : public ::testing::Test {
 protected:
  // The process id and test name in the folder name keep tests that run at the same time in
  // separate processes from sharing files. The assets folder is created after resources_ is
  // constructed, and files are added later still, so a lookup has to read the disk when it is
  // made.
  ResourcesTest()
      : root_(fs::temp_directory_path() / ("skyvane_resources_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        resources_(world_, (root_ / "assets").string()) {
    fs::create_directories(root_ / "assets");
  }
  // The body runs before the members are destroyed, so the files go while resources_ still exists.
  ~ResourcesTest() override { fs::remove_all(root_); }

  fs::path write(const fs::path& relative, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete by the time the path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  fs::path write_png(const fs::path& relative, int width, int height, const std::vector<std::uint8_t>& rgba) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    // Four channels and a row stride of width * 4 bytes, so rgba must hold width * height * 4
    // bytes. stb returns 0 on failure. EXPECT is used because ASSERT cannot appear in a function
    // that returns a value.
    EXPECT_NE(stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4), 0);
    return path;
  }

  // Order matters here: members are initialised as declared, and resources_ is built from both
  // root_ and world_.
  fs::path root_;
  World world_;
  Resources resources_;
};

// 16-bit mono, 4 samples at 22050 Hz.
std::vector<std::uint8_t> tiny_wav() {
  return {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
          0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 8, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
}

TEST_F(ResourcesTest, InstantiatesARegisteredTemplateByPath) {
  // The function makes its root object with no parent. That the result ends up under holder
  // therefore shows that instantiate attaches it.
  resources_.register_template("Skyvane/Prefabs/map/map_7", [](World& w) -> GameObject& {
    GameObject& root = w.create_object("map_7");
    w.create_object("Podiums", &root.transform());
    return root;
  });
  GameObject& holder = world_.create_object("holder");

  EXPECT_TRUE(resources_.has_template("Skyvane/Prefabs/map/map_7"));
  EXPECT_FALSE(resources_.has_template("Skyvane/Prefabs/map/map_8"));
  auto map = resources_.instantiate("Skyvane/Prefabs/map/map_7", &holder.transform());
  ASSERT_TRUE(map) << map.error();
  EXPECT_EQ(map->name(), "map_7");
  EXPECT_EQ(map->transform().parent(), &holder.transform());
  EXPECT_NE(map->find("Podiums"), nullptr);
}

TEST_F(ResourcesTest, AMissingTemplateIsAnErrorNamingThePathAndCreatesNothing) {
  world_.create_object("existing");
  // With no parent given, a half-made object would turn up among the scene's roots, so an
  // unchanged count shows nothing was left behind.
  const std::size_t before = world_.active_scene().roots().size();
  auto map = resources_.instantiate("Skyvane/Prefabs/map/map_99");
  ASSERT_FALSE(map);
  EXPECT_NE(map.error().find("\"Skyvane/Prefabs/map/map_99\""), std::string::npos) << map.error();
  EXPECT_EQ(world_.active_scene().roots().size(), before);
}

TEST_F(ResourcesTest, DecodesAPngByANameWithSlashesAndCachesIt) {
  // Six pixels of four bytes, in two rows of three. The varied alphas matter: the third pixel
  // keeps its blue of 255 at alpha 0, so the comparison would fail if decoding multiplied colour
  // by alpha.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,
                                          1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  write_png("assets/images/Skyvane/Image/Arrow/3.png", 3, 2, rgba);

  auto sprite = resources_.sprite("Skyvane/Image/Arrow/3");
  ASSERT_TRUE(sprite) << sprite.error();
  EXPECT_EQ(sprite.value()->name, "Skyvane/Image/Arrow/3");
  EXPECT_EQ(sprite.value()->width, 3);
  EXPECT_EQ(sprite.value()->height, 2);
  EXPECT_EQ(sprite.value()->pixels, rgba);
  EXPECT_EQ(resources_.sprite("Skyvane/Image/Arrow/3").value(), sprite.value()) << "decoded once, then shared";
}

TEST_F(ResourcesTest, DecodesAWavByName) {
  write("assets/sounds/obtainCoin.wav", tiny_wav());
  auto clip = resources_.sound("obtainCoin");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip.value()->name(), "obtainCoin");
  EXPECT_EQ(clip.value()->sample_rate(), 22050);
  EXPECT_EQ(clip.value()->samples(), (std::vector<std::int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(resources_.sound("obtainCoin").value(), clip.value());
}

TEST_F(ResourcesTest, AnOggVorbisFileOfTheNameIsReadInPlaceOfAWav) {
  const fs::path shipped = fs::path(SKYVANE_ASSETS_DIR) / "sounds" / "music.ogg";
  fs::create_directories(root_ / "assets/sounds");
  fs::copy_file(shipped, root_ / "assets/sounds/music.ogg");
  // Both files answer to the name "music", and both are mono at 22050 Hz, so the length tells them
  // apart: four samples last under a millisecond, far from ten seconds.
  write("assets/sounds/music.wav", tiny_wav());
  auto clip = resources_.sound("music");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip.value()->channels(), 1);
  EXPECT_EQ(clip.value()->sample_rate(), 22050);
  EXPECT_GT(clip.value()->duration_seconds(), 10.0);
}

TEST_F(ResourcesTest, DecodesAModelByNameAndCachesIt) {
  write("assets/models/enemy/tri.gltf", testing::TriangleGltf().bytes());
  auto model = resources_.model("enemy/tri");
  ASSERT_TRUE(model) << model.error();
  // The mesh takes the name it was asked for by, not the "tri" written inside the file. The
  // fixture embeds its buffer in the text, so one file is enough.
  EXPECT_EQ(model.value()->mesh.name, "enemy/tri");
  EXPECT_EQ(model.value()->mesh.indices.size(), 3u);
  EXPECT_NE(model.value()->find_point("Socket"), nullptr);
  EXPECT_EQ(resources_.model("enemy/tri").value(), model.value());
}

TEST_F(ResourcesTest, MissingOrUndecodableFilesAreErrorsNamingTheFile) {
  write("assets/images/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  write("assets/models/broken.gltf", {'{', '"'});
  std::vector<std::uint8_t> cut = tiny_wav();
  // Drops the last 16-bit sample and leaves the header as it was, so the header promises more data
  // than the file has.
  cut.resize(cut.size() - 2);
  write("assets/sounds/cut.wav", cut);
  write("assets/sounds/noise.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0});

  struct Case {
    const char* what;
    std::string error;
    std::string file;
  };
  // The errors are collected while this table is built, so the broken files must be written before
  // it. A sound with no file at all is reported under its .wav path, while a bad .ogg is reported
  // as the .ogg and not as an absent .wav.
  const std::vector<Case> cases = {
      {"missing png", resources_.sprite("Skyvane/Image/Arrow/12").error(), "images/Skyvane/Image/Arrow/12.png"},
      {"garbage png", resources_.sprite("broken").error(), "images/broken.png"},
      {"missing wav", resources_.sound("nope").error(), "sounds/nope.wav"},
      {"truncated wav", resources_.sound("cut").error(), "sounds/cut.wav"},
      {"garbage ogg", resources_.sound("noise").error(), "sounds/noise.ogg"},
      {"missing model", resources_.model("nope").error(), "models/nope.gltf"},
      {"garbage model", resources_.model("broken").error(), "models/broken.gltf"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.error.find(c.file), std::string::npos) << c.what << ": " << c.error;
  }
}

TEST_F(ResourcesTest, RejectsNamesThatCouldLeaveTheAssetsFolder) {
  // A real file just outside the assets folder: a name reaching it must not load it.
  write_png("images/secret.png", 1, 1, {1, 2, 3, 4});
  write_png("secret.png", 1, 1, {1, 2, 3, 4});
  write("secret.wav", tiny_wav());
  write("secret.gltf", testing::TriangleGltf().bytes());
  // An absolute path without extension, since the loaders add their own.
  const std::string outside = (root_ / "secret").string();
  // The climbing names would resolve to the files above: from assets/images, "../../secret" is
  // secret.png in root_. The explicit length 3 keeps the NUL inside the last name, which a plain
  // literal would cut to "a".
  for (const std::string& name : {std::string("../../images/secret"), std::string("../../secret"), std::string("a/../../../secret"),
                                  outside, std::string(""), std::string("./x"), std::string("a//b"),
                                  std::string("a/"), std::string("..\\secret"), std::string("a\0b", 3)}) {
    // Checking for the refusal text, and not just for an error, tells a rejected name from one
    // that was looked up and had no file.
    for (const std::string& error : {resources_.sprite(name).error(), resources_.sound(name).error(),
                                     resources_.model(name).error()})
      EXPECT_NE(error.find("not a plain relative path"), std::string::npos) << name << ": " << error;
  }
}

}  // namespace
}  // namespace engine
