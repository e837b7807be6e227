/*
 * Hands an address to SDL only after WebAddress::IsHttp accepts it, and logs the refusal, the
 * attempt and any failure SDL reports.
 */
#include "engine/system/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/net/WebAddress.h"

namespace engine {

bool UrlOpener::Open(const std::string& url) {
    if (!WebAddress::IsHttp(url)) {
        Log::Error("refused to open a non-web address: " + url);
        return false;
    }
    Log::Info("opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
