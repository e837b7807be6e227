// A stored value read back: any bytes of a BLOB give back a text (or, damaged, the bytes as they are),
// never a crash, a hang or an allocation a stated length asks for; and any text that packs unpacks to
// itself.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/store/PackedText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)engine::PackedText::FromBlob(bytes, "fuzz");
    if (const auto packed = engine::PackedText::Pack(bytes)) {
        if (engine::PackedText::FromBlob(*packed, "fuzz") != bytes) fuzz::Broken("a packed text unpacks to another");
    }
    return 0;
}
