// Linked into every program of the sanitize build. The graphics driver keeps some memory for the life of
// the process. Unloaded, it would seem to have leaked that memory, from a module without a name.
extern "C" int dlclose(void* /*library*/) { return 0; }

// What the driver and the desktop's message bus really do leak is not ours to mend, nor the list of
// locale folders that the C library keeps once a program has set LOCPATH and asked for a locale.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\nleak:__argz_add_sep\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Following the blocks of thread-local memory that libraries ask for as they go, the leak check at exit
// can read a stale block of the graphics driver's and crash instead of reporting. Each thread's own
// storage is still searched for pointers.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
