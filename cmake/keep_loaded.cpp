// Linked into sanitized programs only. The GL and X11 drivers keep tables for good; once a driver has been
// unloaded those look like leaks, and nothing tells whose they are.
extern "C" int dlclose(void*) { return 0; }

// The leak checker misreads the thread-local blocks of libraries that the GL driver loads with this C
// library, and crashes on a busy machine; so it does not look for pointers there. What then looks unreachable
// is the loader's own bookkeeping and what the driver keeps in thread-local slots.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

// The X11 driver and the message bus it opens also leave a few small blocks when the window closes. Those
// libraries keep no frame pointers, so a leak's trace ends inside them and could not name our code anyway.
// The C library keeps each thread's last loader error in a thread-local slot, too, which a thread still
// running at exit has not given back.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dlerror_run\n"
         "leak:libSDL2-2.0.so\n"
         "leak:libdbus-1.so\n"
         "leak:libglib-2.0.so\n"
         "leak:ld-linux-x86-64.so\n";
}
