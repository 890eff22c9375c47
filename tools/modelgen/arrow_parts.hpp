#pragma once
// Pieces both the full arrows and their swarm-detail stand-ins are built from:
// arrows run along z from k_tail to k_tip.
#include <vector>

#include "engine/resources/model_data.hpp"
#include "mesh_builder.hpp"

namespace modelgen {

inline constexpr float k_tail = -0.5f;
inline constexpr float k_tip = 0.5f;
inline constexpr int k_sides = 6;
inline constexpr Vec3 k_along{0.0f, 0.0f, 1.0f};

engine::ModelData finish(const MeshBuilder& b, const char* name);
// A flat outline in the placement's x/y plane, extruded `thickness` along z; 0
// makes it a bare sheet showing both faces (fanned from its first corner, so
// convex outlines only).
void flat(MeshBuilder& b, const std::vector<Vec2>& outline, float thickness);
// A straight rod along z from `from` to `to`; `turn` as for MeshBuilder::lathe.
void rod(MeshBuilder& b, float from, float to, float radius, Vec4 colour, int sides = k_sides, float turn = 0.0f);
void cone(MeshBuilder& b, float from, float to, float radius, Vec4 colour, int sides = k_sides, float turn = 0.0f);
// A flat shape drawn in (along z, out from the axis), stood out from the axis
// at `roll` degrees round it; `thickness` as for flat.
void fin(MeshBuilder& b, const std::vector<Vec2>& outline, float roll, Vec4 colour, float thickness = 0.012f);
// Feathers at the tail: `colours` go round in turn.
void fletching(MeshBuilder& b, const std::vector<Vec4>& colours, int count = 3, float length = 0.24f,
               float span = 0.09f, float thickness = 0.012f);
// The leaf still on the stick arrow's twig; `thickness` as for flat.
void stick_leaf(MeshBuilder& b, float thickness);
// The elemental arrow's four-sided crystal, already as plain as a swarm can
// afford.
void crystal_head(MeshBuilder& b);

}  // namespace modelgen
