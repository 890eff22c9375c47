#pragma once
// What a map must hold beyond what the loader reads: the things the game relies on but a
// single field cannot show (a road without jumps, things on the track far enough apart for one
// contact each, pairs that stay together, the podium ladder). levelcheck runs these after the
// loader's own checks; the game itself plays a map that breaks them, only less well.
#include <filesystem>
#include <string>
#include <vector>

namespace ZandrelSkyvane {

struct MapFile;

// One line per fault, "<file>: <field>: <why>", in the order of the file; empty when all hold.
std::vector<std::string> map_invariant_faults(const MapFile& map, const std::string& file_name);

// The loader's error if it refuses the file, else every invariant fault.
std::vector<std::string> check_map_file(const std::filesystem::path& file);

}  // namespace ZandrelSkyvane
