// Preloaded into a program by tools/measure-startup.sh: writes the wall-clock time of every
// SDL_RenderPresent, in nanoseconds, one line each, to the file named by PRESENT_CLOCK_FILE.
// Nothing else of the program changes.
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

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*) = NULL;
    if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    if (output < 0) return;
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    char line[32];
    const int length = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(output, line, (size_t)length) < 0) output = -1;
}
