# Test settings of the sanitizer build, included by tests/CMakeLists.txt.

# What every test program runs with: stop at the first report, with its
# stack, and ignore only the system libraries' own leaks.
set(ORBWIRE_SANITIZER_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORBWIRE_TEST_ENVIRONMENT
    "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${ORBWIRE_SANITIZER_DIR}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=suppressions=${ORBWIRE_SANITIZER_DIR}/ubsan.supp:halt_on_error=1:print_stacktrace=1")

# GCC 12 miscompiles a pointer-to-member call on an array element under
# -fsanitize=bounds (the object comes out of a garbage index), which hits the
# click action's node turn. Only that check is left out, only in that file.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/game/globe_view.cpp
    DIRECTORY ${PROJECT_SOURCE_DIR}/game
    PROPERTIES COMPILE_OPTIONS -fno-sanitize=bounds)
endif()
