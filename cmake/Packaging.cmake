# Installation layout. debian/ packages it with debhelper, which strips the
# binary, compresses the man page and installs the copyright file and the
# changelog.
#
#   cmake --install build --prefix P   P/bin/orbwire plus the desktop files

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
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
set(ORBWIRE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where cmake --install puts the game binary, under the prefix")

set(orbwire_data ${PROJECT_SOURCE_DIR}/data)
set(ORBWIRE_DESKTOP_IN ${orbwire_data}/${ORBWIRE_APP_ID}.desktop.in)
set(ORBWIRE_METAINFO_FILE ${PROJECT_BINARY_DIR}/data/${ORBWIRE_COMPONENT_ID}.metainfo.xml)
set(ORBWIRE_MAN_PAGE ${PROJECT_BINARY_DIR}/data/orbwire.6)
configure_file(${orbwire_data}/${ORBWIRE_COMPONENT_ID}.metainfo.xml.in ${ORBWIRE_METAINFO_FILE} @ONLY)
configure_file(${orbwire_data}/orbwire.6.in ${ORBWIRE_MAN_PAGE} @ONLY)
# The entry as a plain install gives it, for the checks of the data files.
set(ORBWIRE_EXEC orbwire)
configure_file(${ORBWIRE_DESKTOP_IN} ${PROJECT_BINARY_DIR}/data/${ORBWIRE_APP_ID}.desktop @ONLY)

# Without the game there is nothing worth installing.
if(NOT TARGET orbwire)
  return()
endif()

# Installing takes the build as it is instead of rebuilding every target
# first; make install builds first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS orbwire RUNTIME DESTINATION ${ORBWIRE_INSTALL_BINDIR})
# Exec names the game by its full path unless it goes to bin/, which is on
# PATH: /usr/games is not on root's. The prefix is the one the install is
# given.
set(desktop_staged ${PROJECT_BINARY_DIR}/data/install/${ORBWIRE_APP_ID}.desktop)
install(CODE "set(ORBWIRE_BINDIR \"${ORBWIRE_INSTALL_BINDIR}\")
if(ORBWIRE_BINDIR STREQUAL bin)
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
install(FILES ${ORBWIRE_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The theme's icons: the renderings the build made, and their drawing.
foreach(size ${ORBWIRE_ICON_SIZES})
  orbwire_icon_png(${size} png)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ORBWIRE_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
