# Makes the Debian package of BUILD_DIR in WORK_DIR and checks what it holds and declares.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

function(must_succeed what out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${stdout}\n${err}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

must_succeed("cpack" ignored ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB deb ${WORK_DIR}/gravefield_*.deb)
list(LENGTH deb count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages: ${deb}")
endif()

# The program in /usr/games, whose ../share/gravefield is the resource tree; the files Debian asks of every
# package beside it.
must_succeed("dpkg-deb --contents" contents ${DPKG_DEB} --contents ${deb})
foreach(file
    usr/games/gravefield
    usr/share/gravefield/desktop/graphics/game_sprites1.plist
    usr/share/applications/com.kestrune.GraveField.desktop
    usr/share/metainfo/com.kestrune.GraveField.metainfo.xml
    usr/share/icons/hicolor/256x256/apps/gravefield.png
    usr/share/icons/hicolor/scalable/apps/gravefield.svg
    usr/share/man/man6/gravefield.6.gz
    usr/share/doc/gravefield/copyright
    usr/share/doc/gravefield/changelog.gz)
  string(FIND "${contents}" " ./${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "not in the package: /${file}")
  endif()
endforeach()
if(contents MATCHES " \\./usr/bin/")
  message(FATAL_ERROR "the package still has /usr/bin")
endif()

foreach(field_value "Section;games" "Priority;optional" "Package;gravefield")
  list(GET field_value 0 field)
  list(GET field_value 1 expected)
  must_succeed("dpkg-deb --field ${field}" value ${DPKG_DEB} --field ${deb} ${field})
  string(STRIP "${value}" value)
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${field}: '${value}', not '${expected}'")
  endif()
endforeach()
must_succeed("dpkg-deb --field Depends" depends ${DPKG_DEB} --field ${deb} Depends)
foreach(library libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libssl3 libpugixml1v5)
  if(NOT depends MATCHES "(^|, )${library}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()

find_program(lintian lintian)
if(lintian)
  must_succeed("lintian" ignored ${lintian} --fail-on error,warning ${deb})
endif()
file(REMOVE_RECURSE ${WORK_DIR})
