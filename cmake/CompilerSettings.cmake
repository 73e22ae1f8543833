# The language level and warnings every target of the project is built with,
# whether from the top or from core/ alone (the cross builds): the one place
# they are set.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
if(NOT MSVC)
  add_compile_options(-Wall -Wextra)
endif()
