/*
 * Builds a whole PNG in memory, then writes it to disk in one go. Both Write overloads reduce
 * their image to RGBA bytes with a row pitch and pass it to WriteRgba, which calls Encode for the
 * file's bytes and logs any failure to encode or save them.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

// Written with zlib, which the game links anyway, rather than an image library that would load
// a dozen decoders with the game only to save a screenshot now and then.
namespace engine {
namespace {

constexpr std::array<uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t BIT_DEPTH = 8;
constexpr uint8_t COLOUR_TYPE_RGBA = 6;
constexpr uint8_t FILTER_NONE = 0;

// PNG stores numbers with the highest byte first, whatever the machine's order: 800 is written as
// 0, 0, 3, 32.
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// The length counts the data alone, not the type. The array of five chars takes a four-letter
// literal with its terminator, which is not written.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    PutBigEndian(out, uint32_t(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data.
    PutBigEndian(out, uint32_t(crc32(0, out.data() + typeAt, uInt(out.size() - typeAt))));
}

// Rows of RGBA bytes, each behind its filter byte, compressed.
bool Encode(const uint8_t* pixels, int width, int height, int pitch, std::vector<uint8_t>& file) {
    const size_t rowBytes = size_t(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * size_t(height));
    for (int y = 0; y < height; ++y) {
        raw.push_back(FILTER_NONE);
        // Rows are found by pitch, since a surface may pad them; only rowBytes of each are copied.
        const uint8_t* row = pixels + size_t(y) * size_t(pitch);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // compressBound gives the worst case to allocate; compress2 then sets packedSize to what it
    // used, and the buffer is cut to that.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return false;
    }
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutBigEndian(header, uint32_t(width));
    PutBigEndian(header, uint32_t(height));
    header.insert(header.end(), {BIT_DEPTH, COLOUR_TYPE_RGBA, 0, 0, 0});  // deflate, adaptive filters, no interlace
    file.assign(SIGNATURE.begin(), SIGNATURE.end());
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    return true;
}

bool WriteRgba(const uint8_t* pixels, int width, int height, int pitch, const std::string& path) {
    std::vector<uint8_t> file;
    // Sizes are checked before Encode, whose casts to size_t would turn a negative one into a huge
    // count.
    if (width <= 0 || height <= 0 || !Encode(pixels, width, height, pitch, file)) {
        Log::Error("Image " + path + " could not be encoded");
        return false;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    bool written = out && std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
    int error = errno;
    // Buffered bytes may fail to reach the disk only at the close, so its result counts as well.
    // Releasing the pointer first prevents a second close by the deleter, and an earlier write
    // error keeps its own errno.
    if (out && std::fclose(out.release()) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) Log::Error("Image " + path + " could not be written: " + std::strerror(error));
    return written;
}

}  // namespace

// Canvas rows are packed without padding, so the pitch is simply the width times the size of a
// pixel.
bool PngFile::Write(const PixelCanvas& image, const std::string& path) {
    // Color32 is laid out r, g, b, a in memory.
    return WriteRgba(reinterpret_cast<const uint8_t*>(image.Pixels().data()), image.Width(), image.Height(),
                     image.Width() * int(sizeof(Color32)), path);
}

bool PngFile::Write(SDL_Surface* image, const std::string& path) {
    if (!image) return false;
    // Converting to RGBA32 gives r, g, b, a in byte order from any source format SDL can convert.
    // The caller's surface stays as it was, and the copy is freed on return.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        Log::Error("Image " + path + " could not be converted: " + SDL_GetError());
        return false;
    }
    return WriteRgba(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, path);
}

}  // namespace engine
