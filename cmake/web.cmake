# The browser build (the web preset, Debian's emscripten). Only the header-only libraries the
# engine, the renderer and the game use come from the system, through a folder of links to
# them: the rest of /usr/include is the desktop's C library and must stay out of sight.
set(SYSTEM_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${SYSTEM_HEADERS})
foreach(name glm nlohmann stb tiny_gltf.h)
  if(NOT EXISTS /usr/include/${name})
    message(FATAL_ERROR "/usr/include/${name} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${name} ${SYSTEM_HEADERS}/${name} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${SYSTEM_HEADERS})
add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

# The toolchain's C++ library lacks float to_chars and from_chars (app/web/float_charconv.hpp);
# its coroutines are the experimental ones, which clang 14 warns about.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/app/web/float_charconv.hpp -Wno-deprecated-experimental-coroutine)
