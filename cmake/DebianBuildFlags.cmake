# The compiler and linker flags Debian builds its packages with, from
# dpkg-buildflags with every hardening feature on: fortified C library
# calls, the stack protector, read-only relocations bound at start (relro,
# bindnow). Left out of the sanitizer build, whose instrumentation and -O0
# do not mix with fortify.
option(ORBWIRE_DEBIAN_BUILD_FLAGS "Build with the flags of dpkg-buildflags (hardening=+all)" ON)
find_program(ORBWIRE_DPKG_BUILDFLAGS dpkg-buildflags)

# Source and build folders mapped to "." in debug data and file names (the
# build folder last, so that it wins when it lies inside the sources): the
# binary names no folder of this machine, and two build trees of one commit
# give the same bytes.
set(prefix_maps "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
string(APPEND CMAKE_CXX_FLAGS " ${prefix_maps}")
string(APPEND CMAKE_C_FLAGS " ${prefix_maps}")
# For the same reason moc's files include the headers by the names the
# include path finds, not by paths from the build tree up to the sources.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
# CMake 3.25 runs neither moc nor rcc again when only that setting or rcc's
# time stamps change: a build tree configured before them drops its
# generated sources once, so that the next build makes them anew.
if(NOT ORBWIRE_REPRODUCIBLE_AUTOGEN)
  file(GLOB_RECURSE old_moc_output "${PROJECT_BINARY_DIR}/mocs_compilation.cpp")
  foreach(file ${old_moc_output})
    get_filename_component(dir ${file} DIRECTORY)
    if(dir MATCHES "_autogen$")
      file(REMOVE_RECURSE ${dir})
    endif()
  endforeach()
  set(ORBWIRE_REPRODUCIBLE_AUTOGEN ON CACHE INTERNAL "moc and rcc output made reproducible")
endif()

if(NOT ORBWIRE_DEBIAN_BUILD_FLAGS OR ORBWIRE_SANITIZE OR NOT ORBWIRE_DPKG_BUILDFLAGS)
  return()
endif()

function(orbwire_debian_flags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${ORBWIRE_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  # Its own prefix map names the folder it ran in; the maps above serve.
  string(REGEX REPLACE "-ffile-prefix-map=[^ ]*" "" flags "${flags}")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

orbwire_debian_flags(CPPFLAGS deb_cppflags)
orbwire_debian_flags(CXXFLAGS deb_cxxflags)
orbwire_debian_flags(CFLAGS deb_cflags)
orbwire_debian_flags(LDFLAGS deb_ldflags)
string(PREPEND CMAKE_CXX_FLAGS "${deb_cppflags} ${deb_cxxflags} ")
string(PREPEND CMAKE_C_FLAGS "${deb_cppflags} ${deb_cflags} ")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${deb_ldflags}")
endforeach()
