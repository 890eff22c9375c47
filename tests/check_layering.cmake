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
# listens to; the arrows and their pool, which the swarm flies and enemies are stuck with; the
# track; the swarm, which flies the track; beside it the looks; the builders (build), which put
# rules and looks together into objects; the flow, with the host bridges beside it; then the
# screens (ui); and on top the scenes that put it all together (scene).
forbid(game/data "game/(state|run|arrows|track|swarm|look|build|flow|host|ui|scene)/" "the record is plain data and rules")
forbid(game/state "game/(run|arrows|track|swarm|look|build|flow|host|ui|scene)/" "the holder only holds")
forbid(game/run "game/(state|arrows|track|swarm|look|build|flow|host|ui|scene)/" "the run is told what happened, it asks no one")
forbid(game/arrows "game/(run|track|swarm|look|build|flow|host|ui|scene)/" "an arrow knows nothing of who flies or holds it")
forbid(game/track "game/(swarm|look|build|flow|host|ui|scene)/" "the track knows nothing of the swarm, its looks or the flow")
forbid(game/swarm "game/(look|build|flow|host|ui|scene)/" "the swarm reports what happened; its look is given by the builders")
forbid(game/look "game/(state|run|arrows|swarm|build|flow|host|ui|scene)/" "looks are given, they decide nothing")
forbid(game/build "game/(flow|host|ui|scene)/" "the builders make objects; they start nothing")
forbid(game/host "game/(arrows|track|swarm|look|build|flow|ui|scene)/" "the host bridges know nothing above them")
forbid(game/flow "game/(look|build|ui|scene)/" "the flow starts and ends runs; the screens listen to it")
forbid(game/ui "game/(build|scene)/" "the screens are built by the scenes, not the other way")

if(offenders)
  message(FATAL_ERROR "includes across the layers:${offenders}")
endif()
