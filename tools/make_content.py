#!/usr/bin/env python3
"""Writes the catalogs content/heroes.json, content/monsters.json and content/items.json, and the
catalog entries of content/Lang.json (names and descriptions in Korean and English).

The numbers come from the formulas below; docs/content.md explains them and the pacing they aim for.
Change a formula or a text here, run the script, run the tests (the balance simulation reports the
new pacing) and commit the JSON it writes. Keys of Lang.json that no catalog owns (screen labels
added by hand) are kept as they are, after the catalog entries.
"""
import json
import math
import pathlib
import sys

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"

# ---------------------------------------------------------------------------------------------------
# Heroes, weakest first. (key, sprite, Korean name, English name, Korean line, English line, build)
# The sprite name's last word picks the weapon and headgear of the hero's picture. build shapes the
# timing: "quick" heroes strike more often for less, "heavy" ones less often for more, which the
# attack power makes up so that every hero keeps the same step in damage per second.
HEROES = [
    ("RECRUIT", "recruit", "신병", "Recruit",
     "실력보다 용기가 앞서는 새내기 병사.", "A fresh recruit with more courage than skill.", "normal"),
    ("SWORDSMAN", "swordsman", "검사", "Swordsman",
     "어릴 때부터 검 한 자루로 살아왔다.", "Has lived by the sword since childhood.", "normal"),
    ("ARCHER", "archer", "궁수", "Archer",
     "백 걸음 밖의 과녁도 놓치지 않는다.", "Never misses a target at a hundred paces.", "quick"),
    ("SPEARMAN", "spearman", "창병", "Spearman",
     "긴 창으로 전열을 굳게 지킨다.", "Holds the line with a long spear.", "normal"),
    ("APPRENTICE_MAGE", "apprentice_mage", "견습 마법사", "Apprentice Mage",
     "주문은 서툴러도 불꽃만큼은 뜨겁다.", "Her spells are clumsy, but her fire burns hot.", "normal"),
    ("KNIGHT", "knight", "기사", "Knight",
     "왕국을 지키기로 맹세한 기사.", "Sworn to protect the realm.", "heavy"),
    ("RANGER", "ranger", "레인저", "Ranger",
     "숲을 누비며 적의 발자국을 쫓는다.", "Tracks every foe through the deep woods.", "quick"),
    ("MONK", "monk", "무도승", "Monk",
     "오랜 수련으로 주먹이 강철처럼 단단하다.", "Years of training made his fists hard as steel.", "quick"),
    ("CLERIC", "cleric", "사제", "Cleric",
     "기도가 눈부신 빛이 되어 적을 태운다.", "Her prayers burn foes with blinding light.", "normal"),
    ("BERSERKER", "berserker", "광전사", "Berserker",
     "싸움이 격해질수록 더욱 강해진다.", "Grows stronger the fiercer the battle.", "heavy"),
    ("ROGUE", "rogue", "도적", "Rogue",
     "적의 지갑과 급소를 한꺼번에 노린다.", "Goes for your purse and your weak spot at once.", "quick"),
    ("BATTLE_MAGE", "battle_mage", "전투 마법사", "Battle Mage",
     "책보다 전장에서 더 많은 주문을 배웠다.", "Learned more spells on the battlefield than from books.", "normal"),
    ("PALADIN", "paladin", "성기사", "Paladin",
     "빛나는 갑옷을 두른 신성한 전사.", "A holy warrior clad in shining armor.", "heavy"),
    ("ASSASSIN", "assassin", "암살자", "Assassin",
     "눈 깜짝할 새 그림자 속에서 급소를 찌른다.", "Strikes from the shadows before you can blink.", "quick"),
    ("WARLOCK", "warlock", "흑마법사", "Warlock",
     "어둠과 거래해 강대한 힘을 얻었다.", "Made a deal with the dark for his power.", "normal"),
    ("TEMPLAR", "templar", "성전사", "Templar",
     "고대 신전을 지키는 마지막 수호자.", "The last guardian of the ancient temple.", "heavy"),
    ("GLADIATOR", "gladiator", "검투사", "Gladiator",
     "투기장에서 백 번 싸워 백 번 이겼다.", "A hundred fights in the arena, a hundred wins.", "normal"),
    ("WARLORD", "warlord", "전쟁군주", "Warlord",
     "천 명의 병사를 승리로 이끈 지휘관.", "Has led a thousand soldiers to victory.", "heavy"),
    ("NINJA", "ninja", "닌자", "Ninja",
     "소리 없이 나타나 흔적 없이 사라진다.", "Comes without a sound, leaves without a trace.", "quick"),
    ("ARCHMAGE", "archmage", "대마법사", "Archmage",
     "말 한마디로 하늘마저 뒤흔든다.", "Can shake the very sky with a single word.", "normal"),
    ("DRAGOON", "dragoon", "용기병", "Dragoon",
     "아찔한 높이에서 뛰어내려 적을 꿰뚫는다.", "Leaps into battle from dizzying heights.", "normal"),
    ("SWORD_SAINT", "sword_saint", "검성", "Sword Saint",
     "강철도 비단처럼 베어 낸다.", "Cuts through steel as if it were silk.", "quick"),
    ("STORM_CALLER", "storm_caller", "폭풍술사", "Storm Caller",
     "그가 부르면 천둥이 응답한다.", "Thunder answers his every call.", "normal"),
    ("HIGH_PRIEST", "high_priest", "대사제", "High Priest",
     "그의 축복 아래에서는 누구도 쓰러지지 않는다.", "No one falls under his blessing.", "normal"),
    ("RUNE_KNIGHT", "rune_knight", "룬 기사", "Rune Knight",
     "갑옷에 새긴 룬이 싸울수록 밝게 빛난다.", "The runes on her armor glow brighter with every fight.", "heavy"),
    ("NECROMANCER", "necromancer", "강령술사", "Necromancer",
     "쓰러진 적마저 일으켜 제 편으로 삼는다.", "Raises even fallen foes to fight for him.", "normal"),
    ("DRAGON_KNIGHT", "dragon_knight", "용기사", "Dragon Knight",
     "용을 타고 전장 한가운데로 뛰어든다.", "Rides a dragon into the heart of battle.", "heavy"),
    ("PHOENIX_GUARD", "phoenix_guard", "불사조 수호자", "Phoenix Guard",
     "쓰러질 때마다 불꽃 속에서 다시 일어선다.", "Rises from the flames after every fall.", "normal"),
    ("DEMON_HUNTER", "demon_hunter", "악마 사냥꾼", "Demon Hunter",
     "지옥의 문 앞에서 악마를 기다린다.", "Waits for demons at the gates of hell.", "quick"),
    ("TITAN", "titan", "타이탄", "Titan",
     "한 걸음마다 대지가 흔들린다.", "The earth trembles with every step.", "heavy"),
    ("STAR_SAGE", "star_sage", "별의 현자", "Star Sage",
     "별의 움직임으로 전투의 끝을 읽는다.", "Reads the end of every battle in the stars.", "normal"),
    ("FROST_QUEEN", "frost_queen", "서리 여왕", "Frost Queen",
     "그녀가 지나간 자리는 한여름에도 얼어붙는다.", "Where she walks, even midsummer freezes.", "normal"),
    ("SPELLSWORD", "spell_sword", "마검사", "Spellsword",
     "마력을 두른 검은 어떤 방패도 막지 못한다.", "No shield can stop a blade wrapped in magic.", "quick"),
    ("DRAGON_SLAYER", "dragon_slayer", "용 사냥꾼", "Dragon Slayer",
     "벌써 세 마리의 용을 쓰러뜨렸다.", "Has already slain three dragons.", "heavy"),
    ("ARCHANGEL", "archangel", "대천사", "Archangel",
     "하늘의 군대를 이끄는 날개 달린 장군.", "A winged general of the heavenly host.", "normal"),
    ("CELESTIAL", "celestial_warrior", "천상의 전사", "Celestial Warrior",
     "전쟁을 끝내기 위해 하늘에서 내려왔다.", "Came down from the heavens to end the war.", "normal"),
    ("TIME_WALKER", "time_walker", "시간 여행자", "Time Walker",
     "내일의 승리를 오늘로 가져온다.", "Brings tomorrow's victory into today.", "quick"),
    ("DEMIGOD", "demigod", "반신", "Demigod",
     "신의 피와 인간의 마음을 함께 지녔다.", "Born of a god, with a human heart.", "heavy"),
    ("LEGENDARY_HERO", "legendary_hero", "전설의 용사", "Legendary Hero",
     "모든 시대의 노래가 그의 이름을 부른다.", "Every age sings his name.", "normal"),
    ("HERO_KING", "hero_king", "영웅왕", "Hero King",
     "모든 용사가 꿈꾸는 전설 그 자체.", "The legend every hero dreams of becoming.", "normal"),
]

# Hero 0 strikes for FIRST_ATTACK_POWER every 1.6 s (1.2 s of waiting plus a 0.4 s dash). The waiting
# and the dash shrink evenly (geometrically) to LAST_ATTACK_TIME and LAST_ATTACK_SPEED at the highest
# hero; a quick hero waits 15 % less and a heavy one 15 % more. Each hero's damage per second is
# DPS_STEP times the one before it, so one merge is clearly worth more than the two heroes it takes;
# the attack power is that damage per second times the hero's strike cycle, kept to three digits.
FIRST_ATTACK_POWER = 10
FIRST_ATTACK_TIME, LAST_ATTACK_TIME = 1.2, 0.18
FIRST_ATTACK_SPEED, LAST_ATTACK_SPEED = 0.4, 0.12
DPS_STEP = 2.2
BUILD_TIME = {"quick": 0.85, "normal": 1.0, "heavy": 1.15}
BUILD_HEALTH = {"quick": 8, "normal": 10, "heavy": 14}  # health shown on the card, per attack power


def three_digits(value):
    """value kept to its first three digits, rounded up so a step never falls short: 12345 -> 12400."""
    value = int(math.ceil(value))
    scale = 10 ** max(len(str(value)) - 3, 0)
    return -(-value // scale) * scale


def geometric(first, last, index, count):
    return first * (last / first) ** (index / (count - 1))


def hero_entries():
    count = len(HEROES)
    entries = []
    dps = None
    for number, (key, sprite, _, _, _, _, build) in enumerate(HEROES):
        attack_time = round(geometric(FIRST_ATTACK_TIME, LAST_ATTACK_TIME, number, count) * BUILD_TIME[build], 2)
        attack_speed = round(geometric(FIRST_ATTACK_SPEED, LAST_ATTACK_SPEED, number, count), 2)
        cycle = attack_time + attack_speed
        if number == 0:
            power = FIRST_ATTACK_POWER
        else:
            power = three_digits(dps * DPS_STEP * cycle)
        dps = power / cycle
        entries.append({
            "Number": number, "Name": "HERO_" + key, "Description": "HERO_" + key + "_DESC",
            "Sprite": "heroes/" + sprite, "Health": three_digits(power * BUILD_HEALTH[build]),
            "AttackPower": power, "AttackTime": attack_time, "AttackSpeed": attack_speed,
        })
    return entries


# ---------------------------------------------------------------------------------------------------
# Monsters, one per stage; every tenth stage (10, 20, ... as the player counts) is a boss. The sprite
# name's words pick the family and colours of the monster's picture.
MONSTERS = [
    # 1-10: the meadow
    ("SLIME", "slime", "슬라임", "Slime"),
    ("GIANT_RAT", "giant_rat", "거대 쥐", "Giant Rat"),
    ("CAVE_BAT", "cave_bat", "동굴 박쥐", "Cave Bat"),
    ("ANGRY_MUSHROOM", "angry_mushroom", "성난 버섯", "Angry Mushroom"),
    ("GOBLIN", "goblin", "고블린", "Goblin"),
    ("WILD_BOAR", "wild_boar", "멧돼지", "Wild Boar"),
    ("KOBOLD", "kobold", "코볼트", "Kobold"),
    ("GIANT_SPIDER", "giant_spider", "거대 거미", "Giant Spider"),
    ("DIRE_WOLF", "dire_wolf", "다이어울프", "Dire Wolf"),
    ("GOBLIN_KING", "goblin_chieftain", "고블린 왕 그루크", "Gruk the Goblin King"),
    # 11-20: the dark forest
    ("FOREST_BANDIT", "forest_bandit", "숲속 산적", "Forest Bandit"),
    ("SKELETON", "skeleton", "해골 병사", "Skeleton Soldier"),
    ("ZOMBIE", "zombie", "좀비", "Zombie"),
    ("HARPY", "harpy", "하피", "Harpy"),
    ("GHOUL", "ghoul", "구울", "Ghoul"),
    ("ORC", "orc", "오크", "Orc"),
    ("WEREWOLF", "werewolf", "늑대인간", "Werewolf"),
    ("TREANT", "treant", "트렌트", "Treant"),
    ("WRAITH", "wraith", "망령", "Wraith"),
    ("ORC_WARLORD", "orc_warlord", "오크 대족장 크라그", "Krag the Orc Warlord"),
    # 21-30: the marsh
    ("LIZARDMAN", "lizardman", "리자드맨", "Lizardman"),
    ("GNOLL", "gnoll", "놀", "Gnoll"),
    ("GIANT_TOAD", "giant_toad", "거대 두꺼비", "Giant Toad"),
    ("BOG_OOZE", "bog_ooze", "늪지 점액괴물", "Bog Ooze"),
    ("OGRE", "ogre", "오우거", "Ogre"),
    ("TROLL", "troll", "트롤", "Troll"),
    ("SWAMP_HAG", "swamp_hag", "늪지 마녀", "Swamp Hag"),
    ("NAGA", "naga", "나가", "Naga"),
    ("BASILISK", "basilisk", "바실리스크", "Basilisk"),
    ("MARSH_HYDRA", "marsh_hydra", "늪의 여왕 히드라", "Hydra, Queen of the Marsh"),
    # 31-40: the desert ruins
    ("SAND_SCORPION", "sand_scorpion", "모래 전갈", "Sand Scorpion"),
    ("MUMMY", "mummy", "미라", "Mummy"),
    ("GARGOYLE", "gargoyle", "가고일", "Gargoyle"),
    ("MINOTAUR", "minotaur", "미노타우로스", "Minotaur"),
    ("SAND_SERPENT", "sand_serpent", "모래 뱀", "Sand Serpent"),
    ("STONE_GOLEM", "stone_golem", "스톤 골렘", "Stone Golem"),
    ("SPHINX", "sphinx", "스핑크스", "Sphinx"),
    ("MANTICORE", "manticore", "만티코어", "Manticore"),
    ("CYCLOPS", "cyclops", "사이클롭스", "Cyclops"),
    ("UNDYING_PHARAOH", "undying_pharaoh", "불멸의 파라오", "The Undying Pharaoh"),
    # 41-50: the frozen peaks
    ("YETI", "yeti", "예티", "Yeti"),
    ("ICE_WOLF", "ice_wolf", "얼음 늑대", "Ice Wolf"),
    ("GRIFFIN", "griffin", "그리핀", "Griffin"),
    ("FROST_GIANT", "frost_giant", "서리 거인", "Frost Giant"),
    ("WYVERN", "wyvern", "와이번", "Wyvern"),
    ("ICE_ELEMENTAL", "ice_elemental", "얼음 정령", "Ice Elemental"),
    ("WAR_MAMMOTH", "war_mammoth", "전쟁 매머드", "War Mammoth"),
    ("SNOW_TROLL", "snow_troll", "설원 트롤", "Snow Troll"),
    ("CHIMERA", "chimera", "키메라", "Chimera"),
    ("WHITE_DRAGON", "ice_dragon", "설산의 백룡", "White Dragon of the Peaks"),
    # 51-60: the haunted crypt
    ("BANSHEE", "banshee", "밴시", "Banshee"),
    ("VAMPIRE_BAT", "vampire_bat", "흡혈 박쥐", "Vampire Bat"),
    ("CURSED_ARMOR", "cursed_armor", "저주받은 갑옷", "Cursed Armor"),
    ("VAMPIRE", "vampire", "뱀파이어", "Vampire"),
    ("PHANTOM_KNIGHT", "phantom_knight", "유령 기사", "Phantom Knight"),
    ("FLESH_GOLEM", "flesh_golem", "살점 골렘", "Flesh Golem"),
    ("DULLAHAN", "dullahan", "듀라한", "Dullahan"),
    ("DEATH_KNIGHT", "death_knight", "데스 나이트", "Death Knight"),
    ("BONE_DRAGON", "bone_dragon", "해골 용", "Bone Dragon"),
    ("LICH_KING", "lich_king", "리치 왕", "The Lich King"),
    # 61-70: the volcano
    ("FIRE_IMP", "fire_imp", "불꽃 임프", "Fire Imp"),
    ("SALAMANDER", "fire_lizard", "샐러맨더", "Salamander"),
    ("HELLHOUND", "hellhound", "헬하운드", "Hellhound"),
    ("MAGMA_GOLEM", "magma_golem", "용암 골렘", "Magma Golem"),
    ("FIRE_ELEMENTAL", "fire_elemental", "불의 정령", "Fire Elemental"),
    ("EFREET", "fire_efreet", "이프리트", "Efreet"),
    ("FLAME_DRAKE", "fire_dragonling", "화염 드레이크", "Flame Drake"),
    ("CINDER_GIANT", "cinder_giant", "잿불 거인", "Cinder Giant"),
    ("VOLCANO_BEHEMOTH", "volcano_behemoth", "화산 베히모스", "Volcano Behemoth"),
    ("ANCIENT_FIRE_DRAGON", "ancient_fire_dragon", "고대 화염룡", "Ancient Fire Dragon"),
    # 71-80: the deep sea
    ("GIANT_CRAB", "giant_crab", "거대 게", "Giant Crab"),
    ("SIREN", "siren", "세이렌", "Siren"),
    ("SHARK_WARRIOR", "shark_warrior", "상어 전사", "Shark Warrior"),
    ("SEA_SERPENT", "sea_serpent", "바다뱀", "Sea Serpent"),
    ("GHOST_PIRATE", "ghost_pirate", "유령 해적", "Ghost Pirate"),
    ("ABYSSAL_JELLY", "abyssal_jelly", "심해 해파리", "Abyssal Jelly"),
    ("THUNDERBIRD", "thunderbird", "천둥새", "Thunderbird"),
    ("LEVIATHAN", "leviathan_serpent", "리바이어던", "Leviathan"),
    ("SHADOW_BEAST", "shadow_beast", "그림자 야수", "Shadow Beast"),
    ("KRAKEN", "kraken", "심해의 군주 크라켄", "Kraken, Lord of the Deep"),
    # 81-90: the demon realm
    ("LESSER_DEMON", "lesser_demon", "하급 악마", "Lesser Demon"),
    ("NIGHTMARE", "nightmare", "나이트메어", "Nightmare"),
    ("HELL_KNIGHT", "hell_knight", "지옥 기사", "Hell Knight"),
    ("MEDUSA", "medusa", "메두사", "Medusa"),
    ("HORNED_DEMON", "horned_demon", "뿔 악마", "Horned Demon"),
    ("FALLEN_ANGEL", "fallen_angel", "타락 천사", "Fallen Angel"),
    ("ABYSS_WALKER", "abyss_walker", "심연의 방랑자", "Abyss Walker"),
    ("BEHEMOTH", "behemoth", "베히모스", "Behemoth"),
    ("ARCHDEMON", "archdemon", "대악마", "Archdemon"),
    ("ABYSS_ARCHFIEND", "abyss_demon_lord", "심연의 대마수", "Archfiend of the Abyss"),
    # 91-100: the void; the last monster is never beaten
    ("VOID_SPAWN", "void_spawn", "공허의 피조물", "Void Spawn"),
    ("VOID_SERPENT", "void_serpent", "공허의 뱀", "Void Serpent"),
    ("CHAOS_KNIGHT", "chaos_knight", "혼돈의 기사", "Chaos Knight"),
    ("STAR_EATER", "void_star_eater", "별을 삼키는 자", "Star Eater"),
    ("TITAN_OF_RUIN", "titan_of_ruin", "파멸의 거인", "Titan of Ruin"),
    ("NIGHTMARE_DRAGON", "dark_nightmare_dragon", "악몽의 용", "Nightmare Dragon"),
    ("ANGEL_OF_DEATH", "death_angel", "죽음의 천사", "Angel of Death"),
    ("VOID_COLOSSUS", "void_giant", "공허의 거신", "Void Colossus"),
    ("HARBINGER", "chaos_harbinger", "종말의 전령", "Harbinger of the End"),
    ("DEMON_KING", "demon_king", "마왕", "The Demon King"),
]

STAGES_PER_BOSS = 10

# Health of a regular monster: FIRST_HEALTH at stage 1, then each stage HEALTH_STEP[band] times the
# one before, with one step per band of ten stages (the bands follow the heroes' growth: quick in
# the first stages, where every merge doubles the damage, slower later). A boss has BOSS_FACTOR
# times the health of the stage before it, and the stage after a boss steps on from the stage before
# the boss, so the boss stands out as a wall. Kept to three digits.
FIRST_HEALTH = 50
HEALTH_STEP = [1.582, 1.31, 1.239, 1.278, 1.299, 1.12, 1.153, 1.208, 1.155, 1.183]
BOSS_FACTOR = [3, 4, 4, 5, 5, 5, 5, 5, 5, 10]


def monster_entries():
    entries = []
    regular = FIRST_HEALTH
    for stage, (key, sprite, _, _) in enumerate(MONSTERS):
        band = stage // STAGES_PER_BOSS
        boss = stage % STAGES_PER_BOSS == STAGES_PER_BOSS - 1
        if stage > 0 and not boss:
            regular *= HEALTH_STEP[band]
        health = three_digits(regular * BOSS_FACTOR[band] if boss else regular)
        entries.append({
            "Number": stage, "Name": "MONSTER_" + key, "Sprite": "monsters/" + sprite,
            "Health": health, "AttackPower": three_digits(max(1.0, health ** 0.8 / 4)),
        })
    return entries


# ---------------------------------------------------------------------------------------------------
# Improvement items in catalog order. Positions with fixed roles: 10 and 11 keep their limit whatever
# the REBORN count (the population and the spawn interval), 12 is the magnet, 13 the automatic gems,
# 14 and 16 raise the double-up chance. The shop a row sits in follows ItemType: BattleImprovement is
# the battle shop, ItemImprovement the support shop, GoldImprovement and SkillImprovement the gold shop.
#
# Descriptions: the row fills the placeholders with the current value and, in yellow, the value after
# one more purchase. The labels are those of the status window, so one value has one name.
LINE = {
    "attack": ("공격력 증가: #ATTACK_POWER_CURRENT ⇒ #ATTACK_POWER_NEXT",
               "Attack Power: #ATTACK_POWER_CURRENT ⇒ #ATTACK_POWER_NEXT"),
    "critical_rate": ("치명타 확률: #CRITICAL_RATE_CURRENT ⇒ #CRITICAL_RATE_NEXT",
                      "Critical Rate: #CRITICAL_RATE_CURRENT ⇒ #CRITICAL_RATE_NEXT"),
    "critical_damage": ("치명타 대미지: #CRITICAL_DAMAGE_CURRENT ⇒ #CRITICAL_DAMAGE_NEXT",
                        "Critical Damage: #CRITICAL_DAMAGE_CURRENT ⇒ #CRITICAL_DAMAGE_NEXT"),
    "gold_rate": ("골드 획득량 증가: #GOLD_RATE_CURRENT ⇒ #GOLD_RATE_NEXT",
                  "Gold Earning: #GOLD_RATE_CURRENT ⇒ #GOLD_RATE_NEXT"),
    "population": ("인구수: #SUPPLY_CURRENT ⇒ #SUPPLY_NEXT", "Population: #SUPPLY_CURRENT ⇒ #SUPPLY_NEXT"),
    "spawn": ("소환 시간: #SPAWN_TIME_CURRENT ⇒ #SPAWN_TIME_NEXT",
              "Spawn Time: #SPAWN_TIME_CURRENT ⇒ #SPAWN_TIME_NEXT"),
    "magnet": ("자동 합성 시간: #MAG_TIME_CURRENT ⇒ #MAG_TIME_NEXT", "Magnet Time: #MAG_TIME_CURRENT ⇒ #MAG_TIME_NEXT"),
    "gem_time": ("자동 보석 획득 시간: #GEM_TIME_CURRENT ⇒ #GEM_TIME_NEXT",
                 "Gem Time: #GEM_TIME_CURRENT ⇒ #GEM_TIME_NEXT"),
    "double_up": ("급속 성장 확률: #FAST_RATE_CURRENT ⇒ #FAST_RATE_NEXT",
                  "Double Up Rate: #FAST_RATE_CURRENT ⇒ #FAST_RATE_NEXT"),
}

GEMS_PER_MINING = 3  # what the automatic gems pay each interval (the game's constant)


def described(ko, en, *lines):
    """A description: the sentence, then one line per placeholder pair, joined by the \\n of the file."""
    return ("\\n".join([ko] + [LINE[line][0] for line in lines]), "\\n".join([en] + [LINE[line][1] for line in lines]))


def minutes(seconds):
    return seconds // 60


def grouped(amount):
    return f"{amount:,}"


ITEMS = [
    # 0
    dict(key="SHARP_BLADE", ItemType="BattleImprovement", PriceType="GoldPrice", MaxLevel=100, AttackPower=5,
         ko_name="날카로운 검", en_name="Sharpened Blade",
         text=described("모든 용사의 공격력이 올라갑니다.", "Raises the attack power of every hero.", "attack")),
    # 1
    dict(key="EAGLE_EYE", ItemType="BattleImprovement", PriceType="GoldPrice", MaxLevel=40, CriticalRate=1,
         ko_name="매의 눈", en_name="Eagle Eye",
         text=described("치명타가 더 자주 터집니다.", "Critical hits land more often.", "critical_rate")),
    # 2
    dict(key="HEAVY_STRIKE", ItemType="BattleImprovement", PriceType="GoldPrice", MaxLevel=50, CriticalDamage=5,
         ko_name="강타", en_name="Heavy Strike",
         text=described("치명타가 더 큰 대미지를 줍니다.", "Critical hits deal more damage.", "critical_damage")),
    # 3
    dict(key="HEROS_RESOLVE", ItemType="BattleImprovement", PriceType="GemPrice", MaxLevel=25, AttackPower=10,
         ko_name="용사의 결의", en_name="Hero's Resolve",
         text=described("굳은 결의로 모든 용사의 공격력이 크게 올라갑니다.",
                        "Firm resolve greatly raises the attack power of every hero.", "attack")),
    # 4
    dict(key="LUCKY_CHARM", ItemType="BattleImprovement", PriceType="GemPrice", MaxLevel=20, CriticalRate=1,
         CriticalDamage=5, ko_name="행운의 부적", en_name="Lucky Charm",
         text=described("치명타 확률과 대미지가 함께 올라갑니다.",
                        "Raises both the rate and the damage of critical hits.", "critical_rate", "critical_damage")),
    # 5
    dict(key="BATTLE_CRY", ItemType="ItemImprovement", PriceType="AdPrice", MaxLevel=0, TimeGapToBuy=300,
         AttackPowerMultipleEnabled=True, AttackPowerMultiple=100, AttackPowerMultipleTime=60,
         ko_name="함성", en_name="Battle Cry",
         text=("광고를 보면 60초 동안 모든 용사의 공격력이 2배가 됩니다.\\n5분마다 다시 쓸 수 있습니다.",
               "Watch an ad to double the attack power of every hero for 60 s.\\nUsable again every 5 min.")),
    # 6
    dict(key="WAR_DRUM", ItemType="ItemImprovement", PriceType="GemPrice", MaxLevel=0,
         AttackPowerMultipleEnabled=True, AttackPowerMultiple=200, AttackPowerMultipleTime=180,
         ko_name="전쟁의 북", en_name="War Drum",
         text=("180초 동안 모든 용사의 공격력이 3배가 됩니다.", "Triples the attack power of every hero for 180 s.")),
    # 7
    dict(key="MERCHANT_LEDGER", ItemType="GoldImprovement", PriceType="GoldPrice", MaxLevel=60, MoreGoldRate=5,
         ko_name="상인의 장부", en_name="Merchant's Ledger",
         text=described("공격할 때마다 얻는 골드가 늘어납니다.", "Earn more gold from every hit.", "gold_rate")),
    # 8
    dict(key="GOLDEN_HOUR", ItemType="GoldImprovement", PriceType="AdPrice", MaxLevel=0, TimeGapToBuy=300,
         GoldMultipleEnabled=True, GoldMultiple=100, GoldMultipleTime=60,
         ko_name="황금 시간", en_name="Golden Hour",
         text=("광고를 보면 60초 동안 얻는 골드가 2배가 됩니다.\\n5분마다 다시 쓸 수 있습니다.",
               "Watch an ad to double the gold you earn for 60 s.\\nUsable again every 5 min.")),
    # 9
    dict(key="TREASURE_MAP", ItemType="GoldImprovement", PriceType="GemPrice", MaxLevel=0,
         GoldMultipleEnabled=True, GoldMultiple=200, GoldMultipleTime=180,
         ko_name="보물 지도", en_name="Treasure Map",
         text=("180초 동안 얻는 골드가 3배가 됩니다.", "Triples the gold you earn for 180 s.")),
    # 10: keeps its limit after REBORN
    dict(key="BARRACKS", ItemType="ItemImprovement", PriceType="GoldPrice", MaxLevel=20, MaxUnitCount=1,
         ko_name="병영", en_name="Barracks",
         text=described("전장에 설 수 있는 용사가 한 명 늘어납니다.", "Room for one more hero on the field.",
                        "population")),
    # 11: keeps its limit after REBORN, so the spawn interval never reaches zero
    dict(key="RECRUITING_HORN", ItemType="ItemImprovement", PriceType="GoldPrice", MaxLevel=10, SpawnTime=-0.5,
         ko_name="모집 나팔", en_name="Recruiting Horn",
         text=described("새 용사가 더 빨리 합류합니다.", "New heroes join sooner.", "spawn")),
    # 12: the magnet
    dict(key="LODESTONE", ItemType="ItemImprovement", PriceType="GoldPrice", MaxLevel=14,
         MagneticTimeEnabled=True, MagneticTime=-2.5, ko_name="자석", en_name="Lodestone",
         text=described("자석이 같은 용사 한 쌍을 저절로 합성합니다. 레벨이 오를수록 더 자주 합성합니다.",
                        "The magnet combines a matching pair of heroes on its own, more often with every level.",
                        "magnet")),
    # 13: the automatic gems
    dict(key="GEM_MINE", ItemType="GoldImprovement", PriceType="GoldPrice", MaxLevel=18,
         GemTimeEnabled=True, GemTime=-5, ko_name="보석 광산", en_name="Gem Mine",
         text=described(f"일정 시간마다 보석 {GEMS_PER_MINING}개를 캐 옵니다. 레벨이 오를수록 더 자주 캐 옵니다.",
                        f"Digs up {GEMS_PER_MINING} gems at regular intervals, more often with every level.",
                        "gem_time")),
    # 14: double up
    dict(key="FUSION_RUNE", ItemType="BattleImprovement", PriceType="GoldPrice", MaxLevel=45, FastImprovementRate=1,
         ko_name="융합의 룬", en_name="Fusion Rune",
         text=described("합성할 때 두 단계 위의 용사가 나올 확률이 올라갑니다.",
                        "Raises the chance that a combine skips a rank.", "double_up")),
    # 15
    dict(key="GOLD_RUSH", ItemType="SkillImprovement", PriceType="FixedPrice", MaxLevel=0, FixedPrice=20,
         Gold=200000, ko_name="골드 러시", en_name="Gold Rush",
         text=("보석으로 {gold} 골드를 바로 받습니다.", "Trade gems for {gold} gold at once.")),
    # 16: double up
    dict(key="FUSION_SCROLL", ItemType="ItemImprovement", PriceType="GemPrice", MaxLevel=15, FastImprovementRate=3,
         ko_name="융합의 두루마리", en_name="Fusion Scroll",
         text=described("합성할 때 두 단계 위의 용사가 나올 확률이 크게 올라갑니다.",
                        "Greatly raises the chance that a combine skips a rank.", "double_up")),
    # 17
    dict(key="FREE_GEMS", ItemType="GoldImprovement", PriceType="AdPrice", MaxLevel=0, TimeGapToBuy=600, Gem=5,
         ko_name="무료 보석", en_name="Free Gems",
         text=("광고를 보면 보석 {gem}개를 받습니다.\\n{gap}분마다 다시 받을 수 있습니다.",
               "Watch an ad to get {gem} gems.\\nAvailable again every {gap} min.")),
    # 18
    dict(key="DRAGONS_MIGHT", ItemType="BattleImprovement", PriceType="FixedPrice", MaxLevel=5, FixedPrice=100,
         AttackPower=25, ko_name="용의 힘", en_name="Dragon's Might",
         text=described("용의 힘을 빌려 모든 용사의 공격력이 크게 올라갑니다.",
                        "The might of dragons greatly raises the attack power of every hero.", "attack")),
    # 19
    dict(key="GEM_EXCHANGE", ItemType="GoldImprovement", PriceType="GoldPrice", MaxLevel=30, Gem=3,
         ko_name="보석 교환소", en_name="Gem Exchange",
         text=("골드를 내고 보석 {gem}개를 얻습니다.", "Trade gold for {gem} gems.")),
    # 20
    dict(key="HEROES_FEAST", ItemType="ItemImprovement", PriceType="FixedPrice", MaxLevel=0, FixedPrice=30,
         TimeGapToBuy=1800, GoldMultipleEnabled=True, GoldMultiple=100, GoldMultipleTime=300,
         AttackPowerMultipleEnabled=True, AttackPowerMultiple=100, AttackPowerMultipleTime=300,
         ko_name="용사의 잔치", en_name="Heroes' Feast",
         text=("300초 동안 모든 용사의 공격력과 얻는 골드가 2배가 됩니다.\\n{gap}분마다 한 번 열 수 있습니다.",
               "Doubles the attack power of every hero and the gold you earn for 300 s.\\n"
               "Can be held once every {gap} min.")),
    # 21
    dict(key="FIELD_TENT", ItemType="ItemImprovement", PriceType="GemPrice", MaxLevel=5, MaxUnitCount=1,
         ko_name="야전 막사", en_name="Field Tent",
         text=described("보석으로 전장에 설 수 있는 용사를 한 명 더 늘립니다.", "Gems buy room for one more hero on the field.",
                        "population")),
    # 22
    dict(key="DRAGON_HOARD", ItemType="SkillImprovement", PriceType="FixedPrice", MaxLevel=0, FixedPrice=150,
         Gold=300000000, ko_name="용의 보물창고", en_name="Dragon's Hoard",
         text=("보석으로 {gold} 골드를 바로 받습니다.", "Trade gems for {gold} gold at once.")),
]

ITEM_FIELDS = ["ItemType", "PriceType", "Name", "Description", "Sprite", "MaxLevel", "TimeGapToBuy", "FixedPrice",
               "GoldMultipleEnabled", "GoldMultiple", "GoldMultipleTime", "AttackPowerMultipleEnabled",
               "AttackPowerMultiple", "AttackPowerMultipleTime", "AttackPower", "MoreGoldRate", "CriticalRate",
               "CriticalDamage", "Gold", "Gem", "MaxUnitCount", "SpawnTime", "MagneticTimeEnabled", "MagneticTime",
               "GemTimeEnabled", "GemTime", "FastImprovementRate"]


def item_entries():
    entries = []
    for item in ITEMS:
        record = dict(item, Name="ITEM_" + item["key"], Description="ITEM_" + item["key"] + "_DESC",
                      Sprite="items/" + item["key"].lower())
        entries.append({field: record[field] for field in ITEM_FIELDS if field in record})
    return entries


def item_texts(item):
    ko, en = item["text"]
    values = {"gold": grouped(item.get("Gold", 0)), "gem": item.get("Gem", 0),
              "gap": minutes(item.get("TimeGapToBuy", 0))}
    return ko.format(**values), en.format(**values)


# ---------------------------------------------------------------------------------------------------
def catalog_lang_items():
    items = []
    for key, _, ko, en, ko_line, en_line, _ in HEROES:
        items.append({"key": "HERO_" + key, "ko": ko, "en": en})
        items.append({"key": "HERO_" + key + "_DESC", "ko": ko_line, "en": en_line})
    for key, _, ko, en in MONSTERS:
        items.append({"key": "MONSTER_" + key, "ko": ko, "en": en})
    for item in ITEMS:
        ko_text, en_text = item_texts(item)
        items.append({"key": "ITEM_" + item["key"], "ko": item["ko_name"], "en": item["en_name"]})
        items.append({"key": "ITEM_" + item["key"] + "_DESC", "ko": ko_text, "en": en_text})
    return items


def catalog_keys(folder):
    """The language keys that the catalogs on disk use: the ones this script owns and may replace."""
    keys = set()
    for file_name, member, fields in (("heroes.json", "heroes", ("Name", "Description")),
                                      ("monsters.json", "monsters", ("Name",)),
                                      ("items.json", "items", ("Name", "Description"))):
        path = folder / file_name
        if path.exists():
            for entry in json.loads(path.read_text(encoding="utf-8"))[member]:
                keys.update(entry[field] for field in fields)
    return keys


def write_catalog(path, member, entries):
    lines = ",\n".join("  " + json.dumps(entry, ensure_ascii=False) for entry in entries)
    path.write_text('{"' + member + '": [\n' + lines + "\n]}\n", encoding="utf-8")


def write_lang(source, path, owned_keys, catalog_items):
    """Catalog entries first, in catalog order; then every other entry of source, unchanged."""
    existing = json.loads(source.read_text(encoding="utf-8"))["langItems"] if source.exists() else []
    generated = {item["key"] for item in catalog_items}
    kept = [item for item in existing if item["key"] not in owned_keys and item["key"] not in generated]
    lines = ",\n".join("  " + json.dumps(item, ensure_ascii=False) for item in catalog_items + kept)
    path.write_text('{"langItems": [\n' + lines + "\n]}\n", encoding="utf-8")


def main():
    # Another folder (the content check writes to one) gets the same files; the screen labels of
    # Lang.json still come from content/.
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else CONTENT
    owned = catalog_keys(CONTENT)
    write_catalog(out / "heroes.json", "heroes", hero_entries())
    write_catalog(out / "monsters.json", "monsters", monster_entries())
    write_catalog(out / "items.json", "items", item_entries())
    write_lang(CONTENT / "Lang.json", out / "Lang.json", owned, catalog_lang_items())


if __name__ == "__main__":
    main()
