#pragma once
// A cheaper mesh of the same look, drawn instead of a mesh wherever that mesh's bounding sphere
// shows a radius of fewer than `below_px` pixels: a far figure or arrow costs the GPU's front
// end a few triangles instead of hundreds. A stand-in may have a stand-in of its own, for
// farther still; each is chosen by the first mesh's sphere.
#include <cstddef>
#include <vector>

#include "engine/view/asset_id.hpp"

namespace engine {

struct FarStandIn {
  MeshId mesh;
  float below_px = 0.0f;
};

// Every renderer of a mesh shares its stand-in, so the table is one slot a mesh.
class FarStandIns {
 public:
  void set(MeshId mesh, FarStandIn far) {
    if (!mesh) return;
    if (mesh.slot > entries_.size()) entries_.resize(mesh.slot);
    entries_[mesh.slot - 1] = {mesh, far};
  }
  // No mesh where `mesh` has none, or the entry belonged to a mesh released since.
  FarStandIn find(MeshId mesh) const {
    if (mesh.slot == 0 || mesh.slot > entries_.size()) return {};
    const Entry& e = entries_[mesh.slot - 1];
    return e.owner == mesh ? e.far : FarStandIn{};
  }

 private:
  struct Entry {
    MeshId owner;
    FarStandIn far;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
