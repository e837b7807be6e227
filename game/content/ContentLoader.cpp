/*
 * Locates the content folder and assembles one GameContent from its files. Each loader runs inside
 * Collect, which turns a thrown ContentError into entries of a shared problem list. The result is
 * returned only if that list is still empty after the cross-check.
 */
#include "game/content/ContentLoader.h"

#include "engine/system/AppInfo.h"
#include "game/content/ContentCrossCheck.h"
#include "game/content/ContentError.h"
#include "game/content/HeroCatalogLoader.h"
#include "game/content/ItemCatalogLoader.h"
#include "game/content/LangLoader.h"
#include "game/content/MonsterCatalogLoader.h"
#include "game/content/PricePolicyLoader.h"

namespace game {
namespace {

// Runs one loader and keeps its problems, so that one run reports every broken file.
template <typename Load>
void Collect(Load load, std::vector<std::string>& problems) {
    // Only ContentError is collected; other exceptions pass through to the caller. When a loader
    // throws, its assignment never happens and that part of the content stays default.
    try {
        load();
    } catch (const ContentError& error) {
        problems.insert(problems.end(), error.Problems().begin(), error.Problems().end());
    }
}

}  // namespace

std::filesystem::path ContentLoader::DefaultFolder() {
    // Resolved on the first call and kept for the rest of the run, so a folder created later is
    // not noticed.
    static const std::filesystem::path found = [] {
        const std::filesystem::path program = engine::AppInfo::ExecutableFolder();
        const std::filesystem::path beside = program / "content";
        // Normalising is purely textual: a program in /usr/bin gives /usr/share/herofold/content.
        const std::filesystem::path installed = (program / ".." / "share" / "herofold" / "content").lexically_normal();
        std::error_code error;
        // With the error_code overload, a path that cannot be examined counts as no directory
        // instead of throwing.
        if (!std::filesystem::is_directory(beside, error) && std::filesystem::is_directory(installed, error)) {
            return installed;
        }
        return beside;
    }();
    return found;
}

GameContent ContentLoader::Load(const std::filesystem::path& folder) {
    GameContent content;
    std::vector<std::string> problems;
    Collect([&] { content.HeroProfiles = HeroCatalogLoader::Load(folder); }, problems);
    Collect([&] { content.MonsterProfiles = MonsterCatalogLoader::Load(folder); }, problems);
    Collect([&] { content.ItemProfiles = ItemCatalogLoader::Load(folder); }, problems);
    Collect([&] { content.PricePolicy = PricePolicyLoader::Load(folder); }, problems);
    Collect([&] { content.Lang = LangLoader::Load(folder); }, problems);
    // Cross-references are only meaningful once every file has loaded.
    if (problems.empty()) problems = ContentCrossCheck::Check(content, folder);
    if (!problems.empty()) throw ContentError(std::move(problems));
    return content;
}

}  // namespace game
