# The day this version was released, from the trailer line of the newest
# entry of debian/changelog (the one place it is written): the AppStream
# release and the man page give it.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog trailers REGEX "^ -- .*  ")
list(GET trailers 0 trailer)
string(REGEX REPLACE "^ -- .*  " "" ORBWIRE_RELEASE_DATE_RFC2822 "${trailer}")
execute_process(COMMAND date -u +%F -d "${ORBWIRE_RELEASE_DATE_RFC2822}"
                OUTPUT_VARIABLE ORBWIRE_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
