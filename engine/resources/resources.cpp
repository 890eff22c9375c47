/*
 * Builds objects from registered templates and loads sprites, sounds and models from disk. The
 * three asset getters differ only in cache, folder, extension and decoder, and share one load
 * template. That looks in the cache, checks the name, reads the file, decodes it and stores the
 * outcome, so later calls for that name do not touch the disk. Templates take a separate path:
 * they are looked up by resource path and handed to the World.
 */
#include "engine/resources/resources.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/resources/model_decoder.hpp"
#include "engine/resources/sprite_decoder.hpp"
#include "engine/resources/wav_decoder.hpp"

namespace engine {
namespace {

// Folder, name and extension are joined in load: with assets folder "assets", sprite "ui/ok" is
// read from assets/images/ui/ok.png.
constexpr const char* k_images_folder = "images";
constexpr const char* k_sounds_folder = "sounds";
constexpr const char* k_models_folder = "models";
constexpr const char* k_image_extension = ".png";
constexpr const char* k_sound_extension = ".wav";
// The extension is fixed, so a .glb file is not found by name here even though the decoder accepts
// its bytes.
constexpr const char* k_model_extension = ".gltf";
// Far above any picture, clip or model of the game; stops a stray huge file from eating memory.
constexpr std::uintmax_t k_max_file_bytes = 64u << 20;

// Plain relative segments only: no "..", ".", empty segment, root, backslash or NUL.
bool is_safe_name(std::string_view name) {
  // Each pass checks one segment between slashes. For "a//b" the second pass starts at 2, finds a
  // slash right there and rejects the empty segment; a leading slash fails the same way on the
  // first pass.
  if (name.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = name.find('/', start);
    const std::string_view segment = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (segment.find('\\') != std::string_view::npos || segment.find('\0') != std::string_view::npos) return false;
    if (end == std::string_view::npos) return true;
    // After a trailing slash this equals the name's length, where substr is still allowed and
    // gives an empty segment, so "a/" is rejected too.
    start = end + 1;
  }
}

Result<std::vector<std::uint8_t>> read_file(const std::filesystem::path& path) {
  std::error_code ec;
  // Asked before opening, so an oversized file is refused before memory is set aside for it.
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Error{path.string() + ": cannot open (" + ec.message() + ")"};
  if (size > k_max_file_bytes) return Error{path.string() + ": file too large"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{path.string() + ": cannot open"};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that shrank since its size was taken gives fewer bytes and must not be decoded as if
  // whole.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return Error{path.string() + ": read failed"};
  return bytes;
}

// The name serves as cache key, as part of the path and as the decoder's name argument. Decode
// takes name, bytes and path and returns a Result holding a T.
template <class T, class Decode>
Result<std::shared_ptr<const T>> load(std::map<std::string, Result<std::shared_ptr<const T>>, std::less<>>& cache,
                                      const std::string& assets, const char* folder, const char* extension,
                                      const char* kind, std::string_view name, Decode decode) {
  // A hit may be a stored error: a file that failed once keeps failing for this Resources, even if
  // it appears on disk later.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // Refused names return before the emplace below, so they take no room in the cache.
  if (!is_safe_name(name))
    return Error{std::string(kind) + " name \"" + std::string(name) + "\" is not a plain relative path"};
  const std::filesystem::path path =
      std::filesystem::path(assets) / folder / (std::string(name) + extension);
  // Only a starting value; each of the three branches below replaces it.
  Result<std::shared_ptr<const T>> result = Error{};
  if (auto bytes = read_file(path); !bytes) {
    result = Error{bytes.error()};
  } else if (auto decoded = decode(std::string(name), bytes.value(), path.string()); !decoded) {
    result = Error{decoded.error()};
  } else {
    // Cache and callers share one object, which is why it is const: a change by one holder would
    // show up for the others.
    result = std::shared_ptr<const T>(std::make_shared<T>(std::move(decoded.value())));
  }
  return cache.emplace(std::string(name), std::move(result)).first->second;
}

}  // namespace

// The world is held by reference, so it must outlive this object.
Resources::Resources(World& world, std::string assets_folder)
    : world_(world), assets_folder_(std::move(assets_folder)) {}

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
  return load(sounds_, assets_folder_, k_sounds_folder, k_sound_extension, "sound", name, decode_wav);
}

Result<std::shared_ptr<const ModelData>> Resources::model(std::string_view name) {
  return load(models_, assets_folder_, k_models_folder, k_model_extension, "model", name, decode_model);
}

}  // namespace engine
