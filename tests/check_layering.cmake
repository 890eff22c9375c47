# Which layer may include which. Every #include line under ROOT that breaks a rule below is
# listed and fails the run.
# cmake -DROOT=<source tree> -P check_layering.cmake
set(sdl_or_gl "(SDL2?/|SDL[_A-Za-z]*\\.h|GL/|GLES[0-9]*/|EGL/|KHR/|epoxy/)")

set(offenders "")
function(forbid dir pattern why)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.hpp ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${pattern}")
    file(RELATIVE_PATH name ${ROOT} ${file})
    foreach(line ${lines})
      string(APPEND offenders "\n  ${name}: ${line}   (${why})")
    endforeach()
  endforeach()
  set(offenders "${offenders}" PARENT_SCOPE)
endfunction()

forbid(engine "(game|app|render|platform)/" "the engine knows nothing above it")
forbid(engine "${sdl_or_gl}" "the engine is free of SDL and OpenGL")
forbid(game "(app|render|platform)/" "the game rules know nothing of the app or the renderer")
forbid(game "${sdl_or_gl}" "the game rules are free of SDL and OpenGL")
forbid(render "(game|app)/" "the renderer draws what the engine hands it")
forbid(platform "(game|app)/" "the window layer knows nothing of the game")
# Inside the game, from the bottom: the record (data), the state a world keeps across scenes
# around it (state: the holder) and the run model (run), which everything above reports to or
# listens to; then swarm and track; then look, flow and the host bridges (host beside flow, below
# it); then the screens (ui); and on top the scenes that put it all together (scene).
forbid(game/data "game/(state|run|swarm|track|look|flow|ui|host|scene)/" "the record is plain data and rules")
forbid(game/state "game/(run|swarm|track|look|flow|ui|host|scene)/" "the holder only holds")
forbid(game/run "game/(state|swarm|track|look|flow|ui|host|scene)/" "the run is told what happened, it asks no one")
forbid(game/swarm "game/(ui|host|scene)/" "the swarm reports what happened, the screens listen")
forbid(game/track "game/(flow|ui|host|scene)/" "the track knows nothing of the flow or the screens")
forbid(game/host "game/(swarm|track|look|flow|ui|scene)/" "the host bridges know nothing above them")
forbid(game/look "game/(flow|ui|host|scene)/" "looks are given, they decide nothing")
forbid(game/flow "game/(ui|scene)/" "the flow starts and ends runs; the screens listen to it")
forbid(game/ui "game/scene/" "the screens are built by the scenes, not the other way")

if(offenders)
  message(FATAL_ERROR "includes across the layers:${offenders}")
endif()
