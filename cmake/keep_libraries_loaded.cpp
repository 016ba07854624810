// Part of every sanitized program. The OpenGL driver keeps memory in its globals, which the leak
// check would report as lost once the driver had been unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
