# The renderer and the platform layer draw what the engine hands them and know nothing of the
# game: an include of game/ or app/ under DIRS fails the suite.
# cmake "-DDIRS=<dir>;<dir>" -P check_render_includes.cmake
set(offenders "")
foreach(dir ${DIRS})
  file(GLOB_RECURSE files ${dir}/*.hpp ${dir}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](game|app)/")
    foreach(line ${lines})
      list(APPEND offenders "${file}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "the renderer includes the game:\n${report}")
endif()
