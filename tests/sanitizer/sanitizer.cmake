# Test settings of the sanitizer build, included by tests/CMakeLists.txt.

# What every test runs with: stop at the first report, with its stack, and
# ignore only the system libraries' own leaks. CTest reads the generated file
# before it starts any test and puts these into the environment that every
# test process (scripts and the programs they start included) inherits. A
# per-test ENVIRONMENT cannot carry them: the discovered tests' properties
# lose the separators between several variables.
#
# intercept_tls_get_addr=0: GCC 12's runtime (Debian 12) records the dynamic
# TLS blocks of libraries loaded with dlopen, and it takes a block that
# malloc placed at 16 bytes past a page boundary for one with an old glibc
# header, reading the allocator's chunk header in front of it as that
# block's start and length. The leak check then scans that made-up range and
# its tracer dies of SIGSEGV ("Tracer caught signal 11"). The 32-byte block
# of Mesa's swrast_dri.so lands there or not by how much was allocated
# before it, and llvmpipe allocates per thread, one thread per core: so the
# crash comes and goes with the number of cores. Left off, those blocks are
# not scanned for pointers, which can only add reports, never hide one.
# GCC 14 asks the allocator instead of guessing.
#
# keep_libraries: see its source. It is loaded ahead of the sanitizer
# runtime, whose check of the load order is therefore off.
set(ORBWIRE_SANITIZER_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(orbwire_keep_libraries MODULE ${CMAKE_CURRENT_LIST_DIR}/keep_libraries.cpp)
target_compile_options(orbwire_keep_libraries PRIVATE -fno-sanitize=all)
target_link_options(orbwire_keep_libraries PRIVATE -fno-sanitize=all)
set(ORBWIRE_KEEP_LIBRARIES $<TARGET_FILE:orbwire_keep_libraries>)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake.in CONTENT [[
set(ENV{ASAN_OPTIONS} "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0:verify_asan_link_order=0")
set(ENV{LD_PRELOAD} "@ORBWIRE_KEEP_LIBRARIES@")
set(ENV{LSAN_OPTIONS} "suppressions=@ORBWIRE_SANITIZER_DIR@/lsan.supp:print_suppressions=0")
set(ENV{UBSAN_OPTIONS} "suppressions=@ORBWIRE_SANITIZER_DIR@/ubsan.supp:halt_on_error=1:print_stacktrace=1")
# Qt 6.8's X11 and Wayland platforms ask the desktop portal for its version
# over D-Bus and leak the pending call when no session bus answers, as in
# every test; the portal plays no part in the game.
set(ENV{QT_NO_XDG_DESKTOP_PORTAL} "1")
]] @ONLY)
# The module's path is known only at generation time.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake
     INPUT ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake.in)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_CURRENT_BINARY_DIR}/sanitizer_environment.cmake)

