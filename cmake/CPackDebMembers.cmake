# Run by cpack once a package is made: in a .deb, each member of the outer
# ar archive gets the mode dpkg-deb gives it, 100644. CPack copies each
# member's mode from the file it made it of, and so from the umask of the
# one who runs cpack (022 for root, 002 for a Debian user with a group of
# their own): the same package must not depend on it.
#
# An ar member's header is 60 characters of text: name (16), time (12),
# owner (6), group (6), mode (8, octal), size (10), "`\n"; the member's
# data follow, padded to an even length. The archive opens with "!<arch>\n".
set(kx_mode_file "${CPACK_TOPLEVEL_DIRECTORY}/ar-member-mode")
file(WRITE "${kx_mode_file}" "100644  ")
foreach(kx_package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT kx_package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${kx_package}" kx_end)
  file(READ "${kx_package}" kx_magic LIMIT 8)
  if(NOT kx_magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${kx_package} is not an ar archive")
  endif()
  set(kx_at 8)
  while(kx_at LESS kx_end)
    file(READ "${kx_package}" kx_header OFFSET ${kx_at} LIMIT 60)
    string(SUBSTRING "${kx_header}" 48 10 kx_size)
    string(SUBSTRING "${kx_header}" 58 2 kx_fmag)
    string(STRIP "${kx_size}" kx_size)
    if(NOT kx_fmag STREQUAL "`\n" OR NOT kx_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${kx_package}: no ar member header at byte ${kx_at}")
    endif()
    math(EXPR kx_mode_at "${kx_at} + 40")
    execute_process(COMMAND dd "of=${kx_package}" bs=1 seek=${kx_mode_at} conv=notrunc status=none
                    INPUT_FILE "${kx_mode_file}" RESULT_VARIABLE kx_result)
    if(NOT kx_result EQUAL 0)
      message(FATAL_ERROR "could not set the mode of a member of ${kx_package}")
    endif()
    math(EXPR kx_at "${kx_at} + 60 + ${kx_size} + ${kx_size} % 2")
  endwhile()
endforeach()
file(REMOVE "${kx_mode_file}")
