#include "engine/system/AppInfo.h"

#include <SDL.h>

#include "engine/core/BuildInfo.h"

namespace engine {

std::string_view AppInfo::Version() { return HEROFOLD_VERSION; }

std::string_view AppInfo::Identifier() { return HEROFOLD_APP_ID; }

// SDL answers this from how it was built, so it needs no initialisation.
std::string_view AppInfo::Platform() { return SDL_GetPlatform(); }

std::filesystem::path AppInfo::ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        std::error_code error;
        return std::filesystem::current_path(error);
    }
    std::filesystem::path folder = base;
    SDL_free(base);
    return folder;
}

}  // namespace engine
