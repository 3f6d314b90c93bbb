# Every test runs with a home of its own inside the build tree, included by
# tests/CMakeLists.txt. What the programs under test keep in a home (Mesa's
# shader cache, the accessibility bus's socket, dconf's database) then never
# reaches the real one, and two build trees testing at once never share it.
# CTest reads the generated file before it starts any test; every test
# process inherits the environment it sets.
set(ORBWIRE_TEST_HOME ${CMAKE_CURRENT_BINARY_DIR}/home)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test_home.cmake CONTENT [[
file(MAKE_DIRECTORY "@ORBWIRE_TEST_HOME@")
set(ENV{HOME} "@ORBWIRE_TEST_HOME@")
# The caller's own folders would lead back into the real home.
foreach(name XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME)
  unset(ENV{${name}})
endforeach()
]] @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/test_home.cmake)
