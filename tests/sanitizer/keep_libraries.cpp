// Preloaded into every process of the sanitizer suite. The graphics driver
// unloads itself when its display is closed at exit, and a leak in code no
// longer mapped is reported without a library name, which no suppression
// can match. Kept loaded, each leak names its library.
extern "C" int dlclose(void*) { return 0; }
