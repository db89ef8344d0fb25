/*
 * Supplies the data for the ranking's made-up opponents: a table of nicknames, a table of country
 * indices and the flags those indices lead to. Both opponent tables have kOpponentCount entries,
 * so one opponent index fits either. A country index points into kCountries, and FlagOf turns the
 * two letters found there into an emoji flag. The order of kCountries is therefore part of the
 * data: moving or removing a country changes the flag behind every index that follows it.
 */
#include "progression/world_rank/world_rank_opponents.h"

namespace dorvent::progression {
namespace {

/// Two letters of a country each, which its flag spells in regional indicators.
constexpr std::array<std::string_view, kFlagCount> kCountries{
    "US", "GB", "FR", "DE", "IT", "ES", "PT", "NL", "BE", "SE", "NO", "DK", "FI",
    "PL", "CZ", "AT", "CH", "IE", "GR", "TR", "RU", "UA", "JP", "KR", "CN", "BR",
    "AR", "MX", "CA", "AU", "NZ", "IN", "ID", "TH", "VN", "PH", "MY", "SG", "ZA",
    "EG", "MA", "NG", "KE", "SA", "AE", "IL", "CL", "CO", "PE", "HU"};

}  // namespace

// The table is a static constant, so the returned reference stays valid for the whole run and
// callers need no copy. The array's size is fixed by kOpponentCount: too many names do not
// compile, but too few do, and the rest would be empty strings. Keep the count in step when names
// are added or removed.
const std::array<std::string_view, kOpponentCount>& OpponentPseudos() {
  static constexpr std::array<std::string_view, kOpponentCount> kPseudos{
      "braveApple8",   "SunnyFlip22",   "Duck1935",     "LuckyViper",    "turboPro1",
      "tinyOtter1",    "SharpLynx8",    "SunnyFrog",    "CoolApple",     "Raven838",
      "rusty_shark",   "shadow_ace",    "frost_cat",    "MagicFrog13",   "FrostDuck23",
      "Cube793",       "Hunter1578",    "shadowMelon1", "RustyChef",     "SpicyCube",
      "BladeGecko99",  "RustyHunter21", "rusty_raven",  "MangoOtter89",  "Raven100",
      "PixelHero",     "MightyMoose",   "NobleAce42",   "Dash1460",      "EpicPro",
      "Cat1081",       "turbo_bean",    "HappyFox",     "SilentTiger78", "TurboTiger",
      "storm_lynx",    "sharpBolt6",    "cleverRaven7", "Duck761",       "King527",
      "StormWolf",     "HyperTiger",    "lucky_wolf",   "noblePanda2",   "blade_fox",
      "Owl1826",       "cosmicDuck1",   "CoolFrog24",   "LimeMelon",     "King148",
      "spicyMoose1",   "EpicWolf",      "SunnyBunny79", "EpicApple",     "lime_bolt",
      "MegaWolf",      "HyperViper",    "Star384",      "KnifeCat19",    "zippy_pro",
      "ninjaDuck2",    "LazyPro48",     "LuckyCat41",   "RapidStar27",   "cherryApple4",
      "PixelMelon",    "limeViper5",    "Kiwi1227",     "MagicJet53",    "frostShark4",
      "SunnyHunter",   "Melon996",      "SpicyKoala",   "stormPanda3",   "Bean910",
      "lazy_star",     "lazyFlip4",     "nobleHawk1",   "Raven247",      "MightyMelon38",
      "shadow_viper",  "noble_bear",    "PixelMelon53", "HappyTiger",    "MagicAce",
      "lucky_shark",   "BladeRider98",  "NinjaKing54",  "braveFox2",     "WildDash",
      "LazyGecko60",   "MangoDuck",     "coolLemon9",   "rustyGecko8",   "Lynx960",
      "Lemon567",      "hyper_chef",    "storm_gecko",  "shadow_koala",  "LuckyHero34",
      "Star1656",      "BladeJet47",    "rapid_flip",   "hyperDuck6",    "tiny_viper",
      "MangoAce",      "ZippyOtter12",  "GoldenLynx",   "Hero1276",      "pixelAce5",
      "LimePanda73",   "cosmic_bear",   "EpicKing",     "knife_raven",   "silent_bean",
      "Hero1305",      "rapid_star",    "frostTiger9",  "Llama958",      "Bunny1751",
      "MagicWolf85",   "wildHawk2",     "ZippyJet",     "Hero813",       "WildOwl",
      "cool_gecko",    "sunnyFrog6",    "Bolt127",      "Ace154",        "MagicHunter60",
      "spicyFrog1",    "LazyBean",      "MightyKiwi83", "happy_bunny",   "mango_hunter",
      "SliceKoala",    "Duck731",       "frostHunter2", "KnifeAce",      "happyLlama1",
      "BraveBolt",     "frost_king",    "cleverJet4",   "CosmicCube",    "sunny_owl",
      "cleverHero4",   "Melon1477",     "WildLlama42",  "goldenMoose4",  "Shark304",
      "LimeRaven",     "ShadowDash",    "Bunny1966",    "Owl1742",       "KnifeDash",
      "iron_otter",    "Lynx767",       "BladeFrog",    "Bunny1615",     "zippyCat8",
      "Otter1000",     "zippyCube2",    "rapid_bolt",   "GoldenPro38",   "megaHero9",
      "ninja_tiger",   "NinjaChef56",   "magic_owl",    "cleverOtter2",  "MangoDash68",
      "swift_cat",     "Panda392",      "blade_kiwi",   "mangoShark5",   "ShadowMelon38",
      "Dash1435",      "wildPro1",      "Dash882",      "PeachOtter",    "epicViper9",
      "NinjaMaster98", "Flip833",       "zippyKiwi7",   "TinyAce",       "tinyPanda7",
      "SpicyKiwi",     "NinjaBolt79",   "Owl1917",      "swiftFlip5",    "KnifeRaven",
      "silent_moose",  "ShadowChef",    "Lemon1408",    "Hero237",       "RapidKoala52",
      "zippyAce2",     "Star646",       "peach_shark",  "shadowBolt2",   "iron_duck",
      "lime_lemon",    "SliceLynx83",   "NinjaFlip57",  "rapid_kiwi",    "SpicyChef",
      "Frog180",       "FrostCube",     "PixelFlip",    "magicStar5",    "Dash629",
      "LazyShark9",    "HappyFrog",     "SliceChef",    "CoolFlip14",    "CrazyWolf",
      "sharpHunter5",  "golden_dash",   "Lemon543",     "Wolf786",       "wildTiger7",
      "Lynx1517",      "PixelApple43",  "coolGecko2",   "fuzzyPanda3",   "tiny_bolt",
      "crazy_apple",   "swift_koala",   "sharpKiwi9",   "CosmicOwl26",   "Melon976",
      "SilentFlip41",  "braveBolt9",    "magic_master", "Tiger1238",     "NobleKoala48",
      "mega_jet",      "mighty_fox",    "Star1986",     "slicePanda2",   "FrostChef99",
      "StormBean1",    "NinjaMaster",   "BladePro88",   "ShadowTiger",   "SilentBean",
      "Otter334",      "Star1876",      "limeLemon5",   "MightyBean1",   "spicyAce9",
      "Panda1553",     "happy_apple",   "Bear1298",     "PeachKoala16",  "wildKiwi2",
      "StormCube",     "shadow_bolt",   "SwiftQueen70", "nobleBean6",    "HyperFlip",
      "SliceCat",      "knifeHero1",    "Tiger711",     "knife_duck",    "NobleLlama",
      "frostCat1",     "Flip1866",      "Pro912",       "epicQueen7",    "CosmicKing7",
      "wildCube3",     "BraveMelon",    "PeachShark51", "TinyBunny60",
  };
  return kPseudos;
}

// Each value must be a valid position in kCountries, from 0 to 49. The first entry, 25, leads to
// BR and the second, 36, to MY. Countries may repeat, and 0 is an ordinary value that means US.
// Entries missing at the end would compile and silently become 0, so this table has to be extended
// together with the nicknames.
const std::array<int, kOpponentCount>& OpponentCountryIndex() {
  static constexpr std::array<int, kOpponentCount> kIndex{
      25, 36, 25, 26, 4,  11, 33, 21, 32, 34, 40, 13, 45, 0,  43, 15, 11, 25, 23, 0,  20, 28, 40,
      8,  6,  18, 25, 34, 35, 22, 42, 9,  23, 16, 49, 17, 29, 11, 33, 17, 34, 32, 35, 30, 27, 0,
      21, 49, 45, 0,  39, 12, 13, 46, 47, 0,  39, 7,  19, 22, 17, 14, 32, 37, 8,  15, 49, 20, 21,
      20, 37, 29, 30, 35, 28, 42, 13, 19, 29, 31, 10, 37, 29, 27, 25, 47, 44, 40, 30, 25, 26, 33,
      18, 13, 29, 0,  14, 27, 37, 4,  40, 33, 30, 0,  43, 35, 6,  15, 10, 36, 44, 0,  25, 34, 4,
      15, 19, 13, 32, 34, 20, 23, 0,  2,  23, 30, 20, 30, 13, 46, 5,  12, 4,  33, 30, 6,  7,  26,
      44, 48, 27, 35, 17, 24, 11, 20, 36, 44, 23, 10, 40, 33, 17, 27, 6,  6,  9,  32, 47, 46, 21,
      27, 3,  33, 11, 17, 46, 33, 14, 45, 49, 29, 39, 33, 35, 36, 42, 6,  45, 36, 22, 29, 38, 23,
      24, 28, 45, 11, 16, 10, 13, 19, 12, 0,  49, 17, 35, 46, 6,  22, 40, 15, 4,  1,  14, 35, 40,
      34, 46, 39, 23, 14, 12, 44, 1,  45, 31, 46, 42, 28, 25, 23, 16, 40, 28, 24, 20, 23, 38, 21,
      18, 39, 8,  39, 19, 28, 33, 13, 33, 27, 0,  41, 17, 27, 34, 8,  11, 13, 27, 27, 22, 5,  46,
      5,  18, 23, 10, 0,  20, 15, 29, 41, 22, 31, 48, 49, 29, 27, 48, 20, 38, 10, 40, 5,
  };
  return kIndex;
}

// Builds the flag as UTF-8 text from two regional indicator symbols, one for each letter. A
// renderer that supports the pair draws it as a single flag, so nothing may be put between the
// two. The result is eight bytes long, four for each symbol.
std::string FlagOf(int country) {
  // The code point of the indicator for A; those for B to Z follow it without gaps.
  constexpr char32_t kRegionalA = 0x1F1E6;
  std::string flag;
  // The access is checked: a negative index or one past the table throws std::out_of_range instead
  // of reading beyond it.
  for (const char letter : kCountries.at(country)) {
    // Works for capital letters A to Z only. For US, U is 20 places after A and gives 0x1F1FA, and
    // S is 18 places after it and gives 0x1F1F8.
    const char32_t code = kRegionalA + static_cast<char32_t>(letter - 'A');
    // Code points from 0x10000 up take four bytes in UTF-8, and all regional indicators lie there,
    // so no shorter form is needed. The lead byte holds the top three bits, and the next three
    // hold six bits each behind the marker 0x80. 0x1F1FA becomes F0 9F 87 BA; for the other
    // letters only the last byte differs.
    flag += static_cast<char>(0xF0 | (code >> 18));
    flag += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    flag += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    flag += static_cast<char>(0x80 | (code & 0x3F));
  }
  return flag;
}

}  // namespace dorvent::progression
