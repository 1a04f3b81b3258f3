# Installs the build into WORK_DIR/prefix and checks the layout, the desktop entry and the AppStream data,
# and that the installed program runs from its own resources.
cmake_minimum_required(VERSION 3.25)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

function(must_succeed what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
endfunction()

must_succeed("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file
    bin/gravefield
    share/gravefield/desktop/graphics/game_sprites1.plist
    share/gravefield/desktop/sounds
    share/gravefield/desktop/music
    share/applications/com.kestrune.GraveField.desktop
    share/metainfo/com.kestrune.GraveField.metainfo.xml
    share/icons/hicolor/256x256/apps/gravefield.png
    share/icons/hicolor/scalable/apps/gravefield.svg
    share/man/man6/gravefield.6.gz
    share/doc/gravefield/copyright
    share/doc/gravefield/changelog.gz)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(GLOB stamps ${prefix}/share/gravefield/.*stamp)
if(stamps)
  message(FATAL_ERROR "the build's stamp file was installed: ${stamps}")
endif()
# The compressed tree ships, under the names the engine looks up in place of the game's .pvr and .wav.
foreach(file desktop/graphics/playscreen1.png desktop/music/music_menu.ogg desktop/sounds/shotgun_shot.wav)
  if(NOT EXISTS ${prefix}/share/gravefield/${file})
    message(FATAL_ERROR "not installed: share/gravefield/${file}")
  endif()
endforeach()
file(GLOB uncompressed ${prefix}/share/gravefield/desktop/graphics/playscreen*.pvr
     ${prefix}/share/gravefield/desktop/music/*.wav)
if(uncompressed)
  message(FATAL_ERROR "uncompressed files installed: ${uncompressed}")
endif()
file(READ ${prefix}/share/icons/hicolor/scalable/apps/gravefield.svg svg LIMIT 400)
if(NOT svg MATCHES "<svg")
  message(FATAL_ERROR "the scalable icon is no SVG")
endif()

find_program(appstreamcli appstreamcli)
if(appstreamcli)
  must_succeed("appstreamcli validate" ${appstreamcli} validate --no-net
               ${prefix}/share/metainfo/com.kestrune.GraveField.metainfo.xml)
endif()
find_program(desktop_file_validate desktop-file-validate)
if(desktop_file_validate)
  must_succeed("desktop-file-validate" ${desktop_file_validate}
               ${prefix}/share/applications/com.kestrune.GraveField.desktop)
endif()

# Runs the installed program headless; `out` gets the dump's missing assets.
function(run_installed name out)
  must_succeed("the installed program (${name})" ${prefix}/bin/gravefield --headless --frames 5
               --data-dir ${WORK_DIR}/data-${name} --dump-state ${WORK_DIR}/${name}.json)
  file(READ ${WORK_DIR}/${name}.json dump)
  string(JSON scene GET "${dump}" scene)
  if(NOT scene STREQUAL "menu")
    message(FATAL_ERROR "the installed program is at scene '${scene}' after its first frames")
  endif()
  string(JSON missing GET "${dump}" missingAssets)
  set(${out} "${missing}" PARENT_SCOPE)
endfunction()

run_installed(complete missing)
if(NOT missing STREQUAL "[]")
  message(FATAL_ERROR "the installed program misses ${missing}")
endif()
# It reads the installed tree, not the build's: a picture taken out of it is missed.
file(REMOVE ${prefix}/share/gravefield/desktop/graphics/loading.pvr)
run_installed(without-loading missing)
if(NOT missing MATCHES "loading.pvr")
  message(FATAL_ERROR "a picture removed from the installed tree is not missed: ${missing}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
