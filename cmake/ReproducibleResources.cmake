# Qt's resource compiler records each resource file's modification time in
# the binary from its second format on: two checkouts of one commit would
# build different bytes. Its first format keeps no times, and the game
# needs nothing the later ones add.
set(ORBWIRE_RCC_OPTIONS --format-version 1)
set(CMAKE_AUTORCC_OPTIONS ${ORBWIRE_RCC_OPTIONS})

# CMake's Makefiles do not run rcc again when only its options change: a
# build tree whose resources were compiled before drops them once, so that
# the next build compiles them anew.
if(NOT ORBWIRE_RCC_WITHOUT_TIMES)
  file(GLOB_RECURSE old_rcc_output "${PROJECT_BINARY_DIR}/qrc_*.cpp")
  if(old_rcc_output)
    file(REMOVE ${old_rcc_output})
  endif()
  set(ORBWIRE_RCC_WITHOUT_TIMES ON CACHE INTERNAL "resources compiled without time stamps")
endif()
