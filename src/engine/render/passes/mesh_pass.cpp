/*
 * Draws meshes by gathering items that need the same uniforms and handing them to the shared
 * MeshBatcher. DrawOpaque picks the visible opaque items of a list, sorts and groups them,
 * prepares all the groups, uploads once, and then sets up and submits each group in turn. Draw
 * does the same for one group that the caller has already formed. Both rely on SetUp, which takes
 * the first item as the model for its whole group and picks a program through ProgramFor.
 */
#include "engine/render/passes/mesh_pass.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/passes/mesh_batcher.h"
#include "engine/render/passes/mesh_shaders.h"

namespace dorvent::engine {
namespace {

/// Below this a highlight would hardly show, and is not worth its pixels.
constexpr float kLeastGloss = 0.2f;
/// Shadows begin to fade at this share of their distance.
constexpr float kShadowFadeStart = 0.8f;

Vec3 Rgb(Color color) {
  return {color.r, color.g, color.b};
}

// Alike compares this value, so materials with a gloss of 0.05 and 0.1 both count as 0 and can
// share a batch.
float Gloss(const Material& material) {
  return material.lit && material.gloss >= kLeastGloss ? Clamp01(material.gloss) : 0;
}

/// Gives 0 at depth `start` and 1 at `end`, as d * x + y.
Vec2 DepthRamp(float start, float end) {
  // From 40 to 50 this gives (0.1, -4), so a depth of 45 yields 0.5. The least length avoids a
  // division by zero when both ends are equal.
  const float length = std::max(end - start, 0.001f);
  return {1 / length, -start / length};
}

void SetLight(gl::Program& program, const Material& material, const Lighting& lighting) {
  program.Set("toSun", Normalized(lighting.toSun));
  program.Set("sun", Rgb(material.lit ? lighting.sun : kBlack));
  // White from above and below, with a black sun, leaves an unlit surface its own colour whichever
  // way it faces.
  program.Set("fromAbove", Rgb(material.lit ? lighting.fromAbove : kWhite));
  program.Set("fromBelow", Rgb(material.lit ? lighting.fromBelow : kWhite));
  program.Set("emission", Rgb(material.emission));
  const float gloss = Gloss(material);
  program.Set("highlight", Vec2(Lerp(1.5f, 7.0f, gloss), 0.5f * gloss));
}

void SetShadows(gl::Program& program, const DrawList& list, const PassSetup::Shadows& shadows) {
  const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(), Vec3(0.5f)), Vec3(0.5f));
  shadows.map->Bind(1);
  program.Set("shadowMap", 1);
  program.Set("toShadowMap", clipToTexture * shadows.volume.viewProjection);
  program.Set("shadowLift", shadows.volume.texel * (shadows.soft ? 1.6f : 0.8f));
  program.Set("shadowSpread", 0.9f / static_cast<float>(shadows.volume.mapSize));
  program.Set("shadowFadeRamp",
              DepthRamp(list.shadowDistance * kShadowFadeStart, list.shadowDistance));
}

/// What the batcher needs to know of where the meshes are seen from.
Vec4 EyeFor(const DrawList& list) {
  const bool parallel = list.viewpoint.orthographicHeight > 0;
  return parallel ? Vec4(-list.forward, 0) : Vec4(list.viewpoint.position, 1);
}

}  // namespace

// Must compare whatever SetUp takes from an item, since that reads only the first of a batch. The
// material's colour is left out because it travels with each instance or merged vertex.
bool MeshPass::Alike(const MeshItem& a, const MeshItem& b) {
  const Material& first = a.material;
  const Material& second = b.material;
  return first.texture == second.texture && Gloss(first) == Gloss(second) &&
         a.receivesShadow == b.receivesShadow && first.emission == second.emission &&
         first.textureOffset == second.textureOffset && first.blend == second.blend &&
         first.lit == second.lit && first.fogged == second.fogged;
}

void MeshPass::DrawOpaque(const DrawList& list, const PassSetup& setup) {
  // By their far ends, so that the ground comes after all that stands on it and hides it.
  const auto farEnd = [](const MeshItem* item) { return item->depth + item->radius; };
  std::vector<const MeshItem*> items;
  for (const MeshItem& item : list.meshes) {
    if (item.seen && item.material.blend == Blend::Opaque) items.push_back(&item);
  }
  std::ranges::stable_sort(items, {}, farEnd);

  std::vector<std::vector<const MeshItem*>> batches;
  for (const MeshItem* item : items) {
    const auto batch = std::ranges::find_if(
        batches, [&](const auto& others) { return Alike(*others.front(), *item); });
    (batch == batches.end() ? batches.emplace_back() : *batch).push_back(item);
  }
  // Items were added in sorted order, so the last of a batch has its farthest end: a batch with
  // ends at 5 and 90 goes after one with 10 and 60.
  std::ranges::stable_sort(batches, {}, [&](const auto& batch) { return farEnd(batch.back()); });

  // The first draw samples the shadow map, and so waits until it is filled in: the batches are
  // merged before it, while the map is drawn.
  auto& batcher = device_.Resource<MeshBatcher>();
  std::vector<MeshBatcher::Batch> prepared;
  prepared.reserve(batches.size());
  for (const auto& batch : batches)
    prepared.push_back(batcher.Prepare(batch, EyeFor(list)));
  // Must follow the last Prepare, as the batches are ranges of one buffer, and come before the
  // first Submit.
  batcher.Upload();
  for (std::size_t i = 0; i < batches.size(); ++i) {
    SetUp(*batches[i].front(), list, setup);
    batcher.Submit(prepared[i]);
  }
}

// Needs at least one item. The batcher uploads at once and replaces its merged buffers, so this
// must not come between the upload and the submits of DrawOpaque.
void MeshPass::Draw(std::span<const MeshItem* const> items, const DrawList& list,
                    const PassSetup& setup) {
  SetUp(*items.front(), list, setup);
  device_.Resource<MeshBatcher>().Draw(items, EyeFor(list));
}

void MeshPass::SetUp(const MeshItem& first, const DrawList& list, const PassSetup& setup) {
  const Material& material = first.material;
  const bool opaque = material.blend == Blend::Opaque;
  const bool additive = material.blend == Blend::Additive;
  const Fog& fog = setup.fog;

  gl::Program& program = ProgramFor(first, setup);
  program.Use();
  program.Set("viewProjection", setup.ViewProjection(list));
  program.Set("eye", list.viewpoint.position);
  // An opaque surface ignores its alpha: at an opacity of 0.5 it covers 0.5 throughout, where a
  // blended one with an alpha of 0.6 covers 0.3.
  program.Set("coverage", (opaque ? Vec2(0, 1) : Vec2(1, 0)) * setup.opacity);
  program.Set("hiding", additive ? 0.0f : 1.0f);
  program.Set("fogColor", Rgb(additive ? kBlack : fog.color));
  program.Set("depthPlane", Vec4(list.forward, list.DepthOf({})));
  program.Set("fogRamp", fog.enabled && material.fogged ? DepthRamp(fog.start, fog.end) : Vec2(0));
  SetLight(program, material, setup.lighting);
  if (first.receivesShadow) SetShadows(program, list, setup.shadows);
  program.Set("textured", material.texture ? 1 : 0);
  if (material.texture) {
    device_.TextureOf(material.texture).Bind(0);
    program.Set("textureOffset", material.textureOffset);
  }
  device_.Apply(setup.State(opaque));
}

// The defines are both the key and the head of the two stages, which must agree on what they pass
// between them. They yield at most three programs, as SOFT comes only with SHADOWED.
gl::Program& MeshPass::ProgramFor(const MeshItem& item, const PassSetup& setup) {
  std::string defines;
  if (item.receivesShadow) defines += "#define SHADOWED\n";
  if (item.receivesShadow && setup.shadows.soft) defines += "#define SOFT\n";
  if (const auto found = programs_.find(defines); found != programs_.end()) return found->second;
  return programs_
      .try_emplace(defines, std::string(defines).append(kMeshVertexShader),
                   std::string(defines).append(kMeshFragmentShader))
      .first->second;
}

}  // namespace dorvent::engine
