/*
 * Holds the hangar's rules apart from its scene: prices, pop-up texts, the plane's look and the
 * reading and writing of profile keys. It keeps no changing state; callers pass in levels, stars
 * or preferences and act on the result. LookAtWake builds a look from all levels at once, while
 * ApplyPurchaseLook advances an existing one by a single purchase, so both must use the same
 * thresholds or the plane would change at the next wake.
 */
#include "meta/ShopRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Preferences.h"

namespace gw {

namespace {

// Indexed by upgrade, so the entries must keep the enum's order. The health entry only fills index
// 0. A null paragraph ends an entry's text.
constexpr std::array<Explanation, kUpgradeCount> kExplanations{{
    {nullptr, {nullptr, nullptr, nullptr}, nullptr},  // health has none
    {"Armor",
     {"Plane body protection.", "Upgrade to increase endurance (resistance against attack).", nullptr},
     "ReferenceImageExplanationArmor"},
    {"Main Gun", {"Main weapon.", "Upgrade to increase damage and fire rate.", nullptr},
     "ReferenceImageExplanationMainGun"},
    {"Wing Gun", {"Two additional front guns.", "Upgrade to increase damage and fire rate.", nullptr},
     "ReferenceImageExplanationWingGun"},
    {"Side Gun", {"Two additional side guns.", "Upgrade to increase damage and fire rate.", nullptr},
     "ReferenceImageExplanationSideGun"},
    {"Magnet",
     {"Automatic activation when collected", "Attracts stars when collected, but has a short duration.",
      "Upgrade to extend duration."},
     "ReferenceImageExplanationMagnet"},
    {"Shield",
     {"Automatic activation when collected", "Protects plane from damage, but has a short duration.",
      "Upgrade to extend duration."},
     "ReferenceImageExplanationShield"},
    {"Double Stars",
     {"Automatic activation when collected", "Doubles the number of collected stars, but has a short duration.",
      "Upgrade to extend duration."},
     "ReferenceImageExplanationDoubleStars"},
    {"Bomb",
     {"Manual activation", "Unlock Bomb super weapon with large destructive power.", "Upgrade to increase damage."},
     "ReferenceImageExplanationBomb"},
    {"Tesla",
     {"Manual activation", "Unlock Tesla super weapon which electrifies everything in its range.",
      "Upgrade to increase damage."},
     "ReferenceImageExplanationTesla"},
    {"Laser",
     {"Manual activation", "Unlock Laser super weapon which cuts through all enemies.",
      "Upgrade to increase damage."},
     "ReferenceImageExplanationLaser"},
    {"Blades",
     {"Manual activation", "Unlock Blades super weapon which circles around plane and provides additional damage.",
      "Upgrade to increase damage."},
     "ReferenceImageExplanationBlades"},
}};

// From this row on the first paragraph says how the upgrade is activated, in blue.
constexpr int kFirstActivationNote = IndexOf(Upgrade::Magnet);
// The label that shows the text has to interpret these tags, or they would appear as plain
// characters.
constexpr const char* kBlueOpen = "<color=#0000ff>";
constexpr const char* kBlueClose = "</color>";

// Saturates at the ends of int, where a plain cast could turn a large sum negative.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

const UpgradeRow* RowAt(int index) {
    if (index < 0 || index >= static_cast<int>(kUpgradeRows.size())) return nullptr;
    return &kUpgradeRows[static_cast<std::size_t>(index)];
}

// Takes the number of steps already bought and gives the cost of the next: level 0 reads the first
// price. A full row gives no price, and neither does a negative level, which keeps the index
// inside the table.
std::optional<int> NextPrice(const UpgradeRow& row, int level) {
    if (level < 0 || level >= kFullUpgradeLevel) return std::nullopt;
    return (*row.prices)[static_cast<std::size_t>(level)];
}

bool Affordable(const UpgradeRow& row, int level, int stars) {
    const std::optional<int> price = NextPrice(row, level);
    // The price is tested before it is read. An exact balance is enough: 300 stars pay a price of
    // 300.
    return price && stars >= *price;
}

// Each row is judged alone against the whole balance. With 300 stars and two rows at 300 the count
// is 2, although buying one leaves nothing for the other.
int AffordableCount(const UpgradeLevels& levels, int stars) {
    return static_cast<int>(std::count_if(kUpgradeRows.begin(), kUpgradeRows.end(), [&](const UpgradeRow& row) {
        return Affordable(row, levels.*row.recordLevel, stars);
    }));
}

// ---------------------------------------------------------------- explanation flags

std::string EncodeExplanationFlags(const ExplanationFlags& flags) {
    std::string text;
    for (bool flag : flags) {
        text += flag ? '1' : '0';
        // A separator follows each flag, the last one included; the decoder accepts that ending.
        text += kRecordSeparator;
    }
    return text;
}

ExplanationFlags DecodeExplanationFlags(std::string_view stored) {
    ExplanationFlags flags{};
    // Stops at the end of the text or of the flags, whichever comes first: missing fields stay
    // false and surplus ones are ignored.
    for (std::size_t i = 0; i < flags.size() && !stored.empty(); ++i) {
        const std::size_t end = stored.find(kRecordSeparator);
        // Only the exact field "1" sets a flag; an empty or unknown field reads as false.
        flags[i] = stored.substr(0, end) == "1";
        // Without a further separator the field above was the whole remainder, so the view is
        // emptied to end the loop.
        stored = end == std::string_view::npos ? std::string_view() : stored.substr(end + 1);
    }
    return flags;
}

// ---------------------------------------------------------------- mirror and milestone keys

int HighScoreMirror(int stars, int magnetLvl, int shieldLvl) {
    // 100 stars with magnet 3 and shield 2 give 506. The 64-bit operands matter: with a 32-bit
    // int, five times 429,496,730 stars would already overflow, and here it ends at the int
    // maximum instead.
    return Clamped(std::int64_t{5} * stars + std::int64_t{magnetLvl} * shieldLvl);
}

// Only sets the keys; the caller has to save the store afterwards, as SavePlaneState does.
void WriteMirrorKeys(platform::Preferences& prefs, const UpgradeLevels& levels, int stars) {
    // The hangar's order: the level keys by upgrade index, then the purse's two.
    for (const UpgradeRow& row : kUpgradeRows) prefs.SetInt(row.mirrorKey, levels.*row.recordLevel);
    prefs.SetInt(kStarsMirrorKey, stars);
    prefs.SetInt(kHighScoreMirrorKey, HighScoreMirror(stars, levels.magnetLvl, levels.shieldLvl));
}

void WriteMilestone(platform::Preferences& prefs, int level) {
    if (level < 1 || level > kFullUpgradeLevel) return;
    const std::string key = kMilestoneKeyPrefix + std::to_string(level);
    // The first write stays: reaching level 3 again with another upgrade changes nothing.
    if (!prefs.HasKey(key)) prefs.SetInt(key, level);
}

// ---------------------------------------------------------------- stored profile

StoredProfile LoadStoredProfile(const platform::Preferences& prefs) {
    const std::optional<UpgradeLevels> levels = ReadUpgradeRecord(prefs);
    const std::optional<Purse> purse = ReadPurseRecord(prefs);
    StoredProfile profile;
    // Each record falls back on its own, so an unreadable purse does not cost the levels, and the
    // other way round.
    profile.levels = levels.value_or(UpgradeLevels{});
    profile.purse = purse.value_or(Purse{});
    // One failed record is enough to make the hangar write both again.
    profile.repaired = !levels || !purse;
    return profile;
}

// ---------------------------------------------------------------- explanation texts

const Explanation* ExplanationOf(int index) {
    // Index 0 is refused along with those out of range, so no caller receives the entry of nulls.
    if (index < 1 || index >= static_cast<int>(kExplanations.size())) return nullptr;
    return &kExplanations[static_cast<std::size_t>(index)];
}

std::string ExplanationDescription(int index) {
    const Explanation* explanation = ExplanationOf(index);
    if (explanation == nullptr) return {};
    std::string text;
    for (std::size_t i = 0; i < explanation->paragraphs.size(); ++i) {
        const char* paragraph = explanation->paragraphs[i];
        if (paragraph == nullptr) break;
        // Added before every paragraph but the first, so the text does not end in blank lines.
        if (i > 0) text += "\n\n";
        // The magnet's text opens with its activation note in blue; armor, below the limit, starts
        // with plain text.
        if (i == 0 && index >= kFirstActivationNote) {
            text += std::string(kBlueOpen) + paragraph + kBlueClose;
        } else {
            text += paragraph;
        }
    }
    return text;
}

// ---------------------------------------------------------------- plane looks

PlaneLook LookAtWake(const UpgradeLevels& levels) {
    PlaneLook look;
    // Below 4 the defaults of PlaneLook stand. Levels 4 to 7 show look 1, and from 8 on look 2.
    if (levels.armorLvl >= 4) {
        look.armor[0] = false;
        look.armor[levels.armorLvl >= 8 ? 2 : 1] = true;
    }

    const int main = levels.mainGunLvl;
    // Levels 1 to 3 give Reference2 and 4 upwards Reference3; level 8 adds size, not another
    // sprite.
    if (main >= 1) look.mainGun.sprite = main >= 4 ? GunSprite::Reference3 : GunSprite::Reference2;
    if (main >= 8) look.mainGun.scale = 1.3f;

    const int wing = levels.wingGunLvl;
    look.wingGun.imageOn = wing >= 1;
    if (wing >= 1) {
        // The highest threshold is tested first: level 3 gives Reference1, level 5 Reference2 and
        // level 8 Reference3.
        look.wingGun.sprite = wing >= 8 ? GunSprite::Reference3 : wing >= 4 ? GunSprite::Reference2 : GunSprite::Reference1;
    }

    look.sideGun.imageOn = levels.sideGunLvl >= 1;
    if (levels.sideGunLvl >= 1) look.sideGun.sprite = GunSprite::Reference3;
    return look;
}

// Expects the level just reached and compares it for equality, so it must be called for each
// single step; a skipped threshold would leave the look behind. Returns the name of the particle
// object to play, or null if nothing changed.
const char* ApplyPurchaseLook(PlaneLook& look, Upgrade upgrade, int level) {
    switch (upgrade) {
        case Upgrade::Armor:
            if (level == 4) {
                look.armor[0] = false;
                look.armor[1] = true;
            } else if (level == 8) {
                // Switches off only look 1, relying on the step at level 4 having already hidden
                // look 0.
                look.armor[1] = false;
                look.armor[2] = true;
            } else {
                return nullptr;
            }
            return "ArmorParticles";
        case Upgrade::MainGun:
            if (level == 1) {
                look.mainGun.sprite = GunSprite::Reference2;
            } else if (level == 4) {
                look.mainGun.sprite = GunSprite::Reference3;
            } else if (level == 8) {
                look.mainGun.sprite = GunSprite::Reference3;
                look.mainGun.scale = 1.3f;
            } else {
                return nullptr;
            }
            return "MainGunParticles";
        case Upgrade::WingGun:
            if (level == 1) {
                look.wingGun.imageOn = true;
                look.wingGun.sprite = GunSprite::Reference1;
            } else if (level == 4) {
                look.wingGun.sprite = GunSprite::Reference2;
            } else if (level == 8) {
                look.wingGun.sprite = GunSprite::Reference3;
            } else {
                return nullptr;
            }
            return "WingGunParticles";
        case Upgrade::SideGun:
            // The side gun appears with its first level and looks the same at all later ones.
            if (level != 1) return nullptr;
            look.sideGun.imageOn = true;
            look.sideGun.sprite = GunSprite::Reference3;
            return "SideGunParticles";
        // The remaining upgrades have no part on the plane.
        default: return nullptr;
    }
}

}  // namespace gw
