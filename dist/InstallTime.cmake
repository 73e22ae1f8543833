# Run by cmake --install and by cpack after the program is installed, with
# CMAKE_INSTALL_PREFIX the prefix of that install.

set(kx_program "${CMAKE_INSTALL_PREFIX}/${KX_BINDIR}/KestrixCalcs")
if(IS_ABSOLUTE "${KX_BINDIR}")
  set(kx_program "${KX_BINDIR}/KestrixCalcs")
endif()

# A stripped program still carries the compilers' notes in .comment; Debian's
# own stripping drops them too.
if(CMAKE_INSTALL_DO_STRIP AND KX_OBJCOPY AND NOT WIN32)
  execute_process(COMMAND "${KX_OBJCOPY}" --remove-section=.comment "$ENV{DESTDIR}${kx_program}"
                  RESULT_VARIABLE kx_result)
  if(NOT kx_result EQUAL 0)
    message(FATAL_ERROR "objcopy could not drop .comment from ${kx_program}")
  endif()
endif()

# The desktop entry names the program by the full path it is installed at,
# unless that is the system's own /usr: a desktop drops an entry whose program
# it cannot find on its PATH, and ~/.local/bin or /opt/... are often not on it.
file(READ "${KX_DESKTOP_SOURCE}" kx_entry)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(kx_exec "${kx_program}")
  # Anything but plain characters: quoted, with the characters the format
  # reserves inside quotes escaped, and the backslash once more for the
  # string value that holds it.
  if(NOT kx_exec MATCHES "^[A-Za-z0-9/._+-]+$")
    set(kx_backslash "\\")
    string(REPLACE "${kx_backslash}" "${kx_backslash}${kx_backslash}${kx_backslash}${kx_backslash}" kx_exec "${kx_exec}")
    foreach(kx_char "\"" "`" "$")
      string(REPLACE "${kx_char}" "${kx_backslash}${kx_backslash}${kx_char}" kx_exec "${kx_exec}")
    endforeach()
    set(kx_exec "\"${kx_exec}\"")
  endif()
  string(REPLACE "%" "%%" kx_exec "${kx_exec}")
  string(REPLACE "\nExec=KestrixCalcs\n" "\nExec=${kx_exec}\n" kx_entry "${kx_entry}")
endif()
file(WRITE "${KX_DESKTOP_OUT}" "${kx_entry}")
set(kx_applications "${KX_DATADIR}/applications")
if(NOT IS_ABSOLUTE "${kx_applications}")
  set(kx_applications "${CMAKE_INSTALL_PREFIX}/${kx_applications}")
endif()
file(INSTALL DESTINATION "${kx_applications}" TYPE FILE FILES "${KX_DESKTOP_OUT}")
