#pragma once
// The one failure hierarchy of the program: every failure carries the message
// text that the failure report shows. Texts are UTF-16, as the windows hand them.
#include <exception>
#include <string>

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

}  // namespace kx
