// The language file's reader: any bytes give a table or one error line that names the file, never a
// crash, and every key of a table that was read has both texts.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "game/content/ContentError.h"
#include "game/content/LangLoader.h"
#include "game/locale/LangFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::filesystem::path& folder = fuzz::Folder();
    fuzz::WriteFile(folder / game::LangFile::FILE_NAME, std::string_view(reinterpret_cast<const char*>(data), size));
    const game::LangFileResult read = game::LangFile::Read(folder / game::LangFile::FILE_NAME, "content/Lang.json");
    if (!read.Ok() && read.error.find("content/Lang.json") != 0) fuzz::Broken("an error that does not name the file");
    try {
        const game::LangTable table = game::LangLoader::Load(folder);
        for (const std::string& key : table.Keys()) {
            const game::LangEntry* entry = table.Find(key);
            if (!entry || !entry->Text("ko") || !entry->Text("en")) fuzz::Broken("a key without both texts");
        }
    } catch (const game::ContentError&) {
    }
    return 0;
}
