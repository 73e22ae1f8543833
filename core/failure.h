#pragma once
// The one failure hierarchy of the program: every failure carries the message
// text that the failure report shows. Texts are UTF-16, as the windows hand them.
#include <exception>
#include <string>
#include <string_view>

namespace kx {

class Failure : public std::exception {
public:
    explicit Failure(std::u16string message);
    const std::u16string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::u16string message_;
    std::string utf8_;  // for what(); lone surrogates become U+FFFD
};

// A row, column or list index outside a table.
class ERangeError : public Failure {
public:
    using Failure::Failure;
};

// Refuses an index outside 0..count-1 before any table is read:
// ERangeError "<what> <index> is outside <range>0 to <count - 1>".
//   CheckIndex(u"Capacitor lookup: pole index", 5, 5) -> "... pole index 5 is outside 0 to 4"
void CheckIndex(std::u16string_view what, int index, int count, std::u16string_view range = u"");

}  // namespace kx
