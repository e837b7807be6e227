/*
 * Loads the language table in two steps. LangFile::Parse builds it, and its error is thrown at
 * once because there is no good table to go on with; after that the Korean and English texts of
 * each key are checked, and the empty ones are thrown together.
 */
#include "game/content/LangLoader.h"

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/locale/LangFile.h"

namespace game {

LangTable LangLoader::Load(const std::filesystem::path& folder) {
    const std::string name = ContentFile::DisplayName(folder, LangFile::FILE_NAME);
    LangFileResult result = LangFile::Parse(ContentFile::Read(folder, LangFile::FILE_NAME), name);
    if (!result.Ok()) throw ContentError({result.error});

    std::vector<std::string> problems;
    const auto& keys = result.table.Keys();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // The key comes from the table's own key list, so the lookup finds an entry and can be
        // dereferenced directly.
        const LangEntry& entry = *result.table.Find(keys[index]);
        for (const char* locale : {"ko", "en"}) {
            if (entry.Text(locale)->empty()) {
                problems.push_back(name + ": entry " + std::to_string(index) + " (\"" + keys[index] +
                                   "\"): \"" + locale + "\" is empty");
            }
        }
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    // A member of a local is not moved implicitly on return, so without std::move the table would
    // be copied.
    return std::move(result.table);
}

}  // namespace game
