// Settings of the sanitizers for the tests built with them (the sanitizer
// build tree only): they ask for these functions at start-up.

extern "C" {

// Undefined behaviour ends the test (-fno-sanitize-recover) with its stack.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// A leak or a bad access ends it too; a leak is reported with its stack.
const char* __asan_default_options() { return "detect_leaks=1:halt_on_error=1"; }

}
