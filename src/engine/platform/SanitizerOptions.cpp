// The address sanitizer's defaults for every program that opens a window or a GL context, read before ASAN_OPTIONS,
// which still overrides them.
//
// The sanitizer watches every __tls_get_addr call to keep its own list of each thread's dynamic TLS blocks, which
// the leak checker then scans at exit. With this system's libraries that list comes out garbled for the main thread
// in some builds (an entry like 0x8555-0x1800009657): whether it does changes with nothing but the program's
// layout, and when it does the leak checker's tracer dies reading it, so the run fails without a report. Turning
// off only that watching keeps the leak check whole: the dynamic TLS blocks are heap blocks that the loader
// allocates, and the leak checker already treats every block the loader allocates as reachable and scans it, so
// pointers kept in thread-local storage still count. Turning off the TLS scan itself (use_tls=0) would not do: that
// also drops the static TLS and reports false leaks inside the libraries.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
