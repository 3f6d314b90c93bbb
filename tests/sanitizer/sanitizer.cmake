# Test settings of the sanitizer build, included by tests/CMakeLists.txt.

# What every test runs with: stop at the first report, with its stack, and
# ignore only the system libraries' own leaks. CTest reads the generated file
# before it starts any test and puts these into the environment that every
# test process (scripts and the programs they start included) inherits. A
# per-test ENVIRONMENT cannot carry them: the discovered tests' properties
# lose the separators between several variables.
set(ORBWIRE_SANITIZER_DIR ${CMAKE_CURRENT_LIST_DIR})
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake CONTENT [[
set(ENV{ASAN_OPTIONS} "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1")
set(ENV{LSAN_OPTIONS} "suppressions=@ORBWIRE_SANITIZER_DIR@/lsan.supp:print_suppressions=0")
set(ENV{UBSAN_OPTIONS} "suppressions=@ORBWIRE_SANITIZER_DIR@/ubsan.supp:halt_on_error=1:print_stacktrace=1")
# Qt 6.8's X11 and Wayland platforms ask the desktop portal for its version
# over D-Bus and leak the pending call when no session bus answers, as in
# every test; the portal plays no part in the game.
set(ENV{QT_NO_XDG_DESKTOP_PORTAL} "1")
]] @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake)

