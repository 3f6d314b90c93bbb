# Qt's resource compiler records each resource file's modification time, to
# the millisecond, in the binary: two checkouts of one commit would build
# different bytes. Every rcc run here goes through a wrapper that fixes
# those times at the release day (QT_RCC_SOURCE_DATE_OVERRIDE; a caller's
# SOURCE_DATE_EPOCH is set aside, as rcc would prefer it and it changes
# with every commit while rcc does not run again).
get_target_property(orbwire_real_rcc Qt6::rcc IMPORTED_LOCATION_RELEASE)
if(NOT orbwire_real_rcc)
  get_target_property(orbwire_real_rcc Qt6::rcc IMPORTED_LOCATION_NONE)
endif()
if(NOT orbwire_real_rcc)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
set(orbwire_rcc ${PROJECT_BINARY_DIR}/rcc-fixed-times)
file(CONFIGURE OUTPUT ${orbwire_rcc} CONTENT [[#!/bin/sh
unset SOURCE_DATE_EPOCH
QT_RCC_SOURCE_DATE_OVERRIDE=@ORBWIRE_RELEASE_EPOCH@ exec "@orbwire_real_rcc@" "$@"
]] @ONLY)
file(CHMOD ${orbwire_rcc} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION ${orbwire_rcc})
foreach(config NONE RELEASE RELWITHDEBINFO MINSIZEREL DEBUG)
  set_target_properties(Qt6::rcc PROPERTIES IMPORTED_LOCATION_${config} ${orbwire_rcc})
endforeach()
