// modelgen OUT_DIR: writes every model of the game as OUT_DIR/<name>.gltf, read back through
// the engine's own loader before it is kept.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "engine/resources/model_decoder.hpp"
#include "gltf_writer.hpp"

namespace {

namespace fs = std::filesystem;

// Builds the model, turns it into text and decodes that text from memory before the output file is
// opened, so a model that fails either check leaves an earlier file of the same name as it was.
bool write_model(const modelgen::ModelEntry& entry, const fs::path& folder) {
  const engine::ModelData model = entry.build();
  const std::string text = modelgen::gltf_text(model);
  const fs::path path = folder / (entry.name + ".gltf");
  const auto back = engine::decode_model(entry.name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                         path.string());
  if (!back) {
    std::fprintf(stderr, "modelgen: %s\n", back.error().c_str());
    return false;
  }
  // Compares index and point counts alone; vertex values are not looked at.
  if (back->mesh.indices.size() != model.mesh.indices.size() || back->points.size() != model.points.size()) {
    std::fprintf(stderr, "modelgen: %s: reads back different from what was written\n", path.string().c_str());
    return false;
  }
  // Binary mode keeps newlines untranslated, so the file holds the same bytes that were just
  // decoded.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Flushing here brings out errors still hidden by buffering, and also catches a failed open,
  // since the stream stays in its failed state.
  if (!out.flush()) {
    std::fprintf(stderr, "modelgen: %s: cannot write\n", path.string().c_str());
    return false;
  }
  std::printf("%s: %zu triangles\n", entry.name.c_str(), model.mesh.indices.size() / 3);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: modelgen OUT_DIR\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  // A folder that already exists is no error, so repeated runs work.
  fs::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "modelgen: %s: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<modelgen::ModelEntry> all = modelgen::arrow_models();
  for (auto more : {modelgen::arrow_swarm_models(), modelgen::arrow_far_models(), modelgen::enemy_models(),
                     modelgen::track_models(), modelgen::scenery_models()})
    all.insert(all.end(), more.begin(), more.end());
  bool ok = true;
  // The call stands left of && so that it runs even after a failure; swapped round, the first
  // failure would skip all later models.
  for (const modelgen::ModelEntry& entry : all) ok = write_model(entry, folder) && ok;
  return ok ? 0 : 1;
}
