/*
 * Turns a WebResult into one string of bytes and back. The header carries the lengths of both
 * texts, so they need no escaping and may contain newlines, and a record cut short on its way is
 * recognised.
 */
#include "engine/net/WebResultRecord.h"

#include <charconv>

namespace engine {
namespace {

// Reads one decimal number and the separator after it.
template <typename Number>
bool ReadField(std::string_view& text, char separator, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() + text.size() || *end != separator) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

}  // namespace

std::string WebResultRecord::Encode(const WebResult& result) {
    // Cut before the header is built, so the written length matches the bytes that follow.
    const std::string_view error = std::string_view(result.error).substr(0, MAX_ERROR_BYTES);
    // Status 200 with the body "hi" and no error gives "1 200 0 2", a newline and "hi".
    std::string record = std::to_string(result.ok ? 1 : 0) + ' ' + std::to_string(result.status) + ' ' +
                         std::to_string(error.size()) + ' ' + std::to_string(result.body.size()) + '\n';
    record.append(error);
    record.append(result.body);
    return record;
}

std::optional<WebResult> WebResultRecord::Decode(std::string_view bytes) {
    int ok = 0;
    WebResult result;
    std::size_t errorBytes = 0;
    std::size_t bodyBytes = 0;
    if (!ReadField(bytes, ' ', ok) || !ReadField(bytes, ' ', result.status) || !ReadField(bytes, ' ', errorBytes) ||
        !ReadField(bytes, '\n', bodyBytes)) {
        return std::nullopt;
    }
    // The error's length is compared with what is left before it is subtracted, as the unsigned
    // difference would otherwise wrap round. The body must then fill the rest exactly: missing or
    // surplus bytes both fail.
    if ((ok != 0 && ok != 1) || errorBytes > MAX_ERROR_BYTES || errorBytes > bytes.size() ||
        bodyBytes != bytes.size() - errorBytes) {
        return std::nullopt;
    }
    result.ok = ok == 1;
    result.error = bytes.substr(0, errorBytes);
    result.body = bytes.substr(errorBytes);
    return result;
}

}  // namespace engine
