/*
 * Rebuilds key-value rows from the raw bytes of a database file and its log, without opening the
 * database. FromRawFile loads both, then tries a list of page sizes; for each, a Pages object cuts
 * the bytes into numbered pages and goes from leaf page to cell to payload to record. The size
 * that yields the most rows wins. Bounds checks along the way drop a damaged cell or leave its
 * page, and the search goes on with the next one. Pages holds views into the loaded strings, so
 * these must outlive it, while the rows own their copies.
 */
#include "engine/store/StoreSalvage.h"

#include "engine/store/PackedText.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// SQLite's file layout (sqlite.org/fileformat.html): 100-byte header on page 1, big-endian numbers.
constexpr std::size_t FILE_HEADER = 100;
constexpr std::size_t WAL_HEADER = 32;
constexpr std::size_t WAL_FRAME_HEADER = 24;
constexpr uint8_t TABLE_LEAF = 0x0D;
constexpr std::size_t MAX_OVERFLOW_PAGES = 100'000;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The caller checks that at + width lies inside bytes; a width above 4 would push the high bytes
// out of the result.
uint32_t Big(std::string_view bytes, std::size_t at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// SQLite's variable-length integer; nothing when it runs past the end.
std::optional<uint64_t> Varint(std::string_view bytes, std::size_t& at) {
    uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        // Eight bytes of 7 bits give 56, so the ninth adds all its 8 bits to fill 64. A shorter
        // number ends at the first byte below 0x80: 0x81 0x00 is 1 << 7 | 0 = 128.
        if (i == 8) return value << 8 | byte;
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) return value;
    }
    return value;
}

bool ValidPageSize(std::size_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

class Pages {
public:
    Pages(const std::string& file, const std::string& wal, std::size_t pageSize) : pageSize_(pageSize) {
        // Page numbers start at 1. A cut-off page at the end is left out, so each view held is
        // exactly pageSize long, which Payload relies on.
        for (std::size_t at = 0; at + pageSize <= file.size(); at += pageSize) {
            pages_[at / pageSize + 1] = std::string_view(file).substr(at, pageSize);
        }
        // Later frames hold newer copies of their page.
        if (wal.size() >= WAL_HEADER && Big(wal, 8, 4) == pageSize) {
            for (std::size_t at = WAL_HEADER; at + WAL_FRAME_HEADER + pageSize <= wal.size();
                 at += WAL_FRAME_HEADER + pageSize) {
                const uint32_t number = Big(wal, at, 4);
                // A frame replaces the file's page of the same number, so that page is read once,
                // in its logged form.
                if (number > 0) pages_[number] = std::string_view(wal).substr(at + WAL_FRAME_HEADER, pageSize);
            }
        }
    }

    StoreRows Rows() const {
        StoreRows rows;
        for (const auto& [number, page] : pages_) ReadLeaf(number, page, rows);
        return rows;
    }

private:
    void ReadLeaf(uint32_t number, std::string_view page, StoreRows& rows) const {
        // On page 1 the leaf's own header follows the file header, but its cell pointers still
        // count from the start of the page.
        const std::size_t header = number == 1 ? FILE_HEADER : 0;
        if (page.size() < header + 8 || static_cast<uint8_t>(page[header]) != TABLE_LEAF) return;
        const uint32_t cells = Big(page, header + 3, 2);
        for (uint32_t cell = 0; cell < cells; ++cell) {
            const std::size_t pointer = header + 8 + 2 * cell;
            // A damaged count can claim more cells than the page has room for.
            if (pointer + 2 > page.size()) return;
            ReadCell(page, Big(page, pointer, 2), rows);
        }
    }

    void ReadCell(std::string_view page, std::size_t at, StoreRows& rows) const {
        const std::optional<uint64_t> size = Varint(page, at);
        // The second number is the row id, read only to move `at` on to the payload.
        if (!size || !Varint(page, at) || *size > (uint64_t{1} << 31)) return;
        const std::optional<std::string> payload = Payload(page, at, *size);
        if (payload) ReadRecord(*payload, rows);
    }

    // The row's bytes: the part in the cell, then the chain of overflow pages.
    std::optional<std::string> Payload(std::string_view page, std::size_t at, uint64_t size) const {
        const std::size_t usable = pageSize_;
        const std::size_t most = usable - 35;
        std::size_t local = size;
        if (size > most) {
            // A row too long for its cell keeps a part chosen so that the overflow pages come out
            // full, if that part fits. With 4096-byte pages most is 4061 and least 489: 5000 bytes
            // keep 489 + 4511 % 4092 = 908, leaving 4092 for one full page; 4100 bytes would keep
            // 4100, which is over 4061, so 489 stay.
            const std::size_t least = (usable - 12) * 32 / 255 - 23;
            const std::size_t fit = least + (size - least) % (usable - 4);
            local = fit <= most ? fit : least;
        }
        if (at + local > page.size()) return std::nullopt;
        std::string payload(page.substr(at, local));
        if (local == size) return payload;
        if (at + local + 4 > page.size()) return std::nullopt;
        uint32_t next = Big(page, at + local, 4);
        for (std::size_t hops = 0; payload.size() < size; ++hops) {
            // Page 0 is never in the map, so a chain that ends too early fails here and the row is
            // dropped, not returned short.
            const auto found = pages_.find(next);
            if (found == pages_.end() || hops > MAX_OVERFLOW_PAGES) return std::nullopt;
            const std::string_view overflow = found->second;
            const std::size_t take = std::min<std::size_t>(size - payload.size(), usable - 4);
            payload.append(overflow.substr(4, take));
            next = Big(overflow, 0, 4);
        }
        return payload;
    }

    // (key, value): the key as text, the value as text, a packed blob or an integer.
    static void ReadRecord(std::string_view payload, StoreRows& rows) {
        std::size_t at = 0;
        const std::optional<uint64_t> headerSize = Varint(payload, at);
        if (!headerSize || *headerSize > payload.size()) return;
        std::vector<uint64_t> types;
        // The header's size counts its own bytes too, so the types run from `at` up to headerSize
        // and the values start right there.
        while (at < *headerSize) {
            const std::optional<uint64_t> type = Varint(payload, at);
            if (!type) return;
            types.push_back(*type);
        }
        if (types.size() != 2 || types[0] < 13 || types[0] % 2 == 0) return;
        std::size_t body = *headerSize;
        // Text types are the odd numbers from 13 on: type 21 means (21 - 13) / 2 = 4 bytes.
        const std::size_t keyLength = (types[0] - 13) / 2;
        if (body + keyLength > payload.size()) return;
        std::string key(payload.substr(body, keyLength));
        body += keyLength;
        const uint64_t type = types[1];
        if (type >= 12) {
            const bool blob = type % 2 == 0;  // a packed value; text is odd
            const std::size_t length = (type - (blob ? 12 : 13)) / 2;
            if (body + length > payload.size()) return;
            const std::string_view stored = payload.substr(body, length);
            auto value = std::make_shared<const std::string>(blob ? PackedText::FromBlob(stored, key) : std::string(stored));
            rows.insert_or_assign(std::move(key), std::move(value));
        } else if (type >= 1 && type <= 6) {
            static constexpr int WIDTHS[] = {0, 1, 2, 3, 4, 6, 8};
            const int width = WIDTHS[type];
            if (body + static_cast<std::size_t>(width) > payload.size()) return;
            uint64_t value = 0;
            for (int i = 0; i < width; ++i) value = value << 8 | static_cast<uint8_t>(payload[body + i]);
            // Sign-extend from the stored width.
            const int shift = 64 - 8 * width;
            // The bytes FF FE read as 65534; moved up 48 bits and back down as a signed number
            // they give -2.
            rows.insert_or_assign(std::move(key), static_cast<int64_t>(value << shift) >> shift);
        } else if (type == 8 || type == 9) {
            // These two types are the constants 0 and 1 themselves and have no bytes in the body.
            rows.insert_or_assign(std::move(key), int64_t{type == 9 ? 1 : 0});
        }
    }

    std::size_t pageSize_;
    std::map<uint32_t, std::string_view> pages_;
};

}  // namespace

StoreRows StoreSalvage::FromRawFile(const std::string& path) {
    const std::string file = ReadAll(path);
    const std::string wal = ReadAll(path + "-wal");
    // The header's page size when it is still readable, else every size SQLite can use.
    std::vector<std::size_t> sizes;
    if (file.size() >= FILE_HEADER) {
        // The field has two bytes and cannot hold 65536, which is stored as 1.
        const std::size_t stated = Big(file, 16, 2) == 1 ? 65536 : Big(file, 16, 2);
        if (ValidPageSize(stated)) sizes.push_back(stated);
    }
    if (wal.size() >= WAL_HEADER && ValidPageSize(Big(wal, 8, 4))) sizes.push_back(Big(wal, 8, 4));
    for (std::size_t size = 512; size <= 65536; size *= 2) sizes.push_back(size);
    StoreRows best;
    for (const std::size_t size : sizes) {
        StoreRows rows = Pages(file, wal, size).Rows();
        // Only a strictly larger result replaces the best, so on a tie the size tried earlier
        // stays, and meeting a header's size again in the list changes nothing.
        if (rows.size() > best.size()) best = std::move(rows);
    }
    return best;
}

}  // namespace engine
