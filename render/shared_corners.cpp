#include "render/shared_corners.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace render {
namespace {

// Bit-exact keys: corners merge only where the source gave them the very same values.
template <std::size_t N>
struct Key {
  std::array<float, N> v;
  bool operator<(const Key& o) const { return std::memcmp(v.data(), o.v.data(), sizeof v) < 0; }
};

Key<5> corner_key(const engine::Vertex& v, bool keep_uv) {
  return {{v.position.x, v.position.y, v.position.z, keep_uv ? v.uv.x : 0.0f, keep_uv ? v.uv.y : 0.0f}};
}
Key<7> face_key(const engine::Vertex& v) {
  return {{v.normal.x, v.normal.y, v.normal.z, v.color.x, v.color.y, v.color.z, v.color.w}};
}

template <typename K>
std::uint32_t id_of(std::map<K, std::uint32_t>& ids, const K& key) {
  return ids.try_emplace(key, static_cast<std::uint32_t>(ids.size())).first->second;
}

struct Triangle {
  std::array<std::uint32_t, 3> corner;  // corner ids
  std::uint32_t face;
  std::uint32_t source_last;  // the source vertex that gives the face its colour and normal
};

// Triangles of one face that can all end on one corner, and the corners they have in common.
struct Need {
  std::uint32_t face;
  std::uint32_t source_last;
  std::vector<std::uint32_t> triangles;
  std::vector<std::uint32_t> candidates;
};

// Iterator forms throughout: the browser build's C++ library has no range algorithms.
template <typename C>
bool contains(const C& items, std::uint32_t x) {
  return std::find(items.begin(), items.end(), x) != items.end();
}

bool has_corner(const Triangle& t, std::uint32_t c) { return contains(t.corner, c); }

// Splits each face's triangles into groups that share a corner, each group around the corner
// most of the face's still ungrouped triangles touch.
std::vector<Need> needs_of(const std::vector<Triangle>& triangles, std::uint32_t faces) {
  std::vector<std::vector<std::uint32_t>> by_face(faces);
  for (std::uint32_t t = 0; t < triangles.size(); ++t) by_face[triangles[t].face].push_back(t);
  std::vector<Need> needs;
  std::vector<bool> grouped(triangles.size(), false);
  for (std::uint32_t f = 0; f < faces; ++f) {
    std::map<std::uint32_t, std::vector<std::uint32_t>> touching;  // corner -> this face's triangles
    for (const std::uint32_t t : by_face[f])
      for (const std::uint32_t c : triangles[t].corner) touching[c].push_back(t);
    const auto open_at = [&](std::uint32_t c) {
      const auto& ts = touching[c];
      return std::count_if(ts.begin(), ts.end(), [&](std::uint32_t t) { return !grouped[t]; });
    };
    for (const std::uint32_t first : by_face[f]) {
      if (grouped[first]) continue;
      const auto& corner = triangles[first].corner;
      const std::uint32_t best = *std::max_element(corner.begin(), corner.end(),
          [&](std::uint32_t a, std::uint32_t b) { return open_at(a) < open_at(b); });
      Need need{f, triangles[first].source_last, {}, {}};
      for (const std::uint32_t t : touching[best]) {
        if (grouped[t]) continue;
        grouped[t] = true;
        need.triangles.push_back(t);
      }
      for (const std::uint32_t c : corner) {
        const bool common =
            std::all_of(need.triangles.begin(), need.triangles.end(),
                        [&](std::uint32_t t) { return has_corner(triangles[t], c); });
        if (common && !contains(need.candidates, c)) need.candidates.push_back(c);
      }
      needs.push_back(std::move(need));
    }
  }
  return needs;
}

// Gives as many needs as it can a corner of their own: first whatever corner is free, then
// short chains of moves (augmenting paths) for the ones left over.
std::vector<std::optional<std::uint32_t>> match_corners(const std::vector<Need>& needs, std::uint32_t corners) {
  constexpr int k_longest_chain = 16;
  std::vector<std::optional<std::uint32_t>> owner(corners);
  std::vector<bool> placed(needs.size(), false);
  for (std::uint32_t n = 0; n < needs.size(); ++n) {
    for (const std::uint32_t c : needs[n].candidates) {
      if (owner[c]) continue;
      owner[c] = n;
      placed[n] = true;
      break;
    }
  }
  std::vector<bool> seen;
  const std::function<bool(std::uint32_t, int)> place = [&](std::uint32_t n, int depth) {
    if (depth > k_longest_chain) return false;
    for (const std::uint32_t c : needs[n].candidates) {
      if (seen[c]) continue;
      seen[c] = true;
      if (!owner[c] || place(*owner[c], depth + 1)) {
        owner[c] = n;
        return true;
      }
    }
    return false;
  };
  for (std::uint32_t n = 0; n < needs.size(); ++n) {
    if (placed[n]) continue;
    seen.assign(corners, false);
    place(n, 0);
  }
  return owner;
}

}  // namespace

engine::MeshData with_shared_corners(const engine::MeshData& mesh, bool keep_uv) {
  std::map<Key<5>, std::uint32_t> corner_ids;
  std::map<Key<7>, std::uint32_t> face_ids;
  std::vector<std::uint32_t> corner_source;  // a source vertex at each corner
  std::vector<Triangle> triangles;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Triangle t{};
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t source = mesh.indices[i + k];
      t.corner[k] = id_of(corner_ids, corner_key(mesh.vertices[source], keep_uv));
      if (t.corner[k] == corner_source.size()) corner_source.push_back(source);
    }
    t.source_last = mesh.indices[i + 2];
    t.face = id_of(face_ids, face_key(mesh.vertices[t.source_last]));
    triangles.push_back(t);
  }
  const std::vector<Need> needs = needs_of(triangles, static_cast<std::uint32_t>(face_ids.size()));
  const auto corners = static_cast<std::uint32_t>(corner_source.size());
  const std::vector<std::optional<std::uint32_t>> owner = match_corners(needs, corners);

  std::vector<std::optional<std::uint32_t>> owned(needs.size());
  for (std::uint32_t c = 0; c < corners; ++c)
    if (owner[c]) owned[*owner[c]] = c;

  engine::MeshData out{mesh.name, {}, {}};
  const auto add_vertex = [&](std::uint32_t corner, const Need* need) {
    engine::Vertex v = mesh.vertices[corner_source[corner]];
    if (need) {
      v.normal = mesh.vertices[need->source_last].normal;
      v.color = mesh.vertices[need->source_last].color;
    }
    out.vertices.push_back(v);
    return static_cast<std::uint32_t>(out.vertices.size() - 1);
  };
  // One vertex at every corner, carrying the face of the need that owns it; vertex c is corner c.
  for (std::uint32_t c = 0; c < corners; ++c) add_vertex(c, owner[c] ? &needs[*owner[c]] : nullptr);
  std::vector<std::uint32_t> ending(triangles.size());
  std::vector<std::uint32_t> ending_vertex(triangles.size());
  for (std::uint32_t n = 0; n < needs.size(); ++n) {
    // A need left without a corner of its own ends on a copy of one of its corners.
    const std::uint32_t corner = owned[n].value_or(needs[n].candidates.front());
    const std::uint32_t vertex = owned[n] ? corner : add_vertex(corner, &needs[n]);
    for (const std::uint32_t t : needs[n].triangles) {
      ending[t] = corner;
      ending_vertex[t] = vertex;
    }
  }
  out.indices.reserve(mesh.indices.size());
  for (std::uint32_t t = 0; t < triangles.size(); ++t) {
    const Triangle& tri = triangles[t];
    const auto at = std::find(tri.corner.begin(), tri.corner.end(), ending[t]);
    const auto last = static_cast<std::size_t>(at - tri.corner.begin());
    // Turning the corners round keeps the winding.
    out.indices.push_back(tri.corner[(last + 1) % 3]);
    out.indices.push_back(tri.corner[(last + 2) % 3]);
    out.indices.push_back(ending_vertex[t]);
  }
  return out;
}

}  // namespace render
