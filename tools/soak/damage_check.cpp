#include <algorithm>
#include <fstream>
#include <limits>
#include <utility>
#include <variant>

#include "core/config/remote_configuration.h"
#include "core/save/data_center.h"
#include "corvane/corvane.h"
#include "corvane/stand_in.h"
#include "drive/reports.h"
#include "engine/scene/device.h"
#include "platform/preference_database.h"
#include "progression/item_collection/item_collection_controller.h"
#include "shop/knives/equip/player_weapon_changer.h"
#include "shop/knives/shop_data.h"
#include "shop/trails/trail_shop_controller.h"
#include "shop/trails/trail_view.h"
#include "soak/campaign.h"
#include "soak/fault.h"
#include "soak/mischief.h"
#include "soak/player.h"
#include "soak/spoil.h"

namespace dorvent::soak {
namespace {

namespace fs = std::filesystem;

/// A player some way into the game, before any damage.
struct Original {
  platform::TemporaryFolder folder;
  Holdings holdings;
  Json preferences;
  /// The cohort, with every field that it leaves to its default spelt out.
  Json configuration;
};

void MakeOriginal(Original& original, Trial& trial) {
  trial.note = "the undamaged save";
  trial.level = 8;
  trial.coins = 60'000;
  Child child([&trial](const Child::Send& send) {
    Player player(trial.Prepare());
    for (const std::string& command : trial.script) {
      player.Execute(command);
    }
    Json configuration = Json::Object();
    const auto describe = [&configuration](const auto& record) {
      configuration.Set(record.kName, corvane::FieldVisitor::Describe(record));
    };
    Shared<core::RemoteConfiguration>().VisitRecords(describe);
    describe(corvane::Corvane::GetItemOrDefault<core::FlightModeConfig>());
    describe(Shared<corvane::StandIn>().cohort.displayRules());
    const Json preferences = drive::ReportPreferences()["prefs"];
    player.Quit();
    send(player.holdings().ToJson().Set("prefs", preferences).Set("configuration", configuration));
  });
  const Json message = child.Receive().value();
  child.Receive();
  CopyFolder(trial.dataFolder(), original.folder.path());
  original.holdings = Holdings::FromJson(message);
  original.preferences = message["prefs"];
  original.configuration = message["configuration"];
}

/// The authored IDs of the knives that the shop shows as owned, and the model in the player's hand.
Json KnivesInHand() {
  const auto shop = Find<shop::ShopData>();
  if (!shop) return Json::Object({{"shop", false}});
  Json owned = Json::Array();
  for (const shop::PageScriptableObject& page : shop->Pages()) {
    for (const shop::ShopItemPtr& item : page.myItems) {
      if (item->unlocked) owned.Append(item->initialAssignedId);
    }
  }
  const Object& holder = *Require<shop::PlayerWeaponChanger>().weaponHolder;
  const std::string held = holder.childCount() == 1 ? holder.child(0).name() : "no one knife";
  return Json::Object({{"shop", true}, {"owned", std::move(owned)}, {"held", held}});
}

/// Whether there is a trail shop, which reads the trail stored as worn, and the IDs of the trails
/// that are switched on behind the player's knife, as "worn".
Json WornTrails() {
  Json worn = Json::Array();
  const auto trails = Find<shop::TrailShopController>();
  const auto view = trails && trails->playerHolder
                        ? trails->playerHolder->GetComponentInChildren<shop::TrailView>()
                        : nullptr;
  if (view) {
    for (const auto& [id, trail] : view->trailModels) {
      if (trail->active()) worn.Append(id);
    }
  }
  return Json::Object({{"shop", static_cast<bool>(trails)}, {"worn", std::move(worn)}});
}

/// Does one kind of damage to a trial that starts from the original, and judges the outcome.
class Vandal final {
 public:
  Vandal(const Original& original, Trial& trial, Random& random)
      : original_(original), trial_(trial), random_(random) {
    CopyFolder(original.folder.path(), trial.startFolder());
    trial.script = {"monkey 15", "play 1", "monkey 10", "run", "monkey 5", "play 1"};
  }

  void CutStoreShort() {
    trial_.note = "the store cut short";
    fs::resize_file(store(), random_.Range(0, static_cast<int>(fs::file_size(store())) / 2));
    RequireRestored(PlayWarned());
  }

  void OverwriteStore() {
    trial_.note = "the store and its copy overwritten";
    for (const fs::path& file : {store(), trial_.startFolder() / "preferences.last-good.db"}) {
      std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
      bytes.seekp(random_.Range(0, 16));
      for (int left = random_.Range(100, 5000); left > 0; --left) {
        bytes.put(static_cast<char>(random_.Range(0, 256)));
      }
    }
    PlayWarned();
  }

  void CutSaveShort() {
    trial_.note = "the save cut short";
    const auto key = core::DataCenter::kDocumentKey;
    Store(Json::Object({{key, CutShort(original_.preferences[key].As<std::string>())}}));
    PlayWarned();
  }

  void CutCohortShort() {
    trial_.note = "the cohort cut short";
    trial_.UseCohortText(CutShort(original_.configuration.Dump(2)));
    try {
      Play(trial_);
    } catch (const Fault& refusal) {
      const std::string_view line = refusal.what();
      if (line.find("cohort.json") != line.npos && line.find('\n') == line.npos) return;
      throw;
    }
    throw Fault("the game started all the same");
  }

  void SpoilPreferences(const Spoiling& spoiling, float share) {
    trial_.note = fmt::format("{} in the save", spoiling.name);
    Store(Spoil(original_.preferences, spoiling, share, random_));
    spoiling.isPlain&& share == 1 ? PlayWarned() : Play(trial_);
  }

  void SpoilCohort(const Spoiling& spoiling, float share) {
    trial_.note = fmt::format("{} in the cohort", spoiling.name);
    trial_.UseCohortText(Spoil(original_.configuration, spoiling, share, random_).Dump(2));
    RequireRestored(spoiling.isPlain ? PlayWarned() : Play(trial_));
  }

  /// Each of these cohorts shows the shop's knives otherwise, and older builds numbered them so.
  void BringKnivesFromOtherCohorts() {
    trial_.note =
        "every knife of the page of rewards granted in \"classic\", the last one selected, then "
        "launches in \"default\" and \"baseline\"";
    const Json granted = LaunchStartIn("classic", true);
    for (const char* cohort : {"default", "baseline"}) {
      RequireKnivesKept(granted, LaunchStartIn(cohort, false), cohort);
    }
    RequireKnivesKept(granted, LookAtLaunch(trial_.Prepare(), KnivesInHand), "this cohort");
    trial_.script = {"play 1", "play 1"};
    const Playthrough played = Play(trial_);
    if (const auto loss = played.atLaunch.LossSince(Holdings::FromJson(granted["holdings"]),
                                                    Holdings::Span::Restart)) {
      throw Fault("{}", *loss);
    }
  }

  void WearATrailThatIsNotOwned() {
    const std::string prefix = "Ostrel_Ostrel_Optimization_Trailshop_trail_";
    const auto owned = [&](int id) {
      return original_.holdings.goods.contains(fmt::format("{}{}_locked", prefix, id));
    };
    // One for sale, which every cohort lists; failing that, the offer's, which some list.
    int trail = 1;
    while (trail <= 6 && owned(trail)) {
      ++trail;
    }
    if (trail > 6) trail = 8;
    trial_.note = fmt::format("trail {}, which is not owned, stored as worn", trail);
    Store(Json::Object({{prefix + "active", trail}}));
    const Json launched = LookAtLaunch(trial_.Prepare(), WornTrails);
    const auto worn = launched["worn"].AsList<int>();
    if (std::ranges::find(worn, trail) != worn.end()) throw Fault("trail {} is worn", trail);
    trial_.script = {"play 1", "play 1"};
    // The shop of parts has trails of its own, and reads no such store.
    const bool read = launched["shop"].As<bool>() && trail != 8;
    const Playthrough played = read ? PlayWarned() : Play(trial_);
    if (played.atEnd.goods.contains(fmt::format("{}{}_locked", prefix, trail))) {
      throw Fault("trail {} was given away", trail);
    }
    RequireRestored(played);
  }

  void FillDiskNearly() {
    trial_.note = "a nearly full disk";
    trial_.diskRoom = 300'000;
    const Playthrough played = Play(trial_);
    RequireRestored(played);
    // It has room for a store that keeps its journal small.
    RequireSaved(played, "with room left on the disk");
    RequireKeptAtTheNextLaunch(played);
  }

  void FillDisk() {
    trial_.note = "a full disk";
    trial_.diskRoom = 0;
    RequireRestored(PlayWarned());
    // The store keeps what it held, and takes up the next run once there is room again.
    trial_.diskRoom.reset();
    CopyFolder(trial_.dataFolder(), trial_.startFolder());
    const Playthrough next = Play(trial_);
    // A whole run lies between, which may have spent keys or completed quests.
    RequireRestored(next, Holdings::Span::Play);
    RequireSaved(next, "once there was room again");
  }

  void BreakRemoteNumbers() {
    trial_.note = "remote numbers out of range in the cohort";
    Json configuration = original_.configuration;
    const auto set = [&configuration](std::string_view record, std::string_view field, Json value) {
      Json changed = configuration[record];
      changed.Set(field, std::move(value));
      configuration.Set(record, std::move(changed));
    };
    set("InactivityScreenConfig", "IsEnabled", true);
    set("InactivityScreenConfig", "ShowDelay", random_.Range(-5, 1));
    set("IAPPromptOfferConfig", "RewardCashAmount", std::numeric_limits<int>::max());
    set("IAPPromptOfferConfig", "DiscountAmount", 1000);
    set("IAPPromptOfferConfig", "OfferDuration", 0);
    set("FinishRVMultiplierV2Config", "LoopDuration", 0);
    set("FlightModeConfig", "AllowedGames", -7);
    set("RemoteConfigSettings", "pickupEventsV2MinimumSessionCount", -7);
    trial_.UseCohortText(configuration.Dump(2));
    RequireRestored(PlayWarned());
  }

  void SpoilStoreAlone(int way) {
    const std::string key(core::DataCenter::kDocumentKey);
    switch (way) {
      case 0:
        trial_.note = "the save cut short in the store, and not in its copy";
        ChangeStoreAlone({{key, CutShort(original_.preferences[key].As<std::string>())}});
        break;
      case 1:
        trial_.note = "the save gone from the store, and not from its copy";
        ChangeStoreAlone({{key, std::nullopt}});
        break;
      default:
        trial_.note = "the store emptied, and not its copy";
        platform::PreferenceDatabase(store(), platform::PreferenceDatabase::Access::Journalled)
            .ReplaceAll({});
    }
    RequireRestored(PlayWarned());
    const fs::path copy = trial_.dataFolder() / "preferences.last-good.db";
    const auto values =
        platform::PreferenceDatabase(copy, platform::PreferenceDatabase::Access::Frozen).ReadAll();
    if (const auto problem = core::DataCenter::WhyStoreCannotBeLoaded(values)) {
      throw Fault("the last good copy was replaced by one whose save cannot be loaded: {}",
                  *problem);
    }
  }

  void DisarrangeSave(int way) {
    const auto key = core::DataCenter::kDocumentKey;
    const DisarrangedSave save =
        soak::DisarrangeSave(original_.preferences[key].As<std::string>(), way, random_);
    trial_.note = save.note;
    Store(Json::Object({{key, save.document}}));
    // Before a level changes anything.
    const Script script = std::exchange(trial_.script, {});
    Play(trial_);
    RequireEntriesKept(save.mayLose);
    trial_.script = script;
    RequireRestored(save.isPlain ? PlayWarned() : Play(trial_));
  }

  /// The item-collection quests' file cut short, not JSON, or spoilt throughout.
  void SpoilQuests(int way) {
    const fs::path file = trial_.startFolder() / progression::ItemCollectionController::kFile;
    std::string text;
    bool isPlain = true;
    if (way == 0) {
      trial_.note = "the quests cut short";
      text = CutShort(ReadText(file));
    } else if (way == 1) {
      trial_.note = "the quests not JSON";
      text = "quests";
    } else {
      const Spoiling& spoiling = Spoilings()[static_cast<std::size_t>(way - 2)];
      trial_.note = fmt::format("{} in the quests", spoiling.name);
      text = Spoil(Json::Parse(ReadText(file), "the quests"), spoiling, 1, random_).Dump(2);
      // Every number of a quest is one that it cannot do without, and none of these can stand
      // for a kind of target and a count above 0 at once; shorter lists are only fewer quests.
      isPlain = spoiling.change(Json(1)).has_value();
    }
    std::ofstream(file, std::ios::trunc) << text;
    const Playthrough played = isPlain ? PlayWarned() : Play(trial_);
    // The quests are drawn anew, and what was done toward them is gone with them.
    Holdings original = original_.holdings;
    original.tallies.erase("quests");
    const auto loss = played.atLaunch.LossSince(original, Holdings::Span::Restart);
    if (loss) throw Fault("{}", *loss);
  }

  void SpoilFirstRunFlag(int way) {
    const std::pair<std::string_view, std::optional<platform::Preference>> flags[] = {
        {"gone", std::nullopt}, {"0", 0}, {"a text", "1"}, {"a float", 1.0f}};
    const auto& [name, flag] = flags[way];
    trial_.note = fmt::format("the first-run flag {}", name);
    ChangeStoreAlone({{std::string(core::DataCenter::kFirstRunDoneKey), flag}});
    RequireRestored(PlayWarned());
  }

 private:
  /// Launches the start folder itself in that cohort and quits. With `grant`, every knife of the
  /// page of rewards is granted, the last one selected. Answers KnivesInHand, with "holdings".
  Json LaunchStartIn(const std::string& cohort, bool grant) const {
    Child child([&](const Child::Send& send) {
      Player player({.dataDir = trial_.startFolder().string(), .cohort = cohort});
      const auto shop = Find<shop::ShopData>();
      if (grant && shop && shop->Pages().size() > 1) {
        for (const shop::ShopItemPtr& item : shop->Pages()[1].myItems) {
          shop->UnlockOnboardingKnife(item->ID);
        }
      }
      player.Execute("wait 1");
      Json knives = KnivesInHand();
      player.Quit();
      send(knives.Set("holdings", player.holdings().ToJson()));
    });
    const Json message = child.Receive().value();
    child.Receive();
    return message;
  }

  /// What `look` answers a second after a launch with those options.
  static Json LookAtLaunch(const drive::Options& options, Json (*look)()) {
    Child child([&](const Child::Send& send) {
      Player player(options);
      player.Execute("wait 1");
      send(look());
      player.Quit();
    });
    const Json message = child.Receive().value();
    child.Receive();
    return message;
  }

  /// Where there is a shop of knives, it shows those of `granted` as owned, and the player holds
  /// the one that was selected.
  static void RequireKnivesKept(const Json& granted, const Json& now, std::string_view where) {
    if (!now["shop"].As<bool>()) return;
    const auto owned = now["owned"].AsList<int>();
    for (const int id : granted["owned"].AsList<int>()) {
      if (std::ranges::find(owned, id) == owned.end()) {
        throw Fault("in {}, knife {} is not owned", where, id);
      }
    }
    const auto held = now["held"].As<std::string>();
    const auto chosen = granted["held"].As<std::string>();
    if (held != chosen) throw Fault("in {}, the player holds {}, not {}", where, held, chosen);
  }

  fs::path store() const { return trial_.startFolder() / "preferences.db"; }

  static void RequireSaved(const Playthrough& played, std::string_view when) {
    for (const std::string& line : played.warnings) {
      if (line.find("cannot be saved") != line.npos) throw Fault("{}: {}", when, line);
    }
  }

  /// Launches once more from where the trial ended, and requires all that it ended with.
  void RequireKeptAtTheNextLaunch(const Playthrough& played) const {
    CopyFolder(trial_.dataFolder(), trial_.startFolder());
    trial_.script = {"monkey 2"};
    const Holdings next = Play(trial_).atLaunch;
    if (const auto loss = next.LossSince(played.atEnd, Holdings::Span::Restart)) {
      throw Fault("{}", *loss);
    }
  }

  static std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::string CutShort(const std::string& text) {
    return text.substr(0, random_.Range(1, static_cast<int>(text.size())));
  }

  void Store(const Json& values) const {
    platform::Preferences preferences(trial_.startFolder());
    for (const Json& value : values.members()) {
      if (value.IsString()) {
        preferences.SetString(value.key(), value.As<std::string>());
      } else if (value.kind() == Json::Kind::Integer) {
        preferences.SetInt(value.key(), value.As<int>());
      } else {
        preferences.SetFloat(value.key(), value.As<float>());
      }
    }
  }

  Playthrough PlayWarned() const {
    Playthrough played = Play(trial_);
    if (!played.warned) throw Fault("nothing was logged");
    return played;
  }

  void RequireRestored(const Playthrough& played,
                       Holdings::Span span = Holdings::Span::Restart) const {
    const auto loss = played.atLaunch.LossSince(original_.holdings, span);
    if (loss) throw Fault("{}", *loss);
  }

  /// Each entry of the save that the game wrote holds what the original's did, but the one that
  /// may be lost. Entries loaded by position would carry one another's values.
  void RequireEntriesKept(std::string_view mayLose) const {
    const std::string key(core::DataCenter::kDocumentKey);
    const auto values =
        platform::PreferenceDatabase(trial_.dataFolder() / "preferences.db",
                                     platform::PreferenceDatabase::Access::Journalled)
            .ReadAll();
    const auto found = values.find(key);
    if (found == values.end()) throw Fault("the game wrote no save");
    const Json saved = Json::Parse(std::get<std::string>(found->second), "the save");
    const Json original = Json::Parse(original_.preferences[key].As<std::string>(), "the save");
    const std::vector<Json>& before = original["saveDataHolders"].items();
    const std::vector<Json>& after = saved["saveDataHolders"].items();
    for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
      const std::string name = before[i]["name"].As<std::string>();
      const std::string was = before[i]["jsondata"].As<std::string>();
      const std::string is = after[i]["jsondata"].As<std::string>();
      if (name != mayLose && is != was) {
        throw Fault("the save's \"{}\" at {} came back as {}, not {}", name, i + 1, is, was);
      }
    }
  }

  /// Leaves the last good copy as it was.
  void ChangeStoreAlone(const platform::PreferenceChanges& changes) const {
    platform::PreferenceDatabase(store(), platform::PreferenceDatabase::Access::Journalled)
        .Apply(changes);
  }

  const Original& original_;
  Trial& trial_;
  Random& random_;
};

/// One damage for each of the ways in which that one can be done.
void AddEveryWay(std::vector<std::function<void(Vandal&)>>& damages, void (Vandal::*damage)(int),
                 int ways) {
  for (int way = 0; way < ways; ++way) {
    damages.emplace_back([=](Vandal& vandal) { (vandal.*damage)(way); });
  }
}

/// With damage to the quests' file when the original has one.
std::vector<std::function<void(Vandal&)>> EveryDamage(bool hasQuests) {
  std::vector<std::function<void(Vandal&)>> damages{&Vandal::CutStoreShort, &Vandal::OverwriteStore,
                                                    &Vandal::CutSaveShort, &Vandal::CutCohortShort};
  // One bad value can hide another, by switching its feature off.
  for (const float share : {1.0f, 0.4f, 0.2f}) {
    for (const Spoiling& spoiling : Spoilings()) {
      damages.emplace_back([=](Vandal& vandal) { vandal.SpoilPreferences(spoiling, share); });
      damages.emplace_back([=](Vandal& vandal) { vandal.SpoilCohort(spoiling, share); });
    }
  }
  damages.emplace_back(&Vandal::BringKnivesFromOtherCohorts);
  damages.emplace_back(&Vandal::WearATrailThatIsNotOwned);
  AddEveryWay(damages, &Vandal::SpoilStoreAlone, 3);
  AddEveryWay(damages, &Vandal::DisarrangeSave, kWaysToDisarrangeASave);
  AddEveryWay(damages, &Vandal::SpoilFirstRunFlag, 4);
  if (hasQuests) {
    AddEveryWay(damages, &Vandal::SpoilQuests, 2 + static_cast<int>(Spoilings().size()));
  }
  damages.emplace_back(&Vandal::FillDiskNearly);
  damages.emplace_back(&Vandal::FillDisk);
  damages.emplace_back(&Vandal::BreakRemoteNumbers);
  return damages;
}

}  // namespace

std::string CheckDamage(Campaign& campaign) {
  Original original;
  const bool made = campaign.Try([&](Trial& trial) {
    trial.script = {"monkey 30", "play 1", "pause"};
    MakeOriginal(original, trial);
  });
  if (!made) return "no save to damage";

  auto damages = EveryDamage(
      fs::exists(original.folder.path() / progression::ItemCollectionController::kFile));
  if (campaign.isShort()) damages = {AnyOf(damages, campaign.random())};
  for (const auto& damage : damages) {
    campaign.Try([&](Trial& trial) {
      Vandal vandal(original, trial, campaign.random());
      damage(vandal);
    });
  }
  return fmt::format("{} damaged stores, saves and cohorts", damages.size());
}

}  // namespace dorvent::soak
