# Installation layout and the Debian package.
#
#   cmake --install build --prefix P   P/bin/orbwire plus the desktop files
#   cd build && cpack -G DEB           orbwire_<version>_<arch>.deb, with the
#                                      binary in /usr/games as Debian wants

set(ORBWIRE_APP_ID com.tamberly.Orbwire)
# The same maker host as the game's web links (app/ may set it).
if(NOT DEFINED ORBWIRE_MAKER_HOST)
  set(ORBWIRE_MAKER_HOST tamberly.example)
endif()
set(ORBWIRE_MAKER_SITE "https://${ORBWIRE_MAKER_HOST}")
set(ORBWIRE_HOMEPAGE "${ORBWIRE_MAKER_SITE}/eng/pc/orbwire.html")
set(ORBWIRE_ICON_SIZES 32 48 64 128 256)
set(ORBWIRE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where cmake --install puts the game binary, under the prefix")

set(orbwire_data ${PROJECT_SOURCE_DIR}/data)
set(ORBWIRE_DESKTOP_FILE ${orbwire_data}/${ORBWIRE_APP_ID}.desktop)
set(ORBWIRE_METAINFO_FILE ${PROJECT_BINARY_DIR}/data/${ORBWIRE_APP_ID}.metainfo.xml)
set(ORBWIRE_MAN_PAGE ${PROJECT_BINARY_DIR}/data/orbwire.6)
configure_file(${orbwire_data}/${ORBWIRE_APP_ID}.metainfo.xml.in ${ORBWIRE_METAINFO_FILE} @ONLY)
configure_file(${orbwire_data}/orbwire.6.in ${ORBWIRE_MAN_PAGE} @ONLY)

# Without the game there is nothing worth installing.
if(NOT TARGET orbwire)
  return()
endif()

# Installing (and so packaging) takes the build as it is instead of
# rebuilding every target first; make install and make package build first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Man pages go compressed, as Debian ships them; built with the game so
# that installing right after building it finds the file.
set(ORBWIRE_MAN_PAGE_GZ ${PROJECT_BINARY_DIR}/data/man6/orbwire.6.gz)
add_custom_command(
  OUTPUT ${ORBWIRE_MAN_PAGE_GZ}
  COMMAND ${CMAKE_COMMAND} -E copy ${ORBWIRE_MAN_PAGE} ${PROJECT_BINARY_DIR}/data/man6/orbwire.6
  COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/data/man6/orbwire.6
  DEPENDS ${ORBWIRE_MAN_PAGE}
  VERBATIM)
add_custom_target(orbwire_man_page DEPENDS ${ORBWIRE_MAN_PAGE_GZ})
add_dependencies(orbwire orbwire_man_page)

# The binary's folder is read when the install runs, so that the package
# build can put it in games/ while a plain install keeps the usual bin/.
install(CODE "if(NOT DEFINED ORBWIRE_BINDIR)
  set(ORBWIRE_BINDIR \"${ORBWIRE_INSTALL_BINDIR}\")
endif()")
install(TARGETS orbwire RUNTIME DESTINATION "\${ORBWIRE_BINDIR}")

install(FILES ${ORBWIRE_DESKTOP_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORBWIRE_METAINFO_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORBWIRE_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size ${ORBWIRE_ICON_SIZES})
  set(theme_dir icons/hicolor/${size}x${size}/apps)
  install(FILES ${orbwire_data}/${theme_dir}/orbwire.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/${theme_dir})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbwire)
set(CPACK_PACKAGE_VENDOR Tamberly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tamberly <orbwire@${ORBWIRE_MAKER_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "globe puzzle: turn the nodes until the whole network lights up")
set(CPACK_PACKAGE_DESCRIPTION
    "A textured Earth globe carries a network of 12, 42 or 162 nodes at the
vertices of a geodesic sphere. Click the nodes to turn their scrambled
connections until every node is joined to the source and lit. A clock
times each puzzle and the best three times of each level are kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# Debian keeps games in /usr/games (its policy, and on every user's PATH).
set(CPACK_CUSTOM_INSTALL_VARIABLES "ORBWIRE_BINDIR=games")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORBWIRE_HOMEPAGE})
# Depends comes from the libraries the binary really links (dpkg-shlibdeps),
# plus what it loads at run time: Qt's windowing plugins (xcb, wayland) and
# Mesa's drivers, without which EGL has nothing to draw with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libgl1-mesa-dri")

include(CPack)
