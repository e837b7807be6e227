#pragma once
// A WebResult as bytes, the way the page fetch's process hands it back through its pipe:
// a line "ok status errorBytes bodyBytes", then the error text, then the body.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebResult.h"

namespace engine {

class WebResultRecord {
public:
    // Longer error texts are cut: curl's own are at most 256 bytes.
    static constexpr std::size_t MAX_ERROR_BYTES = 1024;
    // The most a record with a body of maxBodyBytes can take.
    static std::size_t MaxBytes(std::size_t maxBodyBytes) { return 64 + MAX_ERROR_BYTES + maxBodyBytes; }

    static std::string Encode(const WebResult& result);
    // Nothing unless the bytes are exactly one whole record.
    static std::optional<WebResult> Decode(std::string_view bytes);
};

}  // namespace engine
