/*
 * Decides from the text alone whether an address is http or https with something where the host
 * belongs; nothing is looked up.
 */
#include "engine/net/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               // Only the address is lowered, so the prefix must be given in lower case.
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

}  // namespace

bool WebAddress::IsHttp(std::string_view url) {
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (!clean) {
        return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

}  // namespace engine
