/*
 * Builds the apple head as a chunk template for the level generator, as an ending that a
 * controller swaps in, or as both, after the feature switches. The template bodies run when a
 * piece is made, so what they need from outside comes in as handles captured beforehand. Both
 * forms report cuts through the same four events, which WireFeedback ties to one shared UI
 * controller. Entering a shock area hands its collider to the face and starts the tracking.
 */
#include "bonus/apple_head/build_apple_head.h"

#include "bonus/apple_head/apple_head_chunk_handler.h"
#include "bonus/apple_head/apple_head_controller.h"
#include "bonus/apple_head/apple_head_facial_expression.h"
#include "bonus/apple_head/apple_head_feedback_view.h"
#include "bonus/apple_head/apple_head_model.h"
#include "bonus/apple_head/apple_head_triggers.h"
#include "bonus/apple_head/apple_head_ui_controller.h"
#include "core/events/game_event_listeners.h"
#include "core/events/game_events.h"
#include "core/features/feature_manager.h"
#include "core/physics/layers.h"
#include "core/sound/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/spawn_model.h"
#include "gameplay/checkpoints/build_checkpoint.h"
#include "gameplay/checkpoints/safe_point_reached.h"
#include "gameplay/course/transform_connections_handler.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/finish_line.h"
#include "gameplay/knife/knife_mover.h"
#include "gameplay/level/build_chunk.h"
#include "gameplay/level/level_generation.h"
#include "gameplay/tags.h"

namespace dorvent::bonus {
namespace {

/// The head stands this far down, in a dip of the track, so that the apples are at the height of
/// a jump.
constexpr float kDip = -4;

/// The knife's approach, from `from` to `to` along the course, as tall as any flight.
AppleHeadShockTrigger& AddShockArea(Object& parent, float from, float to) {
  // The box is centred half its height above the area's origin, so it stands on the floor of the
  // dip and reaches from -4 up to 56. From 1 to 14.5 along the course it is 13.5 long with its
  // middle at 7.75.
  constexpr float kTall = 60;
  Object& area = parent.AddChild("ShockArea").SetLayer(core::layer::kSensor);
  area.SetLocalPosition({0, kDip, (from + to) / 2});
  area.Add<BoxCollider>(Vec3(3, kTall, to - from), kUp * kTall / 2.0f).SetTrigger();
  return area.Add<AppleHeadShockTrigger>();
}

AppleHeadResetTrigger& AddResetArea(Object& parent, float at) {
  constexpr float kTall = 60;
  Object& area = parent.AddChild("ResetArea").SetLayer(core::layer::kSensor);
  area.SetLocalPosition({0, kDip, at});
  // Only 1 deep along the course: placed at 24, it spans 23.5 to 24.5, well past the head at 16.
  area.Add<BoxCollider>(Vec3(3, kTall, 1), kUp * kTall / 2.0f).SetTrigger();
  return area.Add<AppleHeadResetTrigger>();
}

// Falls back to default colours when there is no generator or no world holder yet. The fallback is
// static because a reference is returned.
const gameplay::TrackColors& CurrentTrack() {
  static const gameplay::TrackColors kPlain;
  const auto generator = gameplay::LevelGeneration::Instance();
  if (!generator || !generator->currentWorldHolder) return kPlain;
  return generator->currentWorldHolder->track;
}

/// Everything that the feedback needs from one head, however it came.
struct HeadFeedback {
  // The events are held by reference and must outlive the wiring, while wasAppleCut is copied into
  // the handler that asks it later.
  Callbacks<>& appleCut;
  Callbacks<>& firstCut;
  Callbacks<>& headCut;
  Callbacks<>& onlyHeadCut;
  std::function<bool()> wasAppleCut;
};

/// `badgeSpot` finds, at the moment of the cut, where the world badge goes.
void WireFeedback(AppleHeadUIController& ui, const HeadFeedback& head, Object& owner,
                  std::function<Handle<Object>()> badgeSpot) {
  // Each look has its form, chosen at the moment of the cut.
  head.appleCut.Add(owner, [&ui, badgeSpot] {
    // The form comes first, because the UI's helpers choose their objects by it in the calls
    // below.
    ui.useWorldUI = core::IsUIMakeoverActive();
    core::RequestSound("apple_bonus");
    if (const auto spot = badgeSpot()) ui.MoveWorldUI(*spot);
    // Takes back the cross that an earlier head cut left in the world badge, before the badge pops
    // with its multiplier.
    ui.ResetWorldX();
    ui.AppleCut();
  });
  head.firstCut.Add(owner, [&ui] { ui.DisplayMessage(); });
  head.headCut.Add(owner, [&ui, badgeSpot, wasAppleCut = head.wasAppleCut] {
    ui.useWorldUI = core::IsUIMakeoverActive();
    core::RequestSound("head_bonk");
    if (const auto spot = badgeSpot()) ui.MoveWorldUI(*spot);
    ui.SetWorldX();
    // Without an apple cut before, this handler only plays the sound and prepares the badge; the
    // cross is then popped by the onlyHeadCut handler, which calls HeadCut itself.
    if (wasAppleCut()) ui.HeadCut();
  });
  // Does not choose a form: it shows the cross in the one that the last apple or head cut has set.
  head.onlyHeadCut.Add(owner, [&ui] { ui.OnlyHeadCut(); });
}

// The spot is looked up beside the face, under the same parent, by its name. A face without a
// parent gives null, and the badge then stays where it is.
Handle<Object> BadgeSpotOf(const AppleHeadFacialExpression& face) {
  const Object* head = face.object().parent();
  return head ? head->FindChild("BadgeSpot") : nullptr;
}

// The body runs once for every chunk made, so each has its own handler and areas, while all of
// them share the one UI.
Template ChunkTemplate(Handle<AppleHeadUIController> ui) {
  return {"AppleHeadChunk", [ui](Object& root) {
            gameplay::BuildChunk(root, gameplay::LoadChunk("pieces/apple_head"), CurrentTrack());
            constexpr float kHeadAt = 16;
            Object& headParent = root.AddChild("HeadParent").SetLocalPosition({0, kDip, kHeadAt});
            // The crown is 4.35 above the foot and the foot 4 below the track, so the first apple
            // stands at 0.35, just over track height.
            Object& appleParent =
                root.AddChild("AppleParent").SetLocalPosition({0, kDip + kAppleHeadCrown, kHeadAt});
            auto& chunk = root.Add<AppleHeadChunkHandler>();
            chunk.headPrefab = HeadTemplate();
            chunk.applePrefab = AppleTemplate();
            chunk.headParent = headParent;
            chunk.appleParent = appleParent;

            // Ends 1.5 before the head's middle, so the face has started tracking by the time the
            // knife arrives.
            AppleHeadShockTrigger& shock = AddShockArea(root, 1, kHeadAt - 1.5f);
            shock.triggerEnterEvent.Add(chunk, [&chunk, &shock] {
              // The face is looked up on entry, since the chunk has no head yet when this is
              // wired. The collider is set before tracking starts.
              if (!chunk.facialExpressions) return;
              chunk.facialExpressions->shockCollider = shock.object().GetComponent<BoxCollider>();
              chunk.facialExpressions->StartTracking();
            });
            AddResetArea(root, 24).triggerEnterEvent.Add(chunk, [&chunk] { chunk.ResetValues(); });
            core::Listen(Events().OnGameSuccess, chunk, &AppleHeadChunkHandler::SetLastLevel);
            core::Listen(Events().OnCoinCollectionStarted, chunk,
                         &AppleHeadChunkHandler::GetBonusMoney);
            // Without a UI the chunk still works and counts; only the sounds and the badge are
            // left out.
            if (!ui) return;
            // The head is there once the chunk has been initialised.
            WireFeedback(*ui,
                         {chunk.appleCutEvent, chunk.appleFirstCutEvent, chunk.headCutEvent,
                          chunk.onlyHeadCutEvent, [&chunk] { return chunk.isCut; }},
                         root, [&chunk]() -> Handle<Object> {
                           if (!chunk.facialExpressions) return nullptr;
                           return BadgeSpotOf(*chunk.facialExpressions);
                         });
          }};
}

/// The finish in place of the usual one: the run-up, a dip with the head, and a landing that wins.
Template EndingTemplate(Handle<AppleHeadController> controller) {
  return {"AppleHeadEnding", [controller](Object& root) {
            using gameplay::kRunUpLength;
            // Measured from the end of the run-up, level track runs to 6, the dip from 6 to 18
            // with the head in its middle at 12, and the landing from 18 to 36.
            constexpr float kHeadAt = kRunUpLength + 12;
            constexpr float kLandingFrom = kRunUpLength + 18;
            constexpr float kLandingTo = kRunUpLength + 36;
            root.SetTag(gameplay::tags::kFinish);
            // 0: the exit, as every finish has.
            root.Add<gameplay::TransformConnectionsHandler>().connetion =
                root.AddChild("Exit").SetLocalPosition(kForward * kRunUpLength);
            // 1: the apples' holder on the crown, and the head's at the foot.
            Object& spot = root.AddChild("AppleHeadSpot").SetLocalPosition({0, kDip, kHeadAt});
            // Added before HeadHolder, which fixes the order of the two holders under the spot.
            spot.AddChild("AppleHolder").SetLocalPosition(kUp * kAppleHeadCrown);
            spot.AddChild("HeadHolder");
            root.Add<gameplay::FinishLine>();

            const gameplay::TrackColors& colors = CurrentTrack();
            Object& track = root.AddChild("Track");
            const float ground = -gameplay::kGroundDepth;
            gameplay::AddSlab(track, {kRunUpLength, kHeadAt - 6, 0, ground, 5}, colors);
            gameplay::AddSlab(track, {kHeadAt - 6, kLandingFrom, kDip, ground, 5}, colors);
            Object& landing =
                gameplay::AddSlab(track, {kLandingFrom, kLandingTo, 0, ground, 6}, colors);
            gameplay::MakeFinishSlab(landing, 1);
            // Lifted by 0.02, because the landing's top is also at 0 and two surfaces at one
            // height would flicker.
            SpawnModel(root, "course/finish_mat")
                .SetLocalPosition({0, 0.02f, (kLandingFrom + kLandingTo) / 2});
            Object& end = root.AddChild("End").SetLocalPosition(kForward * kLandingTo);
            gameplay::AddBackstop(end, {});

            auto& arrival = root.Add<gameplay::SafePointReached>();
            Object& confetti = gameplay::AddConfetti(root, Vec3(0, 1, kLandingFrom + 4));
            arrival.conffeti = confetti;
            // The knife can come down anywhere on the landing, so the confetti is taken to it at
            // the moment of arrival.
            arrival.OnSafePointReached.Add(confetti, [&confetti] {
              confetti.SetPosition(Require<gameplay::KnifeMover>().object().position());
            });

            // Starts 6 before the end of the run-up and stops 1.5 short of the head, which makes
            // it 16.5 long.
            AppleHeadShockTrigger& shock = AddShockArea(root, kRunUpLength - 6, kHeadAt - 1.5f);
            // The faces belong to the controller, so without one the finish is complete but has
            // nothing to start.
            if (!controller) return;
            shock.triggerEnterEvent.Add(root, [controller, &shock] {
              // Tested again here, as the knife enters long after the finish was made and the
              // controller may be gone by then.
              if (!controller) return;
              for (const auto& face : controller->expressionHandlers) {
                if (!face) continue;
                face->shockCollider = shock.object().GetComponent<BoxCollider>();
                face->StartTracking();
              }
            });
          }};
}

}  // namespace

void BuildAppleHead(GameScene& scene) {
  const auto& features = FeatureManager::Config();
  const bool ending = features.AppleHeadEnding.IsEnabled();
  const bool chunks = features.AppleHeadChunk.IsEnabled();
  if (!ending && !chunks) return;
  // Before the level is built: its chunks count their apples from here.
  AppleHeadChunkHandler::LevelRestartReset();
  // The generator is also found while its object is inactive. Both forms share the one feedback UI
  // built next.
  auto& generator = Require<gameplay::LevelGeneration>(Inactive::Include);
  AppleHeadUIController& ui = BuildAppleHeadFeedback(scene);
  if (chunks) generator.appleHeadRef = ChunkTemplate(ui);
  // The controller is needed for the ending alone; chunks carry their own handlers.
  if (!ending) return;

  auto& controller = scene.AddManager<AppleHeadController>("AppleHeadController");
  // The controller has to exist before its ending template, which captures a handle to it.
  controller.endingPrefab = EndingTemplate(controller);
  controller.applePrefab = AppleTemplate();
  controller.headPrefab = HeadTemplate();
  // The swap waits until the course is built, because the finish that it replaces comes with the
  // course.
  generator.OnCourseBuilt.Add(
      controller, [&controller](const gameplay::CourseSite&) { controller.SwapFinish(); });
  WireFeedback(ui,
               {controller.appleCutEvent, controller.appleFirstCutEvent, controller.headCutEvent,
                controller.onlyHeadCutEvent, [&controller] { return controller.isCut; }},
               controller.object(), [&controller]() -> Handle<Object> {
                 // The list is searched at each cut, and the first face still there gives the
                 // spot.
                 for (const auto& face : controller.expressionHandlers) {
                   if (face) return BadgeSpotOf(*face);
                 }
                 return nullptr;
               });
  core::Listen(Events().OnCoinCollectionStarted, controller,
               &AppleHeadController::DisplayExtraEarnings);
  core::Listen(Events().OnLevelAdvanced, controller, &AppleHeadController::SetLastLevel);
}

}  // namespace dorvent::bonus
