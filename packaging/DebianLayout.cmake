# Run by CPack between staging the install and building the package, for the Debian package only: the
# program moves from /usr/bin to /usr/games, as the distribution's games do, and loses the compiler's
# notes as its own programs do (other package kinds keep bin/).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${usr}/bin/gravefield)
  message(FATAL_ERROR "no ${usr}/bin/gravefield to move to games/")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/gravefield ${usr}/games/gravefield)
file(GLOB left ${usr}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
if(CPACK_GF_STRIP)
  execute_process(COMMAND ${CPACK_GF_STRIP} --remove-section=.comment --remove-section=.note
                          ${usr}/games/gravefield COMMAND_ERROR_IS_FATAL ANY)
endif()
