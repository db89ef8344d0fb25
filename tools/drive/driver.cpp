/*
 * Carries out text commands that play, inspect and disturb the running game, and answers each in
 * JSON. Execute strips the comment from a line, looks up its first word in kCommands and hands the
 * handler a Call, from which it takes its arguments in order. Handlers report trouble by throwing,
 * and Execute turns that into an answer with an error. A handler has to take all its arguments,
 * because whatever remains counts as a mistake.
 */
#include "drive/driver.h"

#include <map>

#include "app/command_line.h"
#include "corvane/stand_in.h"
#include "drive/bot.h"
#include "drive/contact_sheet.h"
#include "drive/hand.h"
#include "drive/monkey.h"
#include "drive/navigator.h"
#include "drive/reports.h"
#include "engine/render/renderer.h"
#include "engine/scene/device.h"
#include "engine/ui/text_field.h"

namespace dorvent::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kUntilSeconds = 60;
constexpr double kLongestWait = 1e7;
constexpr double kLongestClockJump = 1e11;

// Text with nothing but blanks comes out empty: the prefix removal is capped at the size, and npos
// + 1 wraps round to a length of 0.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// One command being carried out: its arguments, read from left to right, and its answer.
struct Call {
  Session& session;
  Random& random;
  // A view into the line given to Execute, so it must not outlive that call. It is kept trimmed at
  // both ends, which is why Word never returns an empty word.
  std::string_view arguments;
  Json answer = Json::Object();

  // Takes everything that is left, inner blanks included, so it suits file names and typed text
  // but has to be the last argument read.
  std::string_view Rest() {
    if (arguments.empty()) throw Failure("an argument is missing");
    return std::exchange(arguments, {});
  }

  std::string_view Word() {
    const std::string_view rest = Rest();
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    arguments = Trimmed(rest.substr(word.size()));
    return word;
  }

  // Both limits are allowed. Their type also decides how the word is parsed: 0 and 1000000 ask for
  // a whole number, 0.0 and 1.0 for a fraction. NaN fails both comparisons and is refused.
  template <class T>
  T Number(T least, T most) {
    const std::string_view word = Word();
    const auto number = app::ParseNumber<T>(word);
    if (number && *number >= least && *number <= most) return *number;
    throw Failure(fmt::format("expected a number from {} to {}, not \"{}\"", least, most, word));
  }

  Vec2 Point() {
    // x is read in a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated, and the two words could otherwise trade places.
    const double x = Number(0.0, 1.0);
    return AtFraction(Vec2(x, Number(0.0, 1.0)));
  }

  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string_view word = Word();
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
    }
    throw Failure(fmt::format("\"{}\" is not one of this command's choices", word));
  }
};

void UntilPhase(Call& call) {
  const std::string_view name = call.Word();
  const auto phase = ParsePhase(name);
  // The name is checked before waiting, so a misspelt phase fails at once and not after a minute.
  if (!phase) throw Failure(fmt::format("there is no phase \"{}\"", name));
  Session& session = call.session;
  if (!session.WaitUntil([&] { return session.phase() == *phase; }, kUntilSeconds)) {
    throw Failure(fmt::format("still {} after {} s", PhaseName(session.phase()), kUntilSeconds));
  }
}

void Type(Call& call) {
  const auto field = ui::TextField::Focused();
  if (!field) throw Failure("no field has the focus");
  field->Type(call.Rest());
  call.session.Step();
}

// Taking the bot as a template argument makes each instance a plain function that fits the command
// table.
template <void (*Bot)(Session&)>
void PlayWith(Call& call) {
  Bot(call.session);
  call.answer.Set("phase", PhaseName(call.session.phase()));
}

void Play(Call& call) {
  const LevelWatch::Totals played = PlayLevels(call.session, call.Number(0, 1000000));
  call.answer = Json::Object({{"levels", played.wins},
                              {"deaths", played.deaths},
                              {"cuts", played.cuts},
                              {"targets", played.targets}});
}

void SetSdkOutcome(Call& call) {
  using corvane::VideoOutcome;
  auto& sdk = Shared<corvane::StandIn>();
  // The first word decides which choices the second one has: "none" is valid after "rewarded" but
  // refused after "purchase".
  if (call.OneOf<bool>({{"purchase", true}, {"rewarded", false}})) {
    sdk.store.paymentsSucceed = call.OneOf<bool>({{"ok", true}, {"fail", false}});
    return;
  }
  sdk.adverts.videoOutcome = call.OneOf<VideoOutcome>({{"ok", VideoOutcome::Completes},
                                                       {"fail", VideoOutcome::Fails},
                                                       {"none", VideoOutcome::Unavailable}});
}

void SetNetwork(Call& call) {
  TheDevice().simulatedNetwork().online = call.OneOf<bool>({{"on", true}, {"off", false}});
}

/// "+05:30", "-08:00" or "Z".
std::chrono::minutes ParseOffset(std::string_view word) {
  if (word == "Z") return {};
  // The length is tested first, so the indexing after it stays within the word.
  const bool valid = word.size() == 6 && (word[0] == '+' || word[0] == '-') && word[3] == ':';
  const auto hours = valid ? app::ParseNumber<int>(word.substr(1, 2)) : std::nullopt;
  const auto minutes = valid ? app::ParseNumber<int>(word.substr(4, 2)) : std::nullopt;
  if (!hours || !minutes || *hours > 14 || *minutes > 59) {
    throw Failure(fmt::format("expected an offset such as +05:30, -08:00 or Z, not \"{}\"", word));
  }
  const std::chrono::minutes offset = std::chrono::hours(*hours) + std::chrono::minutes(*minutes);
  // The sign applies to hours and minutes together: -03:30 is -(180 + 30) = -210 minutes, not -180
  // + 30.
  return word[0] == '-' ? -offset : offset;
}

/// Moves the wall clock, and with an offset also moves the local zone, as a flight would.
void JumpClock(Call& call) {
  const double seconds = call.Number(-kLongestClockJump, kLongestClockJump);
  auto& clock = TheDevice().simulatedClock();
  // The seconds may be negative, which turns the clock back. The offset is optional, and is
  // applied to the time after the jump.
  clock.Advance(platform::SpanOfSeconds(seconds));
  if (!call.arguments.empty()) clock.Set(clock.Now().WithOffset(ParseOffset(call.Word())));
  call.answer.Set("time", clock.Now().ToRoundTripText());
}

template <bool InForeground>
void SetForeground(Call&) {
  Engine::Current().SetFocused(InForeground);
  Engine::Current().SetPaused(!InForeground);
}

void Relaunch(Call& call) {
  using Ending = Session::Ending;
  call.session.Relaunch(call.OneOf<Ending>({{"quit", Ending::Quit}, {"kill", Ending::Kill}}));
}

void Shoot(Call& call) {
  const std::string_view file = call.Rest();
  WritePng(call.session.Screenshot(), file);
}

void WriteSheet(Call& call) {
  const std::string_view folder = call.Word();
  // The folder is a single word, and the rest of the line is the file, whose name may therefore
  // contain blanks.
  const std::string_view file = call.Rest();
  WritePng(ContactSheet(call.session, folder), file);
}

// A new command needs only an entry here. Lambdas in the table must not capture anything, or they
// would not convert to function pointers; all they need comes through the Call.
const std::map<std::string_view, void (*)(Call&)> kCommands = {
    {"wait", [](Call& call) { call.session.Wait(call.Number(0.0, kLongestWait)); }},
    {"until", UntilPhase},
    {"tap", [](Call& call) { Hand(call.session).Tap(call.Point()); }},
    {"press", [](Call& call) { Hand(call.session).Press(call.Point()); }},
    {"move", [](Call& call) { Hand(call.session).Move(call.Point()); }},
    {"release", [](Call& call) { Hand(call.session).Release(); }},
    {"click", [](Call& call) { Hand(call.session).Click(call.Rest()); }},
    {"type", Type},
    {"run", PlayWith<RunLevel>},
    {"die", PlayWith<DieInLevel>},
    {"play", Play},
    {"monkey",
     [](Call& call) { Monkey(call.session, call.random, call.Number(0.0, kLongestWait)); }},
    {"sdk", SetSdkOutcome},
    {"network", SetNetwork},
    {"clock", JumpClock},
    {"pause", SetForeground<false>},
    {"resume", SetForeground<true>},
    {"relaunch", Relaunch},
    {"state", [](Call& call) { call.answer = ReportState(call.session); }},
    {"ui", [](Call& call) { call.answer = ReportInterface(); }},
    {"events", [](Call& call) { call.answer.Set("events", call.session.events().Take()); }},
    {"prefs", [](Call& call) { call.answer = ReportPreferences(); }},
    {"notifications", [](Call& call) { call.answer = ReportNotifications(); }},
    {"stats", [](Call& call) { call.answer = call.session.stats().Take(); }},
    {"shot", Shoot},
    {"sheet", WriteSheet},
};

}  // namespace

Json Driver::Execute(std::string_view line) {
  // A # ends the line wherever it stands, even within typed text or a file name. The random source
  // belongs to the driver and is passed by reference, so one monkey command goes on where the last
  // one left off.
  Call call{session_, monkeyRandom_, Trimmed(line.substr(0, line.find('#')))};
  // Blank lines and pure comments get a default Json, without the "ok" that every command's answer
  // has.
  if (call.arguments.empty()) return {};

  const std::string_view name = call.Word();
  try {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure("there is no such command");
    command->second(call);
    // Only the handler knows how many words it takes, so this can be checked only once it has run.
    // The command has then already had its effect, although the answer is an error.
    if (!call.arguments.empty()) throw Failure(fmt::format("\"{}\" is left over", call.arguments));
  } catch (const std::exception& failure) {
    // Whatever the handler had put in its answer is dropped. The command's name leads the message,
    // as in "wait: an argument is missing".
    return Json::Object({{"ok", false}, {"error", fmt::format("{}: {}", name, failure.what())}});
  }

  Json answer = Json::Object({{"ok", true}});
  // The handler's fields are copied in after "ok", so a successful answer starts with it.
  for (const Json& field : call.answer.members()) {
    answer.Set(field.key(), field);
  }
  return answer;
}

}  // namespace dorvent::drive
