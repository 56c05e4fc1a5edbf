// Linked into sanitized programs only. The GL driver keeps tables for the life of the process; if it were
// unloaded with the window, LeakSanitizer would find nothing pointing at them and report them as leaks.
extern "C" int dlclose(void* /*library*/) { return 0; }
