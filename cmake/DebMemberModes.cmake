# Run by cpack once the package is made. cpack gives each member of the
# .deb's ar archive (debian-binary, control.tar.gz, data.tar.gz) the mode
# its file had, which the builder's umask decides: every member gets
# 100644 here, as dpkg-deb gives them, so that any umask builds the same
# bytes. (The files inside the member archives have their modes from the
# install rules already.)
foreach(package ${CPACK_PACKAGE_FILES})
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(mode_file ${package}.member-mode)
  file(WRITE ${mode_file} "100644  ")
  file(SIZE ${package} package_size)
  # After the 8-byte magic, each member is a 60-byte header (its mode at
  # byte 40, 8 characters; its size at byte 48, 10) and its data, padded
  # to an even length.
  set(offset 8)
  while(offset LESS package_size)
    file(READ ${package} header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
    endif()
    math(EXPR mode_at "${offset} + 40")
    execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
                    INPUT_FILE ${mode_file} COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
  file(REMOVE ${mode_file})
endforeach()
