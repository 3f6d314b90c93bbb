# The day this version was released: the AppStream release, the man page,
# and the package changelog give it; a package built from sources that are
# no git checkout takes its time.
set(ORBWIRE_RELEASE_DATE 2026-12-18)
string(SUBSTRING ${ORBWIRE_RELEASE_DATE} 0 4 ORBWIRE_RELEASE_YEAR)
execute_process(COMMAND date -u -R -d "${ORBWIRE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ORBWIRE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND date -u +%s -d "${ORBWIRE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE ORBWIRE_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
