// Preloaded into the game (LD_PRELOAD) by the window measurements (tools/measure-startup.sh,
// tools/web/side-by-side.sh): at every SDL_RenderPresent it writes one line to the file named by
// PRESENT_CLOCK_FILE: the wall-clock time in nanoseconds, then the monotonic clock, the CPU time
// of the presenting thread and that of the whole process (the rasteriser's threads included), in
// seconds. Each line is written at once, so a process that is killed keeps its lines. Nothing else
// of the program changes.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

static int output = -1;

__attribute__((constructor)) static void OpenOutput(void) {
    const char* path = getenv("PRESENT_CLOCK_FILE");
    if (path) output = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

static double Seconds(clockid_t clock) {
    struct timespec time;
    clock_gettime(clock, &time);
    return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*) = NULL;
    if (!present) *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (output < 0) return;
    struct timespec wall;
    clock_gettime(CLOCK_REALTIME, &wall);
    char line[96];
    const int length = snprintf(line, sizeof line, "%lld %.6f %.6f %.6f\n",
                                (long long)wall.tv_sec * 1000000000LL + wall.tv_nsec, Seconds(CLOCK_MONOTONIC),
                                Seconds(CLOCK_THREAD_CPUTIME_ID), Seconds(CLOCK_PROCESS_CPUTIME_ID));
    if (write(output, line, (size_t)length) < 0) output = -1;
}
