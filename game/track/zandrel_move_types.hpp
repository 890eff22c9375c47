#pragma once

namespace ZandrelSkyvane {

// What a ZandrelPathMove does once it has arrived at its last waypoint.
enum class ZandrelRepeatType { Single = 0, PingPong = 1, SimpleRepeat = 2, None = 3 };

// How a ZandrelPathMove steps towards its waypoint each frame.
enum class ZandrelMoveType { MoveTowards = 0, Lerp = 1 };

}  // namespace ZandrelSkyvane
