#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/scene/LiveCount.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;
template <class T>
class Fields;

/// The steps that repeat. A component is only visited for those that its type overrides.
enum class Step { Physics, Frame, AfterFrame };
inline constexpr std::size_t StepCount = 3;

struct ComponentTraits {
    int CreationOrder = 0;
    std::array<bool, StepCount> Takes{};
    bool WatchesVisibility = false;
    bool HearsContacts = true;
};

/// Whether a search passes over inactive objects below the one it starts from.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a place in the plane relative to its parent, components and children.
/// Angles are degrees, anticlockwise. Include Component.h to look components up.
class SceneObject final : public Tracked {
public:
    static void Describe(Fields<SceneObject>& fields);

    /// A new, empty, active object.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    /// Objects come from `Create` or `Instantiate`; one constructed directly lies outside the world and never runs.
    explicit SceneObject(std::string name = {});
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    /// Never used for another object of the same game.
    std::uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const override;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }
    void SetLayerWithChildren(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys this object and its children at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether `Destroy` has been called on this very object.
    bool IsDoomed() const { return _doomed; }
    /// Lets this object survive scene loads for as long as it is a root.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    Ref<SceneObject> Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    SceneObject& Root();
    /// True for `ancestor` itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index that has no child.
    SceneObject& Child(int index) const { return *_children.at(index); }
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows a path of names such as "Hull/Gun" downwards, through inactive objects too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// An index beyond the last place means the last.
    void SetSiblingIndex(int index);

    Vec2 LocalPosition() const { return _localPosition; }
    float LocalRotation() const { return _localRotation; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    Vec2 Position() const { return Matrix().Origin; }
    float Rotation() const;
    /// The lengths of this object's axes in the world.
    Vec2 WorldScale() const { return {Length(Matrix().X), Length(Matrix().Y)}; }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(float degrees) { SetLocalRotation(_localRotation + degrees); }

    Vec2 Up() const { return Rotated({0, 1}, Rotation()); }
    Vec2 Right() const { return Rotated({1, 0}, Rotation()); }
    Vec2 TransformPoint(Vec2 local) const { return Matrix().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return Matrix().Inverse().Point(world); }
    /// Turns and mirrors a direction as this object is, keeping its length.
    Vec2 TransformDirection(Vec2 local) const { return Normalized(Matrix().Vector(local)) * Length(local); }

    /// From this object's space to the world.
    const Affine& Matrix() const {
        if (_matrixStale) UpdateMatrix();
        return _matrix;
    }
    /// Where the object is drawn: like `Matrix`, but between physics steps for bodies and what hangs on them.
    Affine DrawMatrix() const;
    /// Makes drawing trail the true pose by an offset and a turn in the parent's space.
    void SetDrawLag(Vec2 offset, float degrees);

    /// Adds a component; on an active object its creation step runs at once, after `setup(component)`.
    template <class T>
    Ref<T> Add();
    template <class T, class Setup>
    Ref<T> Add(Setup setup);

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const;

    template <class T>
    Ref<T> GetOrAdd() {
        const auto found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks at this object, then at those below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Visit(search, [&](const SceneObject& object) { return !(found = object.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](const SceneObject& object) {
            object.Collect(found);
            return true;
        });
        return found;
    }

    /// Looks at this object, then upwards.
    template <class T>
    Ref<T> GetInParents() const {
        const auto found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Whether it has had a component that cares when a renderer comes into view or leaves it.
    bool WatchesVisibility() const { return _watchesVisibility; }

    /// Calls the handler of that name on every component that has one.
    void Send(std::string_view handler);

    /// Calls `function(component)` for each created component while the object is active, logging what escapes.
    template <class Function>
    void Notify(Function function);

    /// Shows this object and those below it, depth first, to `visitor` until that returns false.
    /// The visitor must leave the hierarchy as it is.
    template <class Visitor>
    bool Visit(Search search, Visitor&& visitor) const {
        if (!visitor(*this)) return false;
        for (const auto& child : _children) {
            if ((child->_activeSelf || search == Search::IncludeInactive) && !child->Visit(search, visitor))
                return false;
        }
        return true;
    }

private:
    friend class Copier;
    friend class PrototypeBuilder;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const;

    Component& Attach(std::unique_ptr<Component> component, const ComponentTraits& traits);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Release(SceneObject& child);

    /// Works out which objects from here down are active now, and lists the components that this affects.
    void SpreadActivity(std::vector<Component*>& affected);
    void RefreshActivity();

    void InvalidateMatrix();
    void UpdateMatrix() const;
    bool IsLagging() const;

    [[no_unique_address]] LiveCount<SceneObject> _count;
    std::uint64_t _id = 0;
    std::string _name;
    std::string _tag;
    int _layer = 0;

    // Roots hang on a hidden object that stands for the world.
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _localPosition{0, 0};
    Vec2 _localScale{1, 1};
    float _localRotation = 0;
    Vec2 _drawLag{0, 0};
    float _drawLagDegrees = 0;
    mutable Affine _matrix;
    mutable bool _matrixStale = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _keptAcrossScenes = false;
    bool _doomed = false;
    bool _watchesVisibility = false;
};

}  // namespace Engine
