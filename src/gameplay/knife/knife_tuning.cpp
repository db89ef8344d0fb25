/*
 * Loads the knife's numbers from knife.json when a KnifeTuning is constructed. Each JSON object
 * first declares the names it accepts, then its values are converted one by one, with the flip and
 * the two plates read by helpers. A new setting therefore needs both an entry in the list of names
 * and a line that reads it.
 */
#include "gameplay/knife/knife_tuning.h"

#include "engine/data/json.h"

namespace dorvent::gameplay {
namespace {

FlipControl ReadFlip(const Json& json) {
  json.AllowOnly({"maxRotationSpeed", "maxQuaternionRotSpeed", "minQuaternionRotspeed",
                  "onCutQuaternionRotSpeed", "maxTaprotationAngletoAdd", "slowDownAngle",
                  "rotationLerpSpeed"});
  // Designated initializers must follow the order in which FlipControl declares its fields.
  return {.maxRotationSpeed = json["maxRotationSpeed"].As<float>(),
          .maxQuaternionRotSpeed = json["maxQuaternionRotSpeed"].As<float>(),
          .minQuaternionRotspeed = json["minQuaternionRotspeed"].As<float>(),
          .onCutQuaternionRotSpeed = json["onCutQuaternionRotSpeed"].As<float>(),
          .maxTaprotationAngletoAdd = json["maxTaprotationAngletoAdd"].As<float>(),
          .slowDownAngle = json["slowDownAngle"].As<float>(),
          .rotationLerpSpeed = json["rotationLerpSpeed"].As<float>()};
}

KnifeTuning::Plate ReadPlate(const Json& json) {
  json.AllowOnly({"thickness", "outline"});
  KnifeTuning::Plate plate{json["thickness"].As<float>(), json["outline"].AsList<Vec2>()};
  // Two points enclose no area, so a shorter outline is reported against its own JSON entry.
  if (plate.outline.size() < 3) json["outline"].Fail("expected at least three points");
  return plate;
}

}  // namespace

// Turns the flat outline into a solid's corners, two for each point: the outline's x becomes z,
// and the thickness is split evenly about x = 0. With thickness 0.2, the point (1, 3) gives (-0.1,
// 3, 1) and (0.1, 3, 1).
std::vector<Vec3> KnifeTuning::Plate::Corners() const {
  std::vector<Vec3> corners;
  for (const Vec2& point : outline) {
    corners.emplace_back(-thickness / 2, point.y, point.x);
    corners.emplace_back(thickness / 2, point.y, point.x);
  }
  return corners;
}

KnifeTuning::KnifeTuning() {
  const Json json = Json::LoadAsset("knife.json");
  json.AllowOnly({"gravity", "jumpForce", "velocityClamp", "startPitch", "flip", "knockBackSpeed",
                  "knockBackAngle", "explosionForce", "blade", "handle", "camera"});
  gravity = json["gravity"].As<float>();
  jumpForce = json["jumpForce"].As<float>();
  velocityClamp = json["velocityClamp"].As<float>();
  startPitch = json["startPitch"].As<float>();
  flip = ReadFlip(json["flip"]);
  knockBackSpeed = json["knockBackSpeed"].As<float>();
  knockBackAngle = json["knockBackAngle"].As<float>();
  explosionForce = json["explosionForce"].As<float>();
  blade = ReadPlate(json["blade"]);
  handle = ReadPlate(json["handle"]);

  const Json& camera = json["camera"];
  camera.AllowOnly(
      {"angles", "fieldOfView", "narrowestAspect", "distance", "screen", "damping", "leash"});
  cameraAngles = camera["angles"].As<Vec3>();
  fieldOfView = camera["fieldOfView"].As<float>();
  // May be left out of the file, and is then 0.
  narrowestAspect = camera.Get("narrowestAspect", 0.0f);
  framing = {.screen = camera["screen"].As<Vec2>(),
             .distance = camera["distance"].As<float>(),
             .damping = camera["damping"].As<Vec3>(),
             .leash = camera["leash"].As<Vec2>()};
}

}  // namespace dorvent::gameplay
