// The leak checker asks for this when the tests are sanitized. Fontconfig, through which librsvg draws the
// labels of a preview, keeps its caches for the life of the process and never hands them back.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the sanitizer's own name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
