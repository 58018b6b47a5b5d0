#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps caches in its own globals and never frees them. Were it unloaded with the window, the leak
// checker would find them unreachable, so a sanitized program unloads nothing.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
