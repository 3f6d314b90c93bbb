// Preloaded into the game by bench_start_times: the first read back of a
// rendered frame is the first picture, copied to the window right after.
// At that call it writes, to the file named by ORBWIRE_PROBE_OUT, the time
// since ORBWIRE_PROBE_T0_US (wall-clock microseconds the script took just
// before starting the game) and the anonymous memory then.
#include <dlfcn.h>
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

typedef unsigned int GLenum;
typedef int GLint;
typedef int GLsizei;
typedef void (*ReadPixelsFn)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);

namespace {

long AnonKiB() {
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    long n = -1;
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "RssAnon:", 8) == 0)
            n = strtol(line + 8, nullptr, 10);
    fclose(f);
    return n;
}

void NoteFirstPicture() {
    struct timeval now;
    const char* szT0 = getenv("ORBWIRE_PROBE_T0_US");
    const char* szOut = getenv("ORBWIRE_PROBE_OUT");
    FILE* out;
    if (!szT0 || !szOut || !(out = fopen(szOut, "w")))
        return;
    gettimeofday(&now, nullptr);
    fprintf(out, "%.2f %ld\n", (double(now.tv_sec) * 1e6 + now.tv_usec - strtod(szT0, nullptr)) / 1e3, AnonKiB());
    fclose(out);
}

}  // namespace

extern "C" void glReadPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* pixels) {
    static ReadPixelsFn s_next;
    static bool s_bSeen;
    if (!s_next)
        s_next = reinterpret_cast<ReadPixelsFn>(dlsym(RTLD_NEXT, "glReadPixels"));
    s_next(x, y, w, h, format, type, pixels);
    if (!s_bSeen) {
        s_bSeen = true;
        NoteFirstPicture();
    }
}
