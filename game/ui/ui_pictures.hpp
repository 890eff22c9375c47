#pragma once
// Names of the pictures in assets/images that more than one screen shows (sources in
// assets/ui-src). Those marked "tint" are white, coloured by their image's colour.
namespace ZandrelSkyvane::ui_pictures {

inline constexpr const char* k_button = "button";  // tint, 9-slice
inline constexpr const char* k_pill = "pill";      // tint, 9-slice: counters, hints, badges
inline constexpr const char* k_button_round = "button_round";  // tint
inline constexpr const char* k_coin = "coin";

}  // namespace ZandrelSkyvane::ui_pictures
