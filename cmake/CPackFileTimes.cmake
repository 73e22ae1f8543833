# Run by cpack once the files to pack are staged in CPACK_TEMPORARY_DIRECTORY:
# each of them, and each folder, gets the time of SOURCE_DATE_EPOCH
# (CPackReproducible.cmake sets it), for the packages that store the files'
# own times, as the setup program does for the files it installs. The
# packages are made on Linux, the Windows one too: touch does it.
execute_process(
  COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
  RESULT_VARIABLE kx_result)
if(NOT kx_result EQUAL 0)
  message(FATAL_ERROR "could not set the times of the files in ${CPACK_TEMPORARY_DIRECTORY}")
endif()
