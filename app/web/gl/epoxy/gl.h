#pragma once
// The renderer reaches GL through epoxy on a desktop. WebGL 2 is GLES 3.0, whose functions
// emscripten links directly, so in the browser the GLES 3 header stands in for epoxy's.
#include <GLES3/gl3.h>
