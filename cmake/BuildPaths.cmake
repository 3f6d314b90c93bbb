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
