// Loaded into the desktop game by tools/web/side-by-side.sh (LD_PRELOAD): notes when each frame
// is presented, with the CPU time of the thread that presents it and of the whole process
// (the rasteriser's threads included), and writes one line per frame to $FRAME_LOG when the
// game quits. The game itself is unchanged.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

enum { MAX_FRAMES = 1 << 16 };
static double frames[MAX_FRAMES][3];  // seconds: monotonic clock, thread CPU, process CPU
static int frameCount;

static double Seconds(clockid_t clock) {
    struct timespec time;
    clock_gettime(clock, &time);
    return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    if (!present) *(void**)&present = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (frameCount == MAX_FRAMES) return;
    double* frame = frames[frameCount++];
    frame[0] = Seconds(CLOCK_MONOTONIC);
    frame[1] = Seconds(CLOCK_THREAD_CPUTIME_ID);
    frame[2] = Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

__attribute__((destructor)) static void WriteFrames(void) {
    const char* path = getenv("FRAME_LOG");
    FILE* log = path ? fopen(path, "w") : NULL;
    if (!log) return;
    for (int i = 0; i < frameCount; ++i) fprintf(log, "%.6f %.6f %.6f\n", frames[i][0], frames[i][1], frames[i][2]);
    fclose(log);
}
