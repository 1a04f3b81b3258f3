# Installation (`cmake --install`) in the usual prefix layout, and the Debian package (`cpack -G DEB`):
# bin/gravefield finds its resources in ../share/gravefield.
include(GNUInstallDirs)

install(TARGETS gravefield RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GF_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gravefield
        PATTERN ".*-stamp" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.kestrune.GraveField.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.kestrune.GraveField.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GF_ICON_DIR}/gravefield.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${GF_ICON_DIR}/gravefield.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the release notes go compressed, without a time stamp (the same bytes every build).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^gravefield \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for version ${PROJECT_VERSION} on top")
endif()
find_program(GF_GZIP gzip REQUIRED)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
foreach(pair "gravefield.6;gravefield.6.gz" "changelog;changelog.gz")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${packaging_out}/${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
                     COMMAND ${GF_GZIP} -9n -c ${CMAKE_CURRENT_LIST_DIR}/${source} > ${packaging_out}/${compressed}
                     DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${source} VERBATIM)
  list(APPEND packaging_files ${packaging_out}/${compressed})
endforeach()
add_custom_target(packaging-docs ALL DEPENDS ${packaging_files})
install(FILES ${packaging_out}/gravefield.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_out}/changelog.gz ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gravefield)
set(CPACK_PACKAGE_VENDOR "Kestrune Games")
set(CPACK_PACKAGE_CONTACT "Kestrune Games <games@kestrune.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade shooter: hold the grave field against waves of zombies")
# dpkg shows these lines as they are: at most 80 columns each.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A 2D arcade shooter, played with a mouse, the keyboard or a gamepad.\n\
A shotgunner stands at the left of the field and zombies come in waves from\n\
the right, walking, thrown, falling from the sky or rising from the ground.\n\
Three stages, ten music tracks to unlock, grenades, head shots and bonuses;\n\
progress is saved at every wave.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian keeps games' programs in /usr/games; from there ../share/gravefield is the same resource tree.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
set(CPACK_GF_STRIP ${CMAKE_STRIP})
# The shared libraries the program links, as the Debian tools work them out; a fixed list without them.
find_program(GF_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(GF_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsqlite3-0, libssl3, libpugixml1v5")
endif()
include(CPack)
