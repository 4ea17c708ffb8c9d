// Linked into sanitized programs only. The GL and X11 drivers keep tables for good; once a driver has been
// unloaded those look like leaks, and nothing tells whose they are.
extern "C" int dlclose(void*) { return 0; }
