# Installation (`cmake --install`) in the usual prefix layout, and the Debian package (`cpack -G DEB`):
# bin/gravefield finds its resources in ../share/gravefield.
include(GNUInstallDirs)

install(TARGETS gravefield RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GF_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gravefield
        PATTERN ".assetgen-stamp" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.kestrune.GraveField.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.kestrune.GraveField.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${GF_ICON_DIR}/gravefield.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${GF_ICON_DIR}/gravefield.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gravefield)
set(CPACK_PACKAGE_VENDOR "Kestrune Games")
set(CPACK_PACKAGE_CONTACT "Kestrune Games <games@kestrune.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade shooter: hold the grave field against waves of zombies")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A 2D arcade shooter with a mouse, the keyboard or a gamepad. A shotgunner stands at\n\
the left of the field and zombies come in waves from the right, walking, thrown,\n\
falling from the sky or rising from the ground. Three stages, ten music tracks to\n\
unlock, grenades, head shots and bonuses; progress is saved at every wave.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The shared libraries the program links, as the Debian tools work them out; a fixed list without them.
find_program(GF_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(GF_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6, libstdc++6, libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsqlite3-0, libssl3, libpugixml1v5")
endif()
include(CPack)
