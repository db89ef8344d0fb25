/*
 * Turns a model's JSON description into meshes and materials, or into its bounds alone. Both paths
 * first read the parts and their solids. Measuring then only transforms vertices, while building
 * bakes pictures for each distinct solid into two atlases, one for skins and one for cut faces,
 * packs them, and combines the copies of each part into one mesh. Baking has to come before
 * assembly, which looks up the tiles it assigned and hands the packed skin texture to the
 * materials.
 */
#include <algorithm>
#include <cmath>

#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/model.h"
#include "engine/geometry/modelling/atlas.h"
#include "engine/geometry/modelling/baking.h"
#include "engine/geometry/modelling/solids.h"

namespace dorvent::engine {
namespace {

using namespace modelling;

constexpr float kInsideLightening = 0.3f;
constexpr float kInsideGloss = 0.1f;
/// Cut faces stand upright, half turned from the sun, and would look stale without it.
constexpr Color kInsideGlow{0.1f, 0.085f, 0.05f};
/// Cut faces are looked at more closely than skins.
constexpr float kInsideDetailFactor = 1.25f;

// Good for one Build or one Measure: the parts and atlases fill up as it runs and are not cleared,
// so a second run would add every part again. It holds the description by reference, which must
// outlive it.
class ModelBuilder final {
 public:
  ModelBuilder(const Json& description, const ModelVariant& variant)
      : description_(description), values_(description, variant) {}

  ModelPtr Build() {
    ReadParts();
    for (const PartSource& part : parts_) {
      for (const SolidCopy& copy : part.copies) {
        Bake(*copy.solid, part.copies);
      }
    }
    // Has to precede Assemble: MaterialNamed copies this pointer into each material it makes, and
    // one made earlier would keep a null texture.
    skinTexture_ = skins_.Pack();

    auto model = std::make_shared<Model>();
    model->inside = std::make_shared<Material>(
        Material{.emission = kInsideGlow, .texture = insides_.Pack(), .gloss = kInsideGloss});
    for (const PartSource& source : parts_) {
      const ModelPart& part = model->parts.emplace_back(Assemble(source));
      model->bounds.Include(part.mesh->bounds.Transformed(source.MeshToModel()));
    }
    return model;
  }

  /// The bounds that Build gives, of the same vertices placed the same way, with nothing painted.
  Bounds Measure() {
    ReadParts();
    Bounds bounds;
    for (const PartSource& part : parts_) {
      Bounds ofPart;
      for (const SolidCopy& copy : part.copies) {
        // The box is gathered around the pivot and only then moved into the model, the same two
        // steps that Build takes through CombineMeshes.
        const Mat4 placement = part.InMesh(copy);
        for (const Vertex& vertex : copy.solid->shaded.mesh.vertices) {
          ofPart.Include(Vec3(placement * Vec4(vertex.position, 1)));
        }
      }
      bounds.Include(ofPart.Transformed(part.MeshToModel()));
    }
    return bounds;
  }

 private:
  struct PartSource {
    std::string name;
    Vec3 pivot;
    std::vector<SolidCopy> copies;

    /// Where a copy lies in the part's mesh, which is relative to the pivot.
    Mat4 InMesh(const SolidCopy& copy) const {
      // With the pivot at (0, 2, 0), a point that the copy's placement puts at (0, 3, 0) lies at
      // (0, 1, 0) in the mesh, and MeshToModel brings it back to (0, 3, 0).
      return glm::translate(Mat4(1), -pivot) * copy.placement;
    }
    /// From the part's mesh into the model.
    Mat4 MeshToModel() const { return glm::translate(Mat4(1), pivot); }
  };

  // Where one solid's pictures lie: a tile of the skin atlas for each patch, in the order of the
  // surface's patches, and one of the inside atlas. The white tile stands in where a plain colour
  // is enough.
  struct Tiles {
    std::vector<int> ofPatch;
    int inside = Atlas::kWhiteTile;
  };

  void ReadParts() {
    Dress dress;
    dress.detail = values_.Positive(description_, "detail", dress.detail);
    const auto add = [&](std::string name, Vec3 pivot, const Json& solids) {
      parts_.push_back({std::move(name), pivot, ReadSolids(solids, dress, values_)});
      if (parts_.back().copies.empty()) solids.Fail("needs at least one solid");
    };
    const Json* parts = description_.Find("parts");
    // Solids at the top level become a part of their own, ahead of any listed ones, so a
    // description may have both. An empty list of parts counts as none here.
    if (description_.Find("solids") || !parts || parts->items().empty()) {
      add("Body", Vec3(0), description_["solids"]);
    }
    if (!parts) return;
    for (const Json& part : parts->items()) {
      part.AllowOnly({"name", "pivot", "solids"});
      add(part["name"].As<std::string>(), values_.Vector(part, "pivot", Vec3(0)), part["solids"]);
    }
  }

  /// All copies of a solid share its pictures. The inside is that of the copy nearest the usual
  /// cut.
  void Bake(const Solid& solid, const std::vector<SolidCopy>& copies) {
    // An entry in the map also marks the solid as baked, so its further copies cost nothing.
    if (tiles_.contains(&solid)) return;
    Tiles& tiles = tiles_[&solid];
    const Dress& dress = solid.dress;
    for (const Patch& patch : solid.surface.patches) {
      const Paint& paint = dress.PaintOf(patch);
      tiles.ofPatch.push_back(paint.patterned() ? skins_.Add(BakeSkin(patch, paint, dress.detail))
                                                : Atlas::kWhiteTile);
    }
    if (!dress.inside || dress.inside->plain()) return;
    const Mesh& mesh = solid.shaded.mesh;
    // Pairs compare their first member first, and false sorts before true, so copies of other
    // solids lose however near they are. If this solid has copies at x = -0.5 and 0.2 and another
    // solid has one at 0, the copy at 0.2 is chosen.
    const SolidCopy& nearest = *std::ranges::min_element(copies, {}, [&](const SolidCopy& copy) {
      const float fromCut = std::abs((copy.placement * Vec4(mesh.bounds.center(), 1)).x);
      return std::pair(copy.solid.get() != &solid, fromCut);
    });
    tiles.inside = insides_.Add(
        BakeInside(mesh, nearest.placement, *dress.inside, dress.detail * kInsideDetailFactor));
  }

  // The material's present values serve as defaults, so calls can be layered: first the
  // description's own sheen, then that of a named entry, which overrides only what it states.
  void ReadSheen(const Json& source, Material& material) const {
    material.gloss = values_.Number(source, "gloss", material.gloss);
    if (const Json* glow = source.Find("emission")) material.emission = values_.Colour(*glow);
  }

  // Gives the same pointer each time for the same name, which Assemble relies on to gather solids
  // of one material in one submesh. Solids that name no material share the entry under the empty
  // name.
  MaterialPtr MaterialNamed(const Json* reference) {
    const std::string name = reference ? reference->As<std::string>() : "";
    MaterialPtr& material = materials_[name];
    if (material) return material;
    material = std::make_shared<Material>(Material{.texture = skinTexture_});
    ReadSheen(description_, *material);
    if (!reference) return material;

    const Json* all = description_.Find("materials");
    const Json* entry = all ? all->Find(name) : nullptr;
    if (!entry) reference->Fail("is not among the model's materials");
    entry->AllowOnly({"gloss", "emission", "blend", "lit", "fogged"});
    ReadSheen(*entry, *material);
    material->lit = entry->Get("lit", true);
    material->fogged = entry->Get("fogged", true);
    if (const Json* blend = entry->Find("blend")) {
      material->blend = blend->AsOneOf<Blend>(
          {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
    }
    return material;
  }

  /// A copy in its colours, still in its own space, with its triangles in the given submesh.
  Mesh Dressed(const SolidCopy& copy, size_t submesh) const {
    const auto& [surface, shaded, dress] = *copy.solid;
    const Tiles& tiles = tiles_.at(copy.solid.get());
    Mesh mesh = shaded.mesh;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      Vertex& vertex = mesh.vertices[i];
      const size_t patch = shaded.patchOfVertex[i];
      const Paint& paint = dress.PaintOf(surface.patches[patch]);
      // A patterned patch has its colours in the texture, so its vertices stay white but for the
      // tint; a plain one has a white tile and carries its colour here. Paint is sampled before
      // the next lines replace the patch's uv with a place in the atlas.
      const Color color = paint.patterned() ? kWhite : paint.At({vertex.position, vertex.uv});
      vertex.color = (color * copy.tint).Packed();
      vertex.uv = skins_.Locate(tiles.ofPatch[patch], vertex.uv);
    }
    // CombineMeshes joins submeshes by their position, so the triangles go in the last slot, and
    // slots added before it hold no indices. For submesh 2 that makes three slots, with the third
    // holding the whole copy.
    mesh.submeshes.resize(submesh + 1);
    mesh.submeshes.back().indexCount = static_cast<std::uint32_t>(mesh.indices.size());

    // Without an inside of its own, a solid shows its tinted skin colour moved 0.3 of the way to
    // white: a channel of 0.5 becomes 0.65. A patterned inside takes only the tint, as its picture
    // holds the colours.
    Color inside = Lerp(dress.skin.base() * copy.tint, kWhite, kInsideLightening);
    if (dress.inside) inside = (dress.inside->plain() ? dress.inside->base() : kWhite) * copy.tint;
    mesh.solids = {{inside.Packed(), insides_.Locate(tiles.inside, Vec2(0)),
                    insides_.Locate(tiles.inside, Vec2(1))}};
    // The copy is a single solid, so each triangle points to entry 0; CombineMeshes shifts these
    // indices to keep the copies distinct.
    mesh.solidOfTriangle.assign(mesh.indices.size() / 3, 0);
    return mesh;
  }

  ModelPart Assemble(const PartSource& source) {
    ModelPart part{.name = source.name, .pivot = source.pivot};
    std::vector<Mesh> meshes;
    for (const SolidCopy& copy : source.copies) {
      const MaterialPtr material = MaterialNamed(copy.solid->dress.material);
      // For a material not met before, the search ends at the list's size, which is just the index
      // that the push_back below gives it. Submeshes and materials so stay in step.
      const size_t submesh = std::ranges::find(part.materials, material) - part.materials.begin();
      if (submesh == part.materials.size()) part.materials.push_back(material);
      meshes.push_back(Dressed(copy, submesh));
    }
    // The pieces point into `meshes`, so they are made in a second loop, once it has stopped
    // growing and its elements can no longer move.
    std::vector<PlacedMesh> pieces;
    for (size_t i = 0; i < meshes.size(); ++i) {
      pieces.push_back({&meshes[i], source.InMesh(source.copies[i])});
    }
    part.mesh = std::make_shared<Mesh>(CombineMeshes(pieces));
    return part;
  }

  const Json& description_;
  Values values_;
  std::vector<PartSource> parts_;
  std::map<const Solid*, Tiles> tiles_;
  Atlas skins_;
  Atlas insides_;
  std::shared_ptr<const Bitmap> skinTexture_;
  std::map<std::string, MaterialPtr> materials_;
};

}  // namespace

namespace {

// Both entry points call this before the builder reads anything, so that measuring and building
// accept the same top-level fields.
void CheckFields(const Json& description) {
  description.AllowOnly(
      {"palette", "variables", "gloss", "emission", "detail", "materials", "solids", "parts"});
}

}  // namespace

ModelPtr BuildModel(const Json& description, const ModelVariant& variant) {
  CheckFields(description);
  return ModelBuilder(description, variant).Build();
}

Bounds MeasureModel(const Json& description) {
  CheckFields(description);
  return ModelBuilder(description, {}).Measure();
}

}  // namespace dorvent::engine
