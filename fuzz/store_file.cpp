// Reading rows straight from the pages of a damaged store file: any bytes, in the file and in its
// write-ahead log, give some rows or none, never a crash, a hang or a read past the end.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/store/StoreSalvage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::filesystem::path file = fuzz::Folder() / "store.sqlite3";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first half as the file, the rest as its log: both are read together.
    fuzz::WriteFile(file, bytes.substr(0, size / 2));
    fuzz::WriteFile(file.string() + "-wal", bytes.substr(size / 2));
    (void)engine::StoreSalvage::FromRawFile(file.string());
    return 0;
}
