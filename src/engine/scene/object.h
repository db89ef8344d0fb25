#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace dorvent::engine {

class Component;
class Scene;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a pose, ordered children and components. Made by NewObject, AddChild
/// or Instantiate. Keep a Handle to one, never a pointer, beyond the current frame.
class Object final : public Tracked {
 public:
  static constexpr std::string_view kUntagged = "Untagged";

  enum class Keep { LocalPose, WorldPose };

  Object(std::string name, std::uint64_t id, Scene& scene);
  ~Object() override;

  /// Above 0, unique within the run, and greater for objects made later.
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  Object& SetName(std::string name);
  const std::string& tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  Object& SetTag(std::string_view tag);
  /// From 0 to 31.
  int layer() const { return layer_; }
  Object& SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active, and so is every parent.
  bool active() const { return active_; }
  /// The components' callbacks run before this returns.
  Object& SetActive(bool active);

  /// At the end of the frame, with its children.
  void Destroy();
  void DestroyNow();

  Scene& scene() const { return *scene_; }
  /// Makes this a root that no scene load or unload destroys.
  void KeepAcrossLoads();

  Object* parent() const { return parent_; }
  /// Null makes it a root. It becomes the last child.
  Object& SetParent(Object* parent, Keep keep = Keep::WorldPose);
  Object& AddChild(std::string name);
  /// Invalid once a child is added, moved or destroyed.
  std::span<Object* const> children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws if there is no such child.
  Object& child(int index) const;
  /// By a path of names such as "Panel/Title", inactive ones too.
  Handle<Object> FindChild(std::string_view path) const;
  /// The first descendant of that name, inactive ones too.
  Handle<Object> FindDescendant(std::string_view name) const;
  /// True for the ancestor itself too.
  bool IsUnder(const Object& ancestor) const;
  int siblingIndex() const;
  /// Clamped to the number of siblings.
  Object& SetSiblingIndex(int index);
  Object& SetAsLastSibling();

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  /// The product of the local scales, which is exact unless a turned child is stretched.
  Vec3 scale() const;
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  const Mat4& worldMatrix() const;
  Vec3 LocalToWorld(Vec3 point) const;
  /// Along an axis whose scale is 0 the answer is 0.
  Vec3 WorldToLocal(Vec3 point) const;
  /// Changes whenever the world pose has, also through a parent.
  std::uint32_t poseVersion() const;

  /// Draws this object, with its children, at another world pose than it has, until it next moves.
  /// This is how bodies are shown between two physics steps.
  void SetDrawnPose(Vec3 position, Quat rotation);
  void ClearDrawnPose() { drawnShift_.reset(); }
  Mat4 drawnMatrix() const;
  Vec3 drawnPosition() const { return drawnMatrix()[3]; }

  /// On an active object, and outside Assemble, OnCreate and OnEnable run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T& GetOrAdd() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? *existing : Add<T>();
  }

  // In all of these T may be an interface, and disabled components count.

  template <class T>
  Handle<T> GetComponent() const {
    return static_cast<T*>(FindOwn(&Cast<T>));
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    return Typed<T>(Collect(&Cast<T>, std::nullopt));
  }

  /// On this object or the nearest parent that has one, active or not.
  template <class T>
  Handle<T> GetComponentInParent() const {
    return static_cast<T*>(FindInParents(&Cast<T>));
  }

  /// On this object or below it, depth first.
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(FindInChildren(&Cast<T>, inactive));
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return Typed<T>(Collect(&Cast<T>, inactive));
  }

  /// In the order in which they were added. Invalid once one is added or destroyed.
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  /// Changes whenever a component is added or destroyed, for those who keep what they found.
  std::uint32_t componentsVersion() const { return componentsVersion_; }

  /// Gives a component's address as some type, or null. Searches take one instead of being
  /// templates themselves.
  using Caster = void* (*)(Component*);

  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }

  template <class T>
  static std::vector<Handle<T>> Typed(const std::vector<void*>& found) {
    std::vector<Handle<T>> typed;
    typed.reserve(found.size());
    for (void* component : found) {
      typed.emplace_back(static_cast<T*>(component));
    }
    return typed;
  }

 private:
  friend class Component;
  friend class World;

  void Attach(std::unique_ptr<Component> component);
  void* FindOwn(Caster cast) const;
  void* FindInParents(Caster cast) const;
  void* FindInChildren(Caster cast, Inactive inactive) const;
  /// Only this object's own unless `below` says which children to look at.
  std::vector<void*> Collect(Caster cast, std::optional<Inactive> below) const;
  std::vector<Component*> SubtreeComponents() const;

  std::vector<Object*>& siblings() const;
  void Relink(Object* parent, Scene& scene);
  void Unlink();
  void MoveToScene(Scene& scene);
  void NotifyChildrenChanged();
  void UpdateActive();
  void PropagateActive(std::vector<Component*>& affected);
  void MarkMoved();
  void UpdateWorldPose() const;

  std::string name_;
  std::string tag_{kUntagged};
  std::uint64_t id_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = true;
  bool dying_ = false;
  bool watchedForMoves_ = false;

  Scene* scene_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint32_t componentsVersion_ = 0;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  std::optional<Mat4> drawnShift_;
  mutable Mat4 worldMatrix_;
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_{1};
  mutable std::uint32_t poseVersion_ = 0;
  mutable bool poseStale_ = true;
};

/// A new root object in the current scene.
Object& NewObject(std::string name);

}  // namespace dorvent::engine
