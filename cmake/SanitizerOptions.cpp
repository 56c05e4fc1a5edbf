// The options of the sanitizers' runtime, built into every sanitized program so that it runs alike from
// ctest, a script or a shell.
//
// GCC 12's runtime takes a block of thread-local storage of a loaded library that happens to start 16 bytes
// into a page for one laid out as glibc 2.19 to 2.24 laid them out: it reads the two words before the block
// as its bounds, and the leak check at exit dies scanning that made-up range. The software GL driver's
// blocks land there by chance, which the number of its threads, and so of the cores, decides. Without
// watching __tls_get_addr the leak check does not scan such blocks, and nothing of ours is held only there.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer's own name.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
