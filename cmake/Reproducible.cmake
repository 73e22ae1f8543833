# The same commit gives the same bytes, wherever and whenever it is built:
# the program, the .deb, the Windows program and its setup program.
#
# Every time that goes into an artifact (rcc's resource times, the linker's
# stamp in a Windows program, the file times in the .deb and in the setup
# program, the setup program's own stamp) is KX_SOURCE_DATE_EPOCH:
# SOURCE_DATE_EPOCH when it is given, otherwise the last commit's date. And
# no artifact keeps the path of the source or the build folder.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KX_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  set(kx_git_result 1)
  if(GIT_EXECUTABLE)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE KX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE kx_git_result ERROR_QUIET)
    # A new commit or a checkout configures again, for the new date.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --absolute-git-dir
                    OUTPUT_VARIABLE kx_git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    foreach(file HEAD logs/HEAD)
      if(kx_git_dir AND EXISTS "${kx_git_dir}/${file}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${kx_git_dir}/${file}")
      endif()
    endforeach()
  endif()
  if(NOT kx_git_result EQUAL 0)
    # A tree without its history (an unpacked archive) still builds, with
    # today's date: the same bytes again only with SOURCE_DATE_EPOCH.
    string(TIMESTAMP KX_SOURCE_DATE_EPOCH "%s" UTC)
    message(WARNING "Not a git clone and SOURCE_DATE_EPOCH is not set: the artifacts carry "
                    "the time of this configuration (${KX_SOURCE_DATE_EPOCH}); set "
                    "SOURCE_DATE_EPOCH to build the same bytes again")
  endif()
endif()
if(NOT KX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${KX_SOURCE_DATE_EPOCH}\", not seconds since 1970")
endif()

# Written only when it changes: what takes the time depends on this file, so
# that a new time rebuilds it and nothing else.
set(KX_SOURCE_DATE_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${KX_SOURCE_DATE_FILE} CONTENT "${KX_SOURCE_DATE_EPOCH}\n")
# Put before a command that reads the time from its environment (rcc, the
# MinGW linker).
set(KX_WITH_SOURCE_DATE ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KX_SOURCE_DATE_EPOCH})

# Source and build paths in the debugging information and in __FILE__ as
# folders of no one's machine: ./ for the source, build/ for the build
# folder. GCC tries the last match first, and the build folder may lie
# inside the source.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

# Writes FILE.sha256 beside the file a target makes, in sha256sum's format
# (sha256sum -c FILE.sha256 checks it), after each link.
function(kx_write_sha256 target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DKX_FILE=$<TARGET_FILE:${target}>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteSha256.cmake
    VERBATIM)
endfunction()

# cpack: every packed file carries the time (the .deb's archive members, the
# setup program's stored file times), and each package a PACKAGE.sha256
# beside it, in sha256sum's format.
set(CPACK_PACKAGE_CHECKSUM SHA256)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackReproducible.cmake.in
               ${CMAKE_BINARY_DIR}/CPackReproducible.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackReproducible.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackFileTimes.cmake)
# ... and every member of the .deb the same mode, whatever the umask.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackDebMembers.cmake)
