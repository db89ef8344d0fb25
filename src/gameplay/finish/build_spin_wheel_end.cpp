/*
 * Builds the end where the knife is caught, held before a wheel and thrown at a tap.
 * AddThrowingEnd makes what such an end needs whatever its wheel: the catcher, camera, hint and
 * hold point, all tied together through the control's handles. The wheel itself comes from a
 * callback, for which AddSpinWheelEnd passes AddWheel. The wedges get their scores and colours
 * later, when PrizeSlabsMaker is created.
 */
#include <array>

#include "core/localization/localized.h"
#include "core/movement/rotate.h"
#include "core/sound/sounds.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/physics/collider.h"
#include "engine/render/spawn_model.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/kit/containers.h"
#include "engine/ui/kit/labels.h"
#include "gameplay/finish/build_finish.h"
#include "gameplay/finish/prize_slabs_maker.h"
#include "gameplay/finish/spin_wheel_endgame_knife_controll.h"
#include "gameplay/game_scene.h"

namespace dorvent::gameplay {
namespace {

constexpr int kWedges = 20;
constexpr int kGroups = 5;
// There is one pair more than there are groups, because a jackpot moves the groups on by one.
// Without it they use the first five, x2 to x4; with it they use the last five, x5 to x10.
constexpr std::array<std::pair<int, std::uint32_t>, kGroups + 1> kPrizes{
    {{2, 0x35b6ff}, {5, 0xf562b0}, {3, 0x3ecf5b}, {8, 0xff8a3d}, {4, 0x8a6cff}, {10, 0x2fc9b0}}};

const Vec3 kHub = kThrowingHub;
const Vec3 kHoldPoint = kThrowingHoldPoint;
// From the end of the run-up.
const Vec3 kCameraPlace(6, 8, -11);
// This is a point to look at and not a direction, so the camera's place is subtracted from it.
const Vec3 kCameraAim(-0.3f, 6, 16);
/// Leaves the knife's point well in the wheel.
constexpr float kShortOfWheel = 2;

/// It glows a little, since the wheel faces away from the sun.
MaterialPtr Paint(Color color) {
  return std::make_shared<Material>(
      Material{.color = color, .emission = color * 0.2f, .gloss = 0.3f});
}

Object& AddLabel(Object& end, Vec2 size, Vec2 offset = {}, float degrees = 0) {
  Object& canvas = ui::WorldCanvas(end, "Prize", size).Hidden();
  ui::Label(canvas, "Multiplier", "", size.y * 0.8f).At(offset).Sized(size).Rotated(degrees);
  return canvas;
}

// Only hands the maker its parts. Its OnCreate reads them all, so they have to be filled in before
// that runs.
void AddPrizes(Object& end, Object& wedges, core::Rotate& rotation) {
  auto& maker = end.Add<PrizeSlabsMaker>();
  maker.prizeSlabsHolder = wedges;
  maker.wheelRotation = rotation;
  maker.numberOfChunks = kGroups;
  maker.jackPotMat = Paint(ui::kGold);
  for (const auto& [multiplier, color] : kPrizes) {
    maker.multipliers.push_back(multiplier);
    maker.circleMaterials.push_back(Paint(Color::Hex(color)));
  }
  // The maker takes one label for each group by index. They hang hidden on the end until it moves
  // them onto wedges and shows them.
  for (int group = 0; group < kGroups; ++group) {
    maker.availableTextFields.emplace_back(AddLabel(end, {240, 170}));
  }
  // Along the radius, in the middle of its one wedge.
  maker.txt_jackPotChunks = AddLabel(end, {210, 105}, {-26, -10}, 90);
}

Object& AddWheel(Object& end) {
  SpawnModel(end, "course/wheel_stand").SetLocalPosition(kHub);
  Object& wheel = SpawnModel(end, "course/wheel").SetLocalPosition(kHub);
  auto& rotation = wheel.Add<core::Rotate>();
  rotation.eulerAngles = kForward * -12.0f;
  rotation.speed = 7;

  const ModelPtr model = LoadModel("course/wheel_wedge");
  // The wedges share one mesh, so its hull is worked out once, and each object's own rotation
  // turns it into place.
  const std::vector<Vec3> hull = HullPoints(*model->parts.front().mesh);
  Object& wedges = wheel.AddChild("PrizeSlabs");
  // Steps by 360 / 20 = 18 degrees, so wedge 5 lies at -90. Child order is thus the order around
  // the wheel, which lets the maker treat a run of neighbouring indexes as one coloured group.
  for (int i = 0; i < kWedges; ++i) {
    Object& wedge = SpawnModel(wedges, *model, "Slab");
    wedge.SetLocalRotation(Euler(0, 0, -360.0f * i / kWedges)).Add<HullCollider>(hull);
  }
  AddPrizes(end, wedges, rotation);
  return wheel;
}

// Stays inactive until the knife enters the end. The control accepts a tap only once the main
// camera has reached this one's place.
VirtualCamera& AddEndCamera(Object& end) {
  Object& object = end.AddChild("EndCamera").SetActive(false).SetLocalPosition(kCameraPlace);
  auto& camera =
      object.SetLocalRotation(LookRotation(kCameraAim - kCameraPlace)).Add<VirtualCamera>();
  camera.priority = 10;
  return camera;
}

Object& AddHint(Object& end) {
  const auto screen = ui::ScreenCanvas(end, "TapToThrow", order::kHud).Hidden();
  ui::Label(screen, "Hint", Localized("level.tap_to_throw"), 92)
      .At(ui::kBottom, {0, 400})
      .Pulsing();
  return screen;
}

}  // namespace

Object& AddSpinWheelEnd(Object& finish) {
  // The control sits on the catcher, a child of the end, so the end is its object's parent.
  return *AddThrowingEnd(finish, AddWheel).object().parent();
}

SpinWheelEndgameKnifeControll& AddThrowingEnd(Object& finish,
                                              const std::function<Object&(Object& end)>& addWheel) {
  Object& end = finish.AddChild("SpinWheelEnd").SetLocalPosition(kForward * kRunUpLength);
  auto& control = AddGate(end, "Catcher").Add<SpinWheelEndgameKnifeControll>();
  // The wheel has to stand at the hub, since the flight below is measured to that point and not to
  // the object returned here.
  control.wheel = addWheel(end);
  control.cmv_EndCam = AddEndCamera(end);
  control.tapToThrow = AddHint(end);
  control.knifeHoldPoint = end.AddChild("KnifeHoldPoint").SetLocalPosition(kHoldPoint);
  control.knifeFlightSpeed = 26;
  // 16 - 4.5 - 2 gives a flight of 9.5 at most, which takes about 0.37 seconds at speed 26.
  control.longestFlight = kHub.z - kHoldPoint.z - kShortOfWheel;

  Object& camera = control.cmv_EndCam->object();
  control.OnKnifeEnteredTheEnd.Add(camera, [&camera] {
    camera.SetActive(true);
    core::RequestSound("whoosh_ui");
  });
  control.OnKnifeThrown.Add([] { core::RequestSound("swoosh"); });
  return control;
}

}  // namespace dorvent::gameplay
