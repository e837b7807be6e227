/*
 * Points the cloud save at the services first, then builds the sheets over the same object and
 * returns their host.
 */
#include "game/services/GameServicesSetup.h"

#include "game/save/CloudManager.h"
#include "game/services/StandInSheetsBuilder.h"
#include "platform/StandInGameServices.h"

namespace game {

StandInSheetHost& GameServicesSetup::Install(engine::Scene& scene, platform::StandInGameServices& services) {
    CloudManager::SetGameServices(&services);
    return StandInSheetsBuilder::Build(scene, services);
}

}  // namespace game
