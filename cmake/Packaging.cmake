# Installation layout and the Debian package.
#
#   cmake --install build --prefix P   P/bin/orbwire plus the desktop files
#   cd build && cpack -G DEB           orbwire_<version>_<arch>.deb, with the
#                                      binary in /usr/games as Debian wants

set(ORBWIRE_APP_ID com.tamberly.Orbwire)
# The software centre's id: lower case, as AppStream wants; its launchable is
# the desktop entry above.
set(ORBWIRE_COMPONENT_ID com.tamberly.orbwire)
# The same maker host as the game's web links (app/ may set it).
if(NOT DEFINED ORBWIRE_MAKER_HOST)
  set(ORBWIRE_MAKER_HOST tamberly.example)
endif()
set(ORBWIRE_MAKER_SITE "https://${ORBWIRE_MAKER_HOST}")
set(ORBWIRE_HOMEPAGE "${ORBWIRE_MAKER_SITE}/eng/pc/orbwire.html")
set(ORBWIRE_MAINTAINER "Tamberly <orbwire@${ORBWIRE_MAKER_HOST}>")
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
set(ORBWIRE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where cmake --install puts the game binary, under the prefix")

set(orbwire_data ${PROJECT_SOURCE_DIR}/data)
set(ORBWIRE_DESKTOP_IN ${orbwire_data}/${ORBWIRE_APP_ID}.desktop.in)
set(ORBWIRE_METAINFO_FILE ${PROJECT_BINARY_DIR}/data/${ORBWIRE_COMPONENT_ID}.metainfo.xml)
set(ORBWIRE_MAN_PAGE ${PROJECT_BINARY_DIR}/data/orbwire.6)
configure_file(${orbwire_data}/${ORBWIRE_COMPONENT_ID}.metainfo.xml.in ${ORBWIRE_METAINFO_FILE} @ONLY)
configure_file(${orbwire_data}/orbwire.6.in ${ORBWIRE_MAN_PAGE} @ONLY)
configure_file(${orbwire_data}/copyright.in ${PROJECT_BINARY_DIR}/data/copyright @ONLY)
configure_file(${orbwire_data}/changelog.in ${PROJECT_BINARY_DIR}/data/changelog @ONLY)
# The entry as a plain install gives it, for the checks of the data files.
set(ORBWIRE_EXEC orbwire)
configure_file(${ORBWIRE_DESKTOP_IN} ${PROJECT_BINARY_DIR}/data/${ORBWIRE_APP_ID}.desktop @ONLY)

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

# Man page and changelog go compressed, as Debian ships them (-n: no name
# or time stamp inside); built with the game so that installing right after
# building it finds them.
function(orbwire_gzip plain packed)
  get_filename_component(packed_dir ${packed} DIRECTORY)
  get_filename_component(packed_name ${packed} NAME_WLE)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E copy ${plain} ${packed_dir}/${packed_name}
    COMMAND gzip -9nf ${packed_dir}/${packed_name}
    DEPENDS ${plain}
    VERBATIM)
endfunction()
set(ORBWIRE_MAN_PAGE_GZ ${PROJECT_BINARY_DIR}/data/man6/orbwire.6.gz)
set(ORBWIRE_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/data/doc/changelog.gz)
orbwire_gzip(${ORBWIRE_MAN_PAGE} ${ORBWIRE_MAN_PAGE_GZ})
orbwire_gzip(${PROJECT_BINARY_DIR}/data/changelog ${ORBWIRE_CHANGELOG_GZ})
add_custom_target(orbwire_packed_docs DEPENDS ${ORBWIRE_MAN_PAGE_GZ} ${ORBWIRE_CHANGELOG_GZ})
add_dependencies(orbwire orbwire_packed_docs)

# The binary's folder is read when the install runs, so that the package
# build can put it in games/ while a plain install keeps the usual bin/.
install(CODE "if(NOT DEFINED ORBWIRE_BINDIR)
  set(ORBWIRE_BINDIR \"${ORBWIRE_INSTALL_BINDIR}\")
endif()")
install(TARGETS orbwire RUNTIME DESTINATION "\${ORBWIRE_BINDIR}")
# The package strips as Debian's dh_strip does: symbols, and the compiler's
# .comment and .note sections.
install(CODE "if(ORBWIRE_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${ORBWIRE_BINDIR}/orbwire\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")

# Exec names the game by its full path unless it goes to bin/, which is on
# PATH: /usr/games is not on root's.
set(desktop_staged ${PROJECT_BINARY_DIR}/data/install/${ORBWIRE_APP_ID}.desktop)
install(CODE "if(\"\${ORBWIRE_BINDIR}\" STREQUAL bin)
  set(ORBWIRE_EXEC orbwire)
elseif(IS_ABSOLUTE \"\${ORBWIRE_BINDIR}\")
  set(ORBWIRE_EXEC \"\${ORBWIRE_BINDIR}/orbwire\")
else()
  set(ORBWIRE_EXEC \"\${CMAKE_INSTALL_PREFIX}/\${ORBWIRE_BINDIR}/orbwire\")
endif()
configure_file(\"${ORBWIRE_DESKTOP_IN}\" \"${desktop_staged}\" @ONLY)
file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
     TYPE FILE FILES \"${desktop_staged}\")")
install(FILES ${ORBWIRE_METAINFO_FILE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ORBWIRE_MAN_PAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/data/copyright ${ORBWIRE_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orbwire)
# The theme's icons: the renderings the build made, and their drawing.
foreach(size ${ORBWIRE_ICON_SIZES})
  orbwire_icon_png(${size} png)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ORBWIRE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbwire)
set(CPACK_PACKAGE_VENDOR Tamberly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ORBWIRE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "globe puzzle: turn the nodes until the whole network lights up")
set(CPACK_PACKAGE_DESCRIPTION
    "A textured Earth globe carries a network of 12, 42 or 162 nodes at the
vertices of a geodesic sphere. Click the nodes to turn their scrambled
connections until every node is joined to the source and lit. A clock
times each puzzle and the best three times of each level are kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# Debian keeps games in /usr/games (its policy; on users' PATH, not root's).
set(CPACK_CUSTOM_INSTALL_VARIABLES "ORBWIRE_BINDIR=games" "ORBWIRE_STRIP=ON")
# Reproducible: every time stamp in the package is SOURCE_DATE_EPOCH, taken
# from the last commit when the caller does not give it, as Debian's
# reproducible builds do. Read when cpack runs, so a new commit counts
# without configuring again.
set(ORBWIRE_CPACK_CONFIG ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${ORBWIRE_CPACK_CONFIG} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR epoch STREQUAL "")
    # Not a git checkout: the release day.
    set(epoch @ORBWIRE_RELEASE_EPOCH@)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${ORBWIRE_CPACK_CONFIG})
# The builder's umask must not reach the package either.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORBWIRE_HOMEPAGE})
# Depends comes from the libraries the binary really links (dpkg-shlibdeps),
# plus what it loads at run time: Qt's Wayland platform plugin (the X11 one
# is in libqt6gui6) and Mesa's drivers, without which EGL has nothing to
# draw with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, libgl1-mesa-dri")
# Qt's own texts (its standard buttons) in the player's language; the
# game's own translations are in the binary.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
