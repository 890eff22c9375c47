#pragma once
// Moved: one result type serves the whole engine.
#include "engine/core/result.hpp"
