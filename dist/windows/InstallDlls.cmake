# Install-time: every DLL that KX_BINARIES import, directly or through each
# other, found in KX_DLL_DIRS (Qt's and the MinGW runtime's), installed
# beside the program. DLLs found nowhere there are Windows' own and stay out.
# Names are matched without case, as Windows does.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)  # install scripts run with the oldest policies
set(kx_known)
foreach(dir IN LISTS KX_DLL_DIRS)
  file(GLOB kx_dlls "${dir}/*.dll")
  foreach(dll IN LISTS kx_dlls)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" lower)
    if(NOT DEFINED kx_path_${lower})
      set(kx_path_${lower} "${dll}")
      list(APPEND kx_known "${lower}")
    endif()
  endforeach()
endforeach()

set(kx_scan ${KX_BINARIES})
set(kx_ship)
while(kx_scan)
  file(GET_RUNTIME_DEPENDENCIES
    RESOLVED_DEPENDENCIES_VAR kx_resolved
    UNRESOLVED_DEPENDENCIES_VAR kx_unresolved
    MODULES ${kx_scan}
    PRE_EXCLUDE_REGEXES ".*"
    PRE_INCLUDE_REGEXES "^[Qq][Tt]6.*\\.dll$" "^lib.*\\.dll$")
  set(kx_scan)
  foreach(dep IN LISTS kx_resolved kx_unresolved)
    get_filename_component(name "${dep}" NAME)
    string(TOLOWER "${name}" lower)
    if(lower IN_LIST kx_known AND NOT kx_path_${lower} IN_LIST kx_ship)
      list(APPEND kx_ship "${kx_path_${lower}}")
      list(APPEND kx_scan "${kx_path_${lower}}")
    endif()
  endforeach()
endwhile()

list(SORT kx_ship)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES ${kx_ship})
cmake_policy(POP)
