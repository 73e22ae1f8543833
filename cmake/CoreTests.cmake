# The core's tests (GoogleTest, no Qt), defined here for both trees that build
# them: the whole program's (tests/) and the core's alone (cmake -S core),
# which is how they run on other processors and on Windows. The test program
# is made in the directory that calls kx_add_core_tests().
include(${CMAKE_CURRENT_LIST_DIR}/TestData.cmake)

function(kx_add_core_tests)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests)
  add_executable(kxcore_tests
    ${dir}/core/capacitors_test.cpp
    ${dir}/core/conversions_test.cpp
    ${dir}/core/extended_golden_test.cpp
    ${dir}/core/extended_x87_test.cpp
    ${dir}/core/failure_test.cpp
    ${dir}/core/golden_tables_test.cpp
    ${dir}/core/numbertext_boundaries_test.cpp
    ${dir}/core/numbertext_test.cpp
    ${dir}/core/softstarters_test.cpp
    ${dir}/core/wide_test.cpp
    # Compiles to nothing where long double is not the x87's.
    ${dir}/support/x87_reference.cpp)
  target_link_libraries(kxcore_tests PRIVATE kxcore GTest::gtest GTest::gtest_main)
  kx_add_test_data(kxcore_tests)
  # A cross build runs it through CMAKE_CROSSCOMPILING_EMULATOR.
  add_test(NAME kxcore_tests COMMAND kxcore_tests)
  if(CMAKE_CROSSCOMPILING)
    set_tests_properties(kxcore_tests PROPERTIES LABELS "core;cross")
  else()
    set_tests_properties(kxcore_tests PROPERTIES LABELS core)
  endif()
endfunction()
