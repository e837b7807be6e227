/*
 * Gives SDL a read-only stream over a font file, with a one-block cache in front of the system
 * calls. Open ties an OpenFile to the SDL_RWops, whose callbacks find it again through Of. Read
 * goes through ReadAt and then moves place, while Seek only sets place and leaves the block alone.
 * Close releases the descriptor, the OpenFile and the context together, so the stream must not be
 * used afterwards.
 */
#include "engine/text/FontFileReader.h"

#include <SDL_rwops.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// FreeType reads a glyph in many small pieces close together: they are served from the block of
// the file read last, as stdio would, but a seek keeps the block.
constexpr size_t BLOCK = 4096;

// The block's bytes start out unset and count only once blockStart is 0 or more.
struct OpenFile {
    int descriptor = -1;
    Sint64 size = 0;
    Sint64 place = 0;
    Sint64 blockStart = -1;  // of the block held, -1: none
    size_t blockLength = 0;
    char block[BLOCK];
};

// Reads `length` bytes at `at` into `into`, through the block unless the read is larger.
size_t ReadAt(OpenFile& file, char* into, size_t length, Sint64 at) {
    size_t got = 0;
    while (got < length) {
        const Sint64 place = at + Sint64(got);
        if (file.blockStart >= 0 && place >= file.blockStart && place < file.blockStart + Sint64(file.blockLength)) {
            const size_t from = size_t(place - file.blockStart);
            const size_t taken = std::min(length - got, file.blockLength - from);
            std::memcpy(into + got, file.block + from, taken);
            got += taken;
            continue;
        }
        const bool direct = length - got >= BLOCK;
        char* target = direct ? into + got : file.block;
        // Block reads start at a multiple of BLOCK: place 5000 loads from 4096, and the next pass
        // copies from offset 904.
        const Sint64 start = direct ? place : place / Sint64(BLOCK) * Sint64(BLOCK);
        const size_t wanted = direct ? length - got : BLOCK;
        ssize_t read;
        do read = pread(file.descriptor, target, wanted, off_t(start));
        while (read < 0 && errno == EINTR);
        if (read < 0) SDL_SetError("Font file could not be read: %s", std::strerror(errno));
        if (read <= 0) break;
        if (direct) {
            got += size_t(read);
        } else {
            file.blockStart = start;
            file.blockLength = size_t(read);
            // In a file of 5000 bytes, 200 bytes asked for at 4900 take 100 from the block at
            // 4096; the next pass reads that block again, sees it end at 5000 and stops with 100.
            if (start + read <= place) break;  // the file ends before the place asked for
        }
    }
    return got;
}

OpenFile& Of(SDL_RWops* context) { return *static_cast<OpenFile*>(context->hidden.unknown.data1); }

Sint64 SDLCALL Size(SDL_RWops* context) { return Of(context).size; }

Sint64 SDLCALL Seek(SDL_RWops* context, Sint64 offset, int whence) {
    OpenFile& file = Of(context);
    const Sint64 from = whence == RW_SEEK_CUR ? file.place : whence == RW_SEEK_END ? file.size : 0;
    // SDL_SetError returns -1, which is also how a seek reports failure. A place past the end is
    // accepted, and reading there gives 0.
    if (from + offset < 0) return SDL_SetError("Seek before the start of a font file");
    file.place = from + offset;
    return file.place;
}

size_t SDLCALL Read(SDL_RWops* context, void* into, size_t size, size_t count) {
    OpenFile& file = Of(context);
    if (size == 0 || count == 0) return 0;
    const size_t got = ReadAt(file, static_cast<char*>(into), size * count, file.place);
    file.place += Sint64(got);
    // Only whole items are counted, though place moves by bytes: 30 bytes in items of 4 return 7.
    return got / size;
}

size_t SDLCALL Write(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("Font files are read only");
    return 0;
}

int SDLCALL Close(SDL_RWops* context) {
    if (!context) return 0;
    OpenFile* file = &Of(context);
    const int closed = close(file->descriptor);
    delete file;
    SDL_FreeRW(context);
    return closed;
}

}  // namespace

SDL_RWops* FontFileReader::Open(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        // The message is set before close, which could change errno.
        SDL_SetError("%s: %s", path.c_str(), std::strerror(errno));
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    SDL_RWops* context = SDL_AllocRW();
    if (!context) {
        close(descriptor);
        return nullptr;
    }
    context->type = SDL_RWOPS_UNKNOWN;
    context->size = Size;
    context->seek = Seek;
    context->read = Read;
    context->write = Write;
    context->close = Close;
    // From here the context owns the OpenFile and its descriptor, and Close frees both.
    auto* file = new OpenFile;
    file->descriptor = descriptor;
    file->size = Sint64(status.st_size);
    context->hidden.unknown.data1 = file;
    return context;
}

}  // namespace engine
