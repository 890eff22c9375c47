/*
 * Keeps object templates by path and loads sprites, sounds and models by name. The three asset
 * getters share load, which looks in that type's cache, checks the name, reads the file, decodes
 * it and stores the outcome. Callers get shared pointers to const data, so repeated requests share
 * one decoded object. Templates are separate: they are registered from code and built through the
 * world.
 */
#include "engine/resources/resources.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

#include "engine/core/read_text_file.hpp"
#include "engine/resources/model_decoder.hpp"
#include "engine/resources/sprite_decoder.hpp"
#include "engine/resources/vorbis_decoder.hpp"
#include "engine/resources/wav_decoder.hpp"

namespace engine {
namespace {

constexpr const char* k_images_folder = "images";
constexpr const char* k_sounds_folder = "sounds";
constexpr const char* k_models_folder = "models";
constexpr const char* k_image_extension = ".png";
constexpr const char* k_sound_extension = ".wav";
constexpr const char* k_long_sound_extension = ".ogg";
constexpr const char* k_model_extension = ".gltf";

// Plain relative segments only: no "..", ".", empty segment, root, backslash or NUL.
bool is_safe_name(std::string_view name) {
  if (name.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = name.find('/', start);
    // When no slash is left, end is npos and substr takes the rest of the name.
    const std::string_view segment = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (segment.find('\\') != std::string_view::npos || segment.find('\0') != std::string_view::npos) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// A view, not a copy: it is valid only while the string lives and stays unchanged.
std::span<const std::uint8_t> as_bytes(const std::string& file) {
  return {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
}

// A refused name returns before anything is stored, so bad names do not fill the cache. A failed
// read or decode is stored, so a file that appears later under that name is not picked up by this
// object.
template <class T, class Decode>
Result<std::shared_ptr<const T>> load(std::map<std::string, Result<std::shared_ptr<const T>>, std::less<>>& cache,
                                      const std::string& assets, const char* folder, const char* extension,
                                      const char* kind, std::string_view name, Decode decode) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  if (!is_safe_name(name))
    return Error{std::string(kind) + " name \"" + std::string(name) + "\" is not a plain relative path"};
  const std::filesystem::path path =
      std::filesystem::path(assets) / folder / (std::string(name) + extension);
  // A placeholder that each branch below replaces.
  Result<std::shared_ptr<const T>> result = Error{};
  // bytes stays in scope through the else branches, which keeps the view given to decode valid.
  if (auto bytes = read_text_file(path); !bytes) {
    result = Error{bytes.error()};
  } else if (auto decoded = decode(std::string(name), as_bytes(*bytes), path.string()); !decoded) {
    result = Error{decoded.error()};
  } else {
    result = std::shared_ptr<const T>(std::make_shared<T>(std::move(decoded.value())));
  }
  // The key is an owned copy of the name, since the view may point at text that is gone after the
  // call.
  return cache.emplace(std::string(name), std::move(result)).first->second;
}

}  // namespace

Resources::Resources(World& world, std::string assets_folder)
    : world_(world), assets_folder_(std::move(assets_folder)) {}

// Replacing a builder affects later instantiate calls only, and objects already built stay as they
// are.
void Resources::register_template(std::string path, Template build) {
  templates_.insert_or_assign(std::move(path), std::move(build));
}

bool Resources::has_template(std::string_view path) const { return templates_.find(path) != templates_.end(); }

Result<GameObject&> Resources::instantiate(std::string_view path, Transform* parent) {
  const auto it = templates_.find(path);
  if (it == templates_.end()) return Error{"no template at resource path \"" + std::string(path) + "\""};
  // A copy: the builder may register templates itself, replacing this one mid-build.
  const Template build = it->second;
  return world_.instantiate(build, parent);
}

Result<std::shared_ptr<const Sprite>> Resources::sprite(std::string_view name) {
  return load(sprites_, assets_folder_, k_images_folder, k_image_extension, "sprite", name, decode_sprite);
}

Result<std::shared_ptr<const AudioClip>> Resources::sound(std::string_view name) {
  // Checked here as well as in load, so a cached sound costs no file lookup. Both formats share
  // one cache under the bare name, so the format is settled by the first request.
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  // A sound is a WAV file unless an Ogg Vorbis file of its name is there (the long ones).
  std::error_code error;
  // The name is checked before it is used to touch the disk. An unsafe one falls through to the
  // WAV call, where load refuses it with an error. A failed lookup counts as no Ogg file, without
  // throwing.
  const bool vorbis = is_safe_name(name) &&
                      std::filesystem::exists(std::filesystem::path(assets_folder_) / k_sounds_folder /
                                                  (std::string(name) + k_long_sound_extension),
                                              error);
  if (vorbis) return load(sounds_, assets_folder_, k_sounds_folder, k_long_sound_extension, "sound", name, decode_vorbis);
  return load(sounds_, assets_folder_, k_sounds_folder, k_sound_extension, "sound", name, decode_wav);
}

Result<std::shared_ptr<const ModelData>> Resources::model(std::string_view name) {
  return load(models_, assets_folder_, k_models_folder, k_model_extension, "model", name, decode_model);
}

}  // namespace engine
