/*
 * Fills and shows the panel that lists the run's current bonuses. Opening it rebuilds the text
 * from Game, the enemy generator and the DPS manager and sets the REBORN icons before the panel is
 * activated. The bonus functions turn a REBORN count into a percentage, which the text shows
 * beside any running boost.
 */
#include "game/economy/ImprovementStatusWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Game.h"
#include "game/locale/LanguageManager.h"
#include "game/stages/DPSManager.h"
#include "game/stages/Enemy.h"
#include "game/stages/EnemyGenerator.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

constexpr int32_t FULL_BONUS_REBORNS = 3;

std::string F(double value, int decimals) { return NumberFormat::Fixed(value, decimals); }

// The boost's running strength in yellow, then the REBORN bonus in blue.
std::string Suffix(bool boosted, float multiple, int32_t rebornCount, int64_t rebornBonus) {
    // Stays empty when no boost runs and no REBORN has been done, so the line then ends after its
    // base percentage.
    std::string suffix;
    if (boosted) suffix = "<color=yellow>+ " + F(multiple, 0) + "%</color>";
    if (rebornCount >= 1) suffix += "<color=#6699ff> + " + std::to_string(rebornBonus) + "%</color>";
    return suffix;
}

// The first three REBORNs give 300 % each and later ones give perLateReborn each. Five REBORNs at
// 20 give 900 + 2 * 20 = 940; at 10 they give 920.
int64_t RebornBonus(int32_t rebornCount, int64_t perLateReborn) {
    int64_t bonus = 300 * static_cast<int64_t>(std::min(rebornCount, FULL_BONUS_REBORNS));
    if (rebornCount > FULL_BONUS_REBORNS) bonus += perLateReborn * (rebornCount - FULL_BONUS_REBORNS);
    return bonus;
}

}  // namespace

void ImprovementStatusWindow::Awake() { Instance = this; }

void ImprovementStatusWindow::OnDestroy() {
    // If a newer window has already taken over Instance, destroying this one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void ImprovementStatusWindow::OpenImprovementStatusWindow() {
    SoundManager::Instance->PlayUIClickSound();
    // Refreshed before activation, so the panel does not appear with the values of an earlier
    // opening.
    UpdateStatusText();
    if (m_improvementStatusPanel) m_improvementStatusPanel->SetActive(true);
}

void ImprovementStatusWindow::CloseImprovementStatusWindow() {
    SoundManager::Instance->PlayUIClickSound();
    if (m_improvementStatusPanel) m_improvementStatusPanel->SetActive(false);
}

int64_t ImprovementStatusWindow::GoldRebornBonus(int32_t rebornCount) { return RebornBonus(rebornCount, 20); }

int64_t ImprovementStatusWindow::AttackRebornBonus(int32_t rebornCount) { return RebornBonus(rebornCount, 10); }

void ImprovementStatusWindow::UpdateStatusText() {
    // StatusText dereferences Game::Instance without a check of its own, so this guard has to come
    // first.
    if (!Game::Instance) return;
    const int32_t reborns = Game::Instance->rebornCount;
    for (size_t i = 0; i < rebornIcons.size(); ++i) {
        // Icon i stands for REBORN i + 1: after two REBORNs, icons 0 and 1 are lit and the rest
        // are off.
        if (rebornIcons[i]) rebornIcons[i]->SetActive(reborns >= static_cast<int32_t>(i) + 1);
    }
    if (m_statusText) m_statusText->SetText(StatusText());
}

std::string ImprovementStatusWindow::StatusText() {
    const Game& game = *Game::Instance;
    const Improvement& total = *game.TotalImprovement;
    const int32_t r = game.rebornCount;
    const std::string unit = LanguageManager::Pick("초", "s");
    const std::string none = LanguageManager::Pick("없음", "None");

    std::string text;
    const EnemyGenerator* enemies = EnemyGenerator::Instance;
    // The stage line is left out while there is no current enemy, because its name is read from
    // that object. The stored number starts at 0, hence the + 1 for display.
    if (enemies && enemies->CurrentEnemy) {
        text += LanguageManager::Pick("스테이지", "Stage") + " " +
                std::to_string(enemies->CurrentEnemyNumber + 1) + ": " + enemies->CurrentEnemy->Name() +
                "\n\n";
    }
    const float dps = DPSManager::Instance ? DPSManager::Instance->DPS() : 0.0f;
    text += LanguageManager::Pick("초당 대미지(DPS)", "Damage Per Second") + ": " + F(dps, 2) + "\n\n";

    const std::string attackSuffix =
        Suffix(total.attackPowerMultipleEnabled, total.attackPowerMultiple, r, AttackRebornBonus(r));
    const std::string goldSuffix = Suffix(total.goldMultipleEnabled, total.goldMultiple, r, GoldRebornBonus(r));
    // The item total, boost and REBORN bonus are printed as separate terms and are not summed
    // here.
    text += "<color=#ff0000>" + LanguageManager::Pick("공격력 증가", "Attack Power") +
            "</color>: " + F(total.attackPower, 0) + "% " + attackSuffix + "\n";
    text += LanguageManager::Pick("금화 획득량 증가", "Gold Earning") + ": " + F(total.moreGoldRate, 1) +
            "% " + goldSuffix + "\n";
    text += "<color=#ff0000>" + LanguageManager::Pick("치명타 확률", "Critical Rate") +
            "</color>: " + F(total.criticalRate, 0) + "%\n";
    text += "<color=#ff0000>" + LanguageManager::Pick("치명타 대미지", "Critical Damage") +
            "</color>: " + F(Game::CRITICAL_DAMAGE_BASE + total.criticalDamage, 0) + "%\n";
    text += LanguageManager::Pick("인구수", "Population") + ": " + F(total.maxUnitCount, 0) + "\n";
    // spawnTime already includes its base, unlike the magnet and gem values below, which are
    // offsets and need theirs added.
    text += LanguageManager::Pick("소환 시간", "Spawn Time") + ": " + F(total.spawnTime, 2) + unit + "\n";
    // The flag decides, not the offset, since Append can change the offset while the effect is
    // off. An offset of -35 shows as 40 - 35 = 5.00.
    text += LanguageManager::Pick("자동 합성 시간", "Magnet Time") + ": " +
            (total.magneticTimeEnabled ? F(Improvement::MAGNETIC_TIME_BASE + total.magneticTime, 2) + unit
                                       : none) +
            "\n";
    text += LanguageManager::Pick("자동 보석 획득 시간", "Gem Time") + ": " +
            (total.gemTimeEnabled ? F(Improvement::GEM_TIME_BASE + total.gemTime, 2) + unit : none) + "\n";
    text += "<color=#ffff00>" + LanguageManager::Pick("급속 성장 확률", "Double Up Rate") +
            "</color>: " + F(total.fastImprovementRate, 2) + "%\n\n";
    text += "<color=#6699ff>" + LanguageManager::Pick("환생 횟수", "REBORN Count") + "</color>: " + F(r, 0);
    return text;
}

}  // namespace game
