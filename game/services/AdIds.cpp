/*
 * Copies both networks' ids for both phone platforms into the manager, whose Awake then picks the
 * set for the platform it runs on.
 */
#include "game/services/AdIds.h"

#include "game/services/AdsManager.h"

namespace game {

void AdIds::Configure(AdsManager& manager) {
    manager.ads_androidGameId = SECONDARY_ANDROID_GAME_ID;
    manager.ads_iosGameId = SECONDARY_IOS_GAME_ID;
    manager.ads_androidAdUnitId = SECONDARY_ANDROID_PLACEMENT;
    manager.ads_iosAdUnitId = SECONDARY_IOS_PLACEMENT;
    manager.primary_androidAdUnitId = PRIMARY_ANDROID_AD_UNIT;
    manager.primary_iosAdUnitId = PRIMARY_IOS_AD_UNIT;
}

}  // namespace game
