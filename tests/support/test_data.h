#pragma once
// The golden data of tests/data, compiled in (cmake/TestData.cmake): the
// whole text of the file with this name, or an empty view for a name that
// is not there.
#include <string_view>

std::string_view TestData(std::string_view name);
