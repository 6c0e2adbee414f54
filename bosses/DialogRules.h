#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gw {

// The boss dialog's lines and how a stage picks them, free of any scene.
// Bosses are numbered 1 to 9: stages 1 to 9 show their own, every later
// stage a drawn one. Stages 1 to 5 have three versions of each speaker's
// line, one drawn version picking both; stages 6 to 9 have one each.

inline constexpr int kNamedBosses = 9;
inline constexpr int kVersionedStages = 5;
inline constexpr int kDialogVersions = 3;

// Index 0 is no boss; 1 to 9 are the bosses by number.
inline constexpr std::array<std::string_view, kNamedBosses + 1> kBossNames{
    "", "Brazut", "Zerunx", "Gezbek", "Spitspaz", "Nazgel", "Mornuk", "Trugon", "Kerugm", "Gixemuek"};

using VersionedLines = std::array<std::array<std::string_view, kDialogVersions>, kVersionedStages>;

inline constexpr VersionedLines kBossLinesByVersion{{
    {"Brazut: How dare you come to Brazut?! Squash tovik! Waaargh!",
     "Brazut: You wanna beat Brazut with that little toy? Tee hee har har hur ur!!!",
     "Brazut: Wanna fight Brazut?! Who you think you arrrrr?!"},
    {"Zerunx: Hoy, you funny tovik! You can't beat the mighty Zerunx!",
     "Zerunx: This is war! Ghee'Haaw! Zerunx smash you!",
     "Zerunx: Grrrrr!!! Boring tovik! Feel the anger of Zerunx!"},
    {"Gezbek: G'Roat!!! Gezbek crunch toviks!!! Dinner time!",
     "Gezbek: Gezbek hungry! Gezbek eat tovik! Nom nom nom!!!",
     "Gezbek: Gezbek crush your funny plane! Goblins, we eat tovik for dinner!"},
    {"Spitspaz: Gruffwhisk, we finally meet! Spitspaz make tovik burgers! Yum yum!",
     "Spitspaz: Grrrrr, you really have the guts! Too bad Spitspaz must smash your toy plane!",
     "Spitspaz: Spitspaz hurt tovik! Prepare for pain! Waaargh!"},
    {"Nazgel: Gruffwhisk, I was waiting for you! Now you feel my rage! Aarghh!",
     "Nazgel: Nobody mess with Nazgel! Now you gonna pay!",
     "Nazgel: Nazgel destroy toviks for fun! You be next! Grrrrr!!!"},
}};

// Stages 6 to 9.
inline constexpr std::array<std::string_view, 4> kBossLinesLate{
    "Mornuk: Tovik beat Mornuk in that toy?! Tee hee har har hur ur!",
    "Trugon: Do you know who is I? Trugon smash you in pieces!!! Waaargh!",
    "Kerugm: Mighty Kerugm crunch you in no time! Foolish little tovik!",
    "Gixemuek: RAWR!!!! This is your end! Gixemux smash tovik!!!"};

inline constexpr VersionedLines kTovikLinesByVersion{{
    {"Gruffwhisk: One does not simply threathen a tovik.", "Gruffwhisk: I sting like a bee. Can you feel it?",
     "Gruffwhisk: I'm widely known as goblin extreminator. Let me show you why."},
    {"Gruffwhisk: This isn't the tovik you're looking for.", "Gruffwhisk: Your feet smell bad, I guarantee it!",
     "Gruffwhisk: You dialed wrong number, there's no tovik here."},
    {"Gruffwhisk: I will serve you yourself for dinner.", "Gruffwhisk: Holy macaroni, a talking goblin!",
     "Gruffwhisk: Do you know what roast goblin tastes like?"},
    {"Gruffwhisk: You cannot scare me cuz you're funny looking.",
     "Gruffwhisk: I will digitally remove your head from your body.",
     "Gruffwhisk: Hohoho, Spitspaz...You have a...beautiful name, man."},
    {"Gruffwhisk: Ever looked yourself in a mirror or too afraid to buy one?",
     "Gruffwhisk: I will destroy you. Then I will hurt you.",
     "Gruffwhisk: Why don't you just return to wherever you came from?"},
}};

inline constexpr std::array<std::string_view, 4> kTovikLinesLate{
    "Gruffwhisk: I'll deal with you quickly, I have better things to do.",
    "Gruffwhisk: This is getting ridiculous.", "Gruffwhisk: What's with these names? Kerugm, really?",
    "Gruffwhisk: You have no power here."};

inline constexpr std::string_view kTovikLineFromStage10 =
    "Gruffwhisk: Less talking, more fighting! I'll show you my strength on the battlefield!";

// The stage the dialog reads: 1 or more.
int DialogStage(int stage);
// The boss shown: the stage's own on stages 1 to 9, the drawn `randomNumber`
// (1 to 9, clamped) from stage 10 on.
int BossShown(int stage, int randomNumber);
std::string_view BossNameOf(int boss);
// The boss's line; `version` (0 to 2, clamped) picks among a stage 1 to 5's.
std::string BossLine(int stage, int version, int randomNumber);
std::string_view TovikLine(int stage, int version);

// The typing.
inline constexpr float kLetterPause = 0.05f;       // seconds a letter at normal speed
inline constexpr float kPressedLetterPause = 0.01f;  // while the screen is held
inline constexpr float kBossDepartAfter = 1.0f;    // after the last letter
inline constexpr float kTovikDepartAfter = 0.5f;

}  // namespace gw
