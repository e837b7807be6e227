// The platform stand-ins' JSON files (account, progress, saved games, purchases, ad views, review
// prompt, failure settings): any bytes in any of them are read, or set aside and logged, never a crash.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/AdViewLog.h"
#include "platform/GameServicesAccount.h"
#include "platform/PlatformSettings.h"
#include "platform/ProgressStore.h"
#include "platform/SavedGameStore.h"
#include "platform/StandInReviewPrompt.h"
#include "platform/TransactionLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::filesystem::path& folder = fuzz::FreshFolder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {platform::GameServicesAccount::FILE_NAME, platform::ProgressStore::FILE_NAME,
                             platform::SavedGameStore::FILE_NAME, platform::TransactionLog::FILE_NAME,
                             platform::PlatformSettings::FILE_NAME, platform::StandInReviewPrompt::FILE_NAME,
                             "rewarded-ads-fuzz.json"}) {
        fuzz::WriteFile(folder / name, bytes);
    }
    platform::GameServicesAccount account(folder, "Player");
    // The ids declared here are the ones reported just below, so those calls change known entries
    // on top of whatever the damaged file gave.
    platform::ProgressStore progress(folder, {{"board", "Board"}}, {{"once", "Once", 0}, {"steps", "Steps", 5}});
    progress.ReportScore("board", 7);
    progress.Increment("steps", 2);
    platform::SavedGameStore savedGames(folder);
    platform::TransactionLog purchases(folder);
    // The name matches the ending of rewarded-ads-fuzz.json in the list above; change the two
    // together.
    platform::AdViewLog ads(folder, "fuzz");
    ads.RecordShown("unit");
    (void)platform::PlatformSettings::Section(folder, "ads");
    // Declared before the prompt that takes it, so it is destroyed after it.
    engine::MainThreadQueue queue;
    platform::StandInReviewPrompt review(folder, queue);
    return 0;
}
