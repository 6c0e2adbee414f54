/*
 * Runs the hangar: reads levels and purse from the preferences, shows them in the scene, and sells
 * upgrades. Awake loads the profile first, then works out the plane's look and draws the rows,
 * since all of these are computed from the levels. Row buttons lead into Buy, which sells, refuses
 * or opens the pop-up; BuyFromInfoScreen then sets the upgrade's flag and calls Buy again, which
 * now sells. The purse and four levels are statics shared with other menus; the other eight belong
 * to the component. Missing scene objects cost only their display.
 */
#include "meta/Shop.h"

#include "core/screens/MenuManager.h"
#include "core/sound/SoundManager.h"
#include "meta/ShopNotificationClass.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleSystem.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Transform.h"

namespace gw {

using platform::GameObject;

namespace {

platform::Preferences& Prefs() { return platform::Engine::Current().preferences(); }

template <class T>
T* FindComponent(std::string_view nameOrPath) {
    GameObject* object = GameObject::Find(nameOrPath);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// Looks the path up from the given parent, which lets all rows share one path for their price,
// pips and name plate.
template <class T>
T* ChildComponent(const platform::Transform& parent, std::string_view path) {
    platform::Transform* found = parent.Find(path);
    return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
}

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* label = text.Get()) label->text = std::move(value);
}

// A rowName of "Armor" gives "UpgradeArmorHolder"; the scene's object names have to follow this
// pattern or FindRows skips the row.
std::string RowHolder(const UpgradeRow& row) { return std::string("Upgrade") + row.rowName + "Holder"; }
std::string RowButton(const UpgradeRow& row) { return std::string("Upgrade") + row.rowName + "Button"; }

}  // namespace

void Shop::Methods(platform::MethodTable<Shop>& table) {
    table.Add("UpgradeHealth", &Shop::UpgradeHealth)
        .Add("UpgradeArmor", &Shop::UpgradeArmor)
        .Add("UpgradeMainGun", &Shop::UpgradeMainGun)
        .Add("UpgradeWingGun", &Shop::UpgradeWingGun)
        .Add("UpgradeSideGun", &Shop::UpgradeSideGun)
        .Add("UpgradeMagnet", &Shop::UpgradeMagnet)
        .Add("UpgradeShield", &Shop::UpgradeShield)
        .Add("UpgradeDoubleStars", &Shop::UpgradeDoubleStars)
        .Add("UpgradeBomb", &Shop::UpgradeBomb)
        .Add("UpgradeTesla", &Shop::UpgradeTesla)
        .Add("UpgradeLaser", &Shop::UpgradeLaser)
        .Add("UpgradeBlades", &Shop::UpgradeBlades)
        .Add("SetClickedUpgrade", &Shop::SetClickedUpgrade)
        .Add("ShowExplanationPopUp", &Shop::ShowExplanationPopUp)
        .Add("HideExplanationPopUp", &Shop::HideExplanationPopUp)
        .Add("BuyFromInfoScreen", &Shop::BuyFromInfoScreen)
        .Add("DeactivateUpgradeButton", &Shop::DeactivateUpgradeButton)
        .Add("SetColorStateShop", &Shop::SetColorStateShop)
        .Add("SavePlaneState", &Shop::SavePlaneState);
}

// ---------------------------------------------------------------- the menus' purse

Purse Shop::CurrentPurse() {
    // These designated initialisers must stay in the order in which Purse declares its fields, or
    // the code does not compile.
    return {.stars = stars,
            .highScore = highScore,
            .laser = laserNumber,
            .tesla = teslaNumber,
            .blades = bladesNumber,
            .bomb = bombNumber};
}

// Calls no writer for the upgrade levels or the mirror keys; a change of level needs
// SavePlaneState instead.
void Shop::SavePurse() {
    WritePurseRecord(Prefs(), CurrentPurse());
    Prefs().Save();
}

Shop* Shop::InScene() {
    GameObject* canvas = GameObject::Find("Canvas");
    platform::Transform* panel = canvas != nullptr ? canvas->transform().Find(MenuManager::kShopMenu) : nullptr;
    return panel != nullptr ? panel->gameObject().GetComponent<Shop>() : nullptr;
}

// ---------------------------------------------------------------- levels

int& Shop::Level(Upgrade upgrade) {
    // Hands out a reference so that LoadProfile can fill a level and Buy can raise it in place,
    // whether it is a static or a member.
    switch (upgrade) {
        case Upgrade::Health: return currentStateHealth;
        case Upgrade::Armor: return currentStateArmor;
        case Upgrade::MainGun: return currentStateMainGun;
        case Upgrade::WingGun: return currentStateWingGun;
        case Upgrade::SideGun: return currentStateSideGun;
        case Upgrade::Magnet: return currentStateMagnet;
        case Upgrade::Shield: return currentStateShield;
        case Upgrade::DoubleStars: return currentStateDoubleStars;
        case Upgrade::Bomb: return currentStateBomb;
        case Upgrade::Tesla: return currentStateTesla;
        case Upgrade::Laser: return currentStateLaser;
        // Blades leaves the switch so that the function ends in a return; a value outside the enum
        // would reach the blades level too.
        case Upgrade::Blades: break;
    }
    return currentStateBlades;
}

// The cast lets a const reader share Level's switch; the reference is copied to an int at once and
// nothing is written through it.
int Shop::LevelOf(Upgrade upgrade) const { return const_cast<Shop*>(this)->Level(upgrade); }

UpgradeLevels Shop::CurrentLevels() const {
    UpgradeLevels levels;
    // recordLevel is a member pointer, so the row itself names the record field for its level.
    // LoadProfile uses the same mapping in the other direction.
    for (const UpgradeRow& row : kUpgradeRows) levels.*row.recordLevel = LevelOf(row.upgrade);
    return levels;
}

// ---------------------------------------------------------------- wake

void Shop::Awake() {
    platform::Preferences& prefs = Prefs();
    // Waking the hangar without this key counts the tutorial as done; a value already stored is
    // left alone.
    if (!prefs.HasKey(MenuManager::kTutorialCompletedKey)) {
        prefs.SetInt(MenuManager::kTutorialCompletedKey, static_cast<int>(TutorialProgress::Done));
    }
    // A one-shot request: clearing the flag keeps the next wake from switching the sound on again.
    if (SoundManager::forceTurnOff) {
        SoundManager::soundOn = 1;
        SoundManager::forceTurnOff = false;
    }
    SoundManager::Call(&SoundManager::Play_MenuMusic);
    explanationPopUp_ = FindComponent<platform::Animation>(kExplanationHolder);

    LoadProfile();

    // FindPlane notes the gun images' own sprites before ShowLook overwrites them. In the other
    // order a gun that should keep its scene sprite could no longer get it back.
    FindPlane();
    look_ = LookAtWake(CurrentLevels());
    ShowLook();

    LoadExplanationFlags();

    title_ = FindComponent<platform::Text>(kTitleText);
    description_ = FindComponent<platform::Text>(kDescriptionText);
    priceText_ = FindComponent<platform::Text>(kPriceText);
    explanationImage_ = FindComponent<platform::Image>(kExplanationImage);
    starsText_ = FindComponent<platform::Text>(kStarsText);
    FindRows();

    // All drawing from here on goes through the references found above, so FindRows and the text
    // lookups must come first.
    ShowStars();
    SetColorStateShop();
    for (const UpgradeRow& row : kUpgradeRows) ShowRowPrice(row.upgrade);
    for (const UpgradeRow& row : kUpgradeRows) {
        // Level 3 switches on pips 0, 1 and 2. Pips above the level are not touched and stay as
        // the scene has them.
        for (int pip = 0; pip < LevelOf(row.upgrade); ++pip) ShowPip(row.upgrade, pip);
    }
    ShopNotificationClass::numberNotification = ShopNotification();
}

// Overwrites the shared statics as well as the component's own levels, so whatever another menu
// changed must be in the records before the hangar wakes, or it is lost here.
void Shop::LoadProfile() {
    const StoredProfile stored = LoadStoredProfile(Prefs());
    for (const UpgradeRow& row : kUpgradeRows) Level(row.upgrade) = stored.levels.*row.recordLevel;
    stars = stored.purse.stars;
    highScore = stored.purse.highScore;
    laserNumber = stored.purse.laser;
    teslaNumber = stored.purse.tesla;
    bladesNumber = stored.purse.blades;
    bombNumber = stored.purse.bomb;
    // A first visit, or a record that could not be read: from now on both
    // records (and the mirror keys) say what the hangar shows.
    if (stored.repaired) SavePlaneState();
}

void Shop::LoadExplanationFlags() {
    platform::Preferences& prefs = Prefs();
    if (prefs.HasKey(kExplanationFlagsKey)) {
        upgradesStatesInfo = DecodeExplanationFlags(prefs.GetString(kExplanationFlagsKey));
    } else {
        upgradesStatesInfo = {};
        StoreExplanationFlags();
    }
    // Starts at 1 because health, at index 0, has no explanation and so no marker to hide.
    for (int index = 1; index < static_cast<int>(kUpgradeCount); ++index) {
        if (upgradesStatesInfo[static_cast<std::size_t>(index)]) HideExplanationMarker(index);
    }
}

// Saved with the store's next save: the purchase that follows makes one.
void Shop::StoreExplanationFlags() { Prefs().SetString(kExplanationFlagsKey, EncodeExplanationFlags(upgradesStatesInfo)); }

// Finds the marker by position, not by name: the list's child at this index, its second child, and
// that one's second child. The list must therefore keep its rows in upgrade order. Callers pass an
// index of 1 or more; the child counts are tested at each level before GetChild is called.
void Shop::HideExplanationMarker(int index) {
    GameObject* list = GameObject::Find(kScrollList);
    if (list == nullptr || index >= list->transform().childCount()) return;
    platform::Transform& row = list->transform().GetChild(index);
    if (row.childCount() < 2) return;
    platform::Transform& plate = row.GetChild(1);
    if (plate.childCount() < 2) return;
    plate.GetChild(1).gameObject().SetActive(false);
}

void Shop::FindRows() {
    for (const UpgradeRow& row : kUpgradeRows) {
        RowObjects& objects = rows_[static_cast<std::size_t>(row.upgrade)];
        GameObject* holder = GameObject::Find(RowHolder(row));
        // The row keeps its empty references, which the display methods pass over.
        if (holder == nullptr) continue;
        platform::Transform& t = holder->transform();
        const std::string button = RowButton(row);
        objects.price = ChildComponent<platform::Text>(t, kRowPrice);
        if (platform::Transform* pips = t.Find(kRowPips)) objects.pips = &pips->gameObject();
        objects.buttonImage = ChildComponent<platform::Image>(t, button);
        // The plus lies below the button, hence the joined path, such as
        // "UpgradeArmorButton/BuyPlus".
        objects.buyPlus = ChildComponent<platform::Image>(t, button + "/" + kBuyPlus);
        objects.namePlate = ChildComponent<platform::Image>(t, kRowNamePlate);
        objects.button = ChildComponent<platform::Button>(t, button);
    }
}

// ---------------------------------------------------------------- save

void Shop::SavePlaneState() {
    platform::Preferences& prefs = Prefs();
    // One snapshot feeds both the upgrade record and the mirror keys, so the two agree. The single
    // save comes after all three writers.
    const UpgradeLevels levels = CurrentLevels();
    WriteUpgradeRecord(prefs, levels);
    WritePurseRecord(prefs, CurrentPurse());
    WriteMirrorKeys(prefs, levels, stars);
    prefs.Save();
}

// The name plays no part in the key, so whichever upgrade first reaches a level sets the milestone
// for that level.
void Shop::AnaliticForHangarUpgrades(int levelOfUpgrade, const std::string& /*nameOfUpgrade*/) {
    WriteMilestone(Prefs(), levelOfUpgrade);
}

// ---------------------------------------------------------------- purchases

void Shop::Buy(Upgrade upgrade) {
    const UpgradeRow& row = RowOf(upgrade);
    const std::size_t index = static_cast<std::size_t>(upgrade);
    // A reference, so the increment below changes the real level and the display calls after it,
    // which read it again, see the new value.
    int& level = Level(upgrade);
    // The level counts the steps already bought: at level 2 this is table entry 2, the cost of
    // going to level 3.
    const std::optional<int> price = NextPrice(row, level);
    if (!price) {
        // A full row's button takes no clicks; health still answers a call.
        if (upgrade == Upgrade::Health) NotEnoughStars();
        return;
    }
    // The balance is not checked on this path, so an upgrade can be read about before it can be
    // paid; BuyFromInfoScreen makes that check.
    if (row.explained && !upgradesStatesInfo[index]) {
        // Until its first purchase an upgrade is bought from its pop-up.
        OpenExplanation(upgrade);
        return;
    }
    if (stars < *price) {
        NotEnoughStars();
        return;
    }

    SoundManager::Call(&SoundManager::Play_UpgradePlane);
    // Every refusal has returned by now. Since stars is at least the price, the balance cannot go
    // below zero: 500 stars and a price of 300 leave 200.
    stars -= *price;
    ShowStars();
    ++level;
    AnaliticForHangarUpgrades(level, row.rowName);
    // Must follow the increment: it shows the price of the next step, or kFull once the last one
    // is bought, and then disables the button.
    ShowRowPrice(upgrade);
    // Pips count from zero, so reaching level 3 switches on pip 2.
    ShowPip(upgrade, level - 1);
    // Recolours all rows, not just this one, because the smaller balance may have put others out
    // of reach.
    SetColorStateShop();
    // Saved only when both the payment and the new level are in place, so no record holds one
    // without the other. The look needs no saving, as Awake derives it from the levels.
    SavePlaneState();
    // Null means that this level changes nothing visible on the plane, and the redraw is skipped.
    if (const char* particles = ApplyPurchaseLook(look_, upgrade, level)) {
        if (auto* system = FindComponent<platform::ParticleSystem>(particles)) system->Play();
        ShowLook();
    }
}

void Shop::OpenExplanation(Upgrade upgrade) {
    // Fills the pop-up before it opens and leaves the number that BuyFromInfoScreen will read.
    SetClickedUpgrade(IndexOf(upgrade));
    ShowExplanationPopUp();
}

void Shop::NotEnoughStars() {
    if (auto* header = FindComponent<platform::Animator>(kHeaderAnimator)) header->Play(kNotEnoughStarsState);
    SoundManager::Call(&SoundManager::Play_NotEnoughStars);
}

void Shop::SetClickedUpgrade(int number) {
    // Kept even when the number has no explanation: BuyFromInfoScreen then stops, where an older
    // number would sell the upgrade chosen before.
    clickedUpgrade = number;
    const Explanation* explanation = ExplanationOf(number);
    if (explanation == nullptr) return;
    // RowAt cannot give null here, since a number with an explanation lies within the rows.
    const UpgradeRow& row = *RowAt(number);
    SetText(title_, explanation->title);
    SetText(description_, ExplanationDescription(number));
    if (platform::Image* image = explanationImage_.Get()) {
        // The sprite is borrowed from a reference image in the scene; if that is not found, the
        // previous picture stays.
        if (auto* picture = FindComponent<platform::Image>(explanation->picture)) image->sprite = picture->sprite;
    }
    const std::optional<int> price = NextPrice(row, LevelOf(row.upgrade));
    SetText(priceText_, price ? std::to_string(*price) : kFull);
}

void Shop::ShowExplanationPopUp() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayExplanation(true);
    MenuManager::popupType = MenuPopup::Explanation;
}

void Shop::HideExplanationPopUp() {
    SoundManager::Call(&SoundManager::Play_ButtonClick);
    PlayExplanation(false);
    MenuManager::popupType = MenuPopup::OtherPanel;
}

// One clip serves both directions: opening starts at 0 with speed 1, closing starts at kArrivalEnd
// with speed -1. Both values are set on each call because the last run left those of its own
// direction.
void Shop::PlayExplanation(bool forwards) {
    platform::Animation* animation = explanationPopUp_.Get();
    if (animation == nullptr) return;
    if (platform::AnimationState* state = animation->GetState(kExplanationClip)) {
        state->SetNormalizedTime(forwards ? 0.0f : kArrivalEnd);
        state->speed = forwards ? 1.0f : -1.0f;
    }
    animation->Play();
}

void Shop::BuyFromInfoScreen() {
    // The pop-up is filled for upgrades 1 to 11 only; the price that counts
    // is the table's, whatever the pop-up shows.
    if (ExplanationOf(clickedUpgrade) == nullptr) return;
    const UpgradeRow& row = *RowAt(clickedUpgrade);
    // Price and balance are checked before the flag is set, so a refused purchase leaves the
    // upgrade unexplained and its row button still opens the pop-up.
    const std::optional<int> price = NextPrice(row, LevelOf(row.upgrade));
    if (!price) return;
    if (stars < *price) {
        NotEnoughStars();
        return;
    }
    // Has to precede Buy, which would otherwise open the pop-up again and sell nothing.
    upgradesStatesInfo[static_cast<std::size_t>(clickedUpgrade)] = true;
    StoreExplanationFlags();
    HideExplanationMarker(clickedUpgrade);
    Buy(row.upgrade);
    // Reached only after a sale; the refusals above return early and leave the pop-up open.
    HideExplanationPopUp();
}

// ---------------------------------------------------------------- display

void Shop::SetColorStateShop() {
    for (const UpgradeRow& row : kUpgradeRows) {
        const RowObjects& objects = rows_[static_cast<std::size_t>(row.upgrade)];
        // A full row has no next price and so counts as not affordable: grey button, white name
        // plate.
        const bool affordable = Affordable(row, LevelOf(row.upgrade), stars);
        const platform::Color button = affordable ? Green : Grey;
        if (platform::Image* image = objects.buttonImage.Get()) image->color = button;
        if (platform::Image* image = objects.buyPlus.Get()) image->color = button;
        if (platform::Image* image = objects.namePlate.Get()) image->color = affordable ? Blue : platform::Color::white();
    }
    // The badge is recounted together with the colours, so both reflect the same balance and
    // levels.
    ShopNotificationClass::numberNotification = ShopNotification();
}

int Shop::ShopNotification() {
    availablePurchases = AffordableCount(CurrentLevels(), stars);
    return availablePurchases;
}

void Shop::ShowStars() { SetText(starsText_, std::to_string(stars)); }

void Shop::ShowRowPrice(Upgrade upgrade) {
    const RowObjects& objects = rows_[static_cast<std::size_t>(upgrade)];
    const std::optional<int> price = NextPrice(RowOf(upgrade), LevelOf(upgrade));
    SetText(objects.price, price ? std::to_string(*price) : kFull);
    if (!price) {
        if (platform::Button* button = objects.button.Get()) button->interactable = false;
    }
}

void Shop::ShowPip(Upgrade upgrade, int pip) {
    GameObject* pips = rows_[static_cast<std::size_t>(upgrade)].pips.Get();
    // A level beyond the last pip, or a row without pips, is ignored.
    if (pips == nullptr || pip < 0 || pip >= pips->transform().childCount()) return;
    pips->transform().GetChild(pip).gameObject().SetActive(true);
}

void Shop::FindPlane() {
    MainGun = FindComponent<platform::Image>(kMainGunImage);
    WingGun = FindComponent<platform::Image>(kWingGunImage);
    SideGun = FindComponent<platform::Image>(kSideGunImage);
    // The position in this list is also the index into sceneGunSprites_, so ShowLook must list the
    // guns in the same order.
    const std::array<platform::Ref<platform::Image>*, 3> guns{&MainGun, &WingGun, &SideGun};
    for (std::size_t i = 0; i < guns.size(); ++i) {
        if (platform::Image* gun = guns[i]->Get()) sceneGunSprites_[i] = gun->sprite;
    }
    for (std::size_t i = 0; i < kGunReferences.size(); ++i) {
        if (auto* reference = FindComponent<platform::Image>(kGunReferences[i])) referenceSprites_[i] = reference->sprite;
    }
    // The first look by name, the other two by their place under the plane.
    armorLooks_[0] = GameObject::Find(kArmorLook1);
    if (GameObject* plane = GameObject::Find(kPlane)) {
        // Child 1 becomes look 1 and child 2 look 2. The count test leaves a look empty if the
        // plane has fewer children.
        for (int child = 1; child <= 2 && child < plane->transform().childCount(); ++child) {
            armorLooks_[static_cast<std::size_t>(child)] = &plane->transform().GetChild(child).gameObject();
        }
    }
}

// Applies the whole look, not just what changed, so it serves both the wake and a purchase and can
// be repeated without harm.
void Shop::ShowLook() {
    for (std::size_t i = 0; i < armorLooks_.size(); ++i) {
        if (GameObject* armor = armorLooks_[i].Get()) armor->SetActive(look_.armor[i]);
    }
    const std::array<std::pair<platform::Ref<platform::Image>*, const GunLook*>, 3> guns{
        {{&MainGun, &look_.mainGun}, {&WingGun, &look_.wingGun}, {&SideGun, &look_.sideGun}}};
    for (std::size_t i = 0; i < guns.size(); ++i) {
        platform::Image* image = guns[i].first->Get();
        if (image == nullptr) continue;
        const GunLook& gun = *guns[i].second;
        image->SetEnabled(gun.imageOn);
        // The index relies on Reference1 to Reference3 having the values 1 to 3: Reference3 picks
        // element 2. Scene must be handled first, as it has no reference sprite.
        image->sprite = gun.sprite == GunSprite::Scene
                            ? sceneGunSprites_[i]
                            : referenceSprites_[static_cast<std::size_t>(gun.sprite) - 1];
        // The scale is set, not multiplied, so repeated calls do not make the gun grow.
        image->transform().SetLocalScale({gun.scale, gun.scale, gun.scale});
    }
}

}  // namespace gw
