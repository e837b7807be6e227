// One content catalog's loader (chosen when the target is built): any bytes in its file either load
// or give ContentError with problems that each name the file; never a crash or a hang.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/content/ContentError.h"
#include "game/content/HeroCatalogLoader.h"
#include "game/content/ItemCatalogLoader.h"
#include "game/content/MonsterCatalogLoader.h"
#include "game/content/PricePolicyLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::filesystem::path folder = fuzz::Folder() / "content";
    fuzz::WriteFile(folder / HEROFOLD_FUZZ_LOADER::FILE_NAME,
                    std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        (void)HEROFOLD_FUZZ_LOADER::Load(folder);
    } catch (const game::ContentError& error) {
        const std::string name = std::string("content/") + HEROFOLD_FUZZ_LOADER::FILE_NAME;
        if (error.Problems().empty()) fuzz::Broken("an error without a problem");
        for (const std::string& problem : error.Problems()) {
            if (problem.find(name) != 0) fuzz::Broken("a problem that does not name the file");
        }
    }
    return 0;
}
