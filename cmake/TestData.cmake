# The golden data of tests/data, compiled into the test program that asks for
# it, and the core headers whose comment examples a test runs: every file as
# one string, so that the tests read it the same way on every target they run
# on (natively, under qemu-user, under wine) without a path to find. Editing
# a data file configures again; a new one is added to the list below.
function(kx_add_test_data target)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/data)
  set(files
    ${dir}/capacitors.txt
    ${dir}/messages.txt
    ${dir}/softstarters.txt
    ${dir}/units.txt
    ${dir}/windows.txt
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../core/numbertext.h
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../core/numbertext_internal.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(body "// Made by cmake/TestData.cmake from tests/data: do not edit.\n")
  string(APPEND body "#include \"tests/support/test_data.h\"\n\n")
  string(APPEND body "std::string_view TestData(std::string_view name) {\n")
  foreach(file ${files})
    get_filename_component(name ${file} NAME)
    file(READ ${file} text)
    string(APPEND body "    if (name == \"${name}\") return R\"kxdata(${text})kxdata\";\n")
  endforeach()
  string(APPEND body "    return {};\n}\n")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_data.cpp)
  # Written only when it changes, so that configuring again rebuilds nothing.
  set(old "")
  if(EXISTS ${out})
    file(READ ${out} old)
  endif()
  if(NOT old STREQUAL body)
    file(WRITE ${out} "${body}")
  endif()
  target_sources(${target} PRIVATE ${out})
endfunction()
