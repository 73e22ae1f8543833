# GoogleTest and GoogleMock: the installed ones, or, for a cross build, built
# from their sources (Debian's googletest package puts them in
# /usr/src/googletest) with the cross compiler.
set(KX_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest sources to build the tests with; empty: an installed GoogleTest")
if(KX_GTEST_SOURCE_DIR)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Defines GTest::gtest, GTest::gtest_main, GTest::gmock.
  add_subdirectory(${KX_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
