// Linked only under AddressSanitizer, to keep the system's libraries out of its leak report.

// The GL driver keeps memory in its globals, which would count as lost once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// D-Bus, which SDL opens with a window, leaves a block behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
