// Loaded ahead of a program: moves its wall clock (time, gettimeofday and
// the real-time clocks of clock_gettime) by the whole seconds written in the
// file ORBWIRE_WALL_CLOCK_SHIFT names, read afresh at every call, so a test
// can set the date back or forward while the program runs. Every other
// clock is left alone.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace {

long Shift() {
    const char* path = std::getenv("ORBWIRE_WALL_CLOCK_SHIFT");
    if (!path) return 0;
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[32] = {0};
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    return n > 0 ? std::strtol(text, nullptr, 10) : 0;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
    using RealClock = int (*)(clockid_t, timespec*);
    static const auto real = reinterpret_cast<RealClock>(dlsym(RTLD_NEXT, "clock_gettime"));
    const int result = real(clock, now);
    if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) now->tv_sec += Shift();
    return result;
}

extern "C" int gettimeofday(timeval* now, void* zone) noexcept {
    timespec realTime{};
    clock_gettime(CLOCK_REALTIME, &realTime);
    now->tv_sec = realTime.tv_sec;
    now->tv_usec = realTime.tv_nsec / 1000;
    (void)zone;
    return 0;
}

extern "C" time_t time(time_t* out) noexcept {
    timespec realTime{};
    clock_gettime(CLOCK_REALTIME, &realTime);
    if (out) *out = realTime.tv_sec;
    return realTime.tv_sec;
}
