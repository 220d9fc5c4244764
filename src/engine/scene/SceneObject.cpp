/*
 * Keeps the object tree consistent: ownership, activity and world poses. Adopt and Release move
 * objects between child lists. World matrices are cached and computed on demand, and a changed
 * local pose marks the object and all below it stale. Activity is pushed down at once instead:
 * SpreadActivity collects the affected components, which then go to World together. Roots hang on
 * a hidden top object, so a root does have a _parent, and Parent() is what hides it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

void SceneObject::Describe(Fields<SceneObject>& fields) {
    fields.Add("active", &SceneObject::_activeSelf);
    fields.Add("position", &SceneObject::_localPosition);
    fields.Add("rotation", &SceneObject::_localRotation);
    fields.Add("scale", &SceneObject::_localScale);
    fields.Handler("SetActive", &SceneObject::SetActive);
    fields.Handler("Destroy", &SceneObject::Destroy);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    // A new child starts in its parent's layer; later changes to the parent's layer do not follow
    // unless SetLayerWithChildren is used.
    if (parent) object->_layer = parent->_layer;
    return World::Current().Insert(std::move(object), parent);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const { return Parent() ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const auto& child : _children) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    // Switching on a child of an inactive parent changes _activeSelf alone; the child becomes
    // active when a later walk from above reaches it.
    const bool active = _activeSelf && _parent && _parent->_activeInHierarchy;
    // Objects below depend on this flag and their own _activeSelf, so if it has not changed,
    // nothing further down has either.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // World gets the list after the walk has ended, so nothing it sets off can change _children
    // under the loop.
    World::Refresh(affected);
}

void SceneObject::Destroy() {
    if (_id == 0) return Log::Error("{} belongs to a template and cannot be destroyed", Path());
    // The exchange lets just the first call through, so repeated calls do not queue the object
    // again.
    if (!std::exchange(_doomed, true)) World::Current().DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds) { World::Current().DestroyAfter(*this, seconds); }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& next = parent ? *parent : World::Current().Top();
    if (&next == _parent) return;
    // IsInside is true for the object itself too, so this refuses both itself and its descendants
    // as parent. Either would close a cycle of ownership.
    if (_id == 0 || next._id == 0 || next.IsInside(*this)) {
        return Log::Error("{} cannot become a child of {}", Path(), next.Path());
    }

    // The world pose and the old parent's scale must be read before Release, which clears _parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scaleBefore = _parent->WorldScale();
    next.Adopt(_parent->Release(*this));
    if (keep == Keep::WorldPose) {
        const Vec2 scaleAfter = next.WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // A local scale of 2 moved from a parent of scale 3 to one of 1.5 becomes 2 * 3 / 1.5 = 4.
        // If the new parent is flattened to zero on an axis, the local scale is kept, which avoids
        // dividing by zero.
        if (scaleAfter.x * scaleAfter.y > 0) SetLocalScale(_localScale * scaleBefore / scaleAfter);
    }
    RefreshActivity();
}

SceneObject& SceneObject::Root() { return Parent() ? _parent->Root() : *this; }

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // When the rest of the path is not found here, the search goes on to later siblings of the
        // same name.
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    SceneObject& parent = *_parent;
    auto self = parent.Release(*this);
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C and gives B, C,
    // A.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    // Release cleared this. Adopt is not used, as it would append; the parent is the same, so the
    // cached matrix still holds.
    _parent = &parent;
}

// Leaves activity as it was; SetParent calls RefreshActivity afterwards.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->InvalidateMatrix();
    return *_children.emplace_back(std::move(child));
}

// The caller must pass one of this object's own children.
std::unique_ptr<SceneObject> SceneObject::Release(SceneObject& child) {
    // From the back, where the objects that are given another parent have usually just been added.
    const auto found = std::find_if(_children.rbegin(), _children.rend(), [&](auto& c) { return c.get() == &child; });
    auto released = std::move(*found);
    // The base of a reverse iterator lies one past its element, so it is advanced once before
    // conversion.
    _children.erase(std::next(found).base());
    released->_parent = nullptr;
    return released;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentTraits& traits) {
    component->_object = this;
    component->_traits = traits;
    _watchesVisibility |= traits.WatchesVisibility;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Send(std::string_view handler) {
    Notify([handler](Component& component) { component.Call(handler); });
}

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(_localPosition, position) != position) InvalidateMatrix();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) InvalidateMatrix();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidateMatrix();
}

float SceneObject::Rotation() const {
    if (!_parent) return _localRotation;
    // Mirroring reverses the sense of turning: a local 30 under a mirrored parent at 90 gives 60.
    // SetRotation undoes this: 60 - 90 = -30, negated to 30. The sum is not wrapped to a full
    // circle.
    return _parent->Rotation() + (_parent->Matrix().IsMirrored() ? -_localRotation : _localRotation);
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent && _parent->_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    if (!_parent) return SetLocalRotation(degrees);
    const float turn = degrees - _parent->Rotation();
    SetLocalRotation(_parent->Matrix().IsMirrored() ? -turn : turn);
}

Affine SceneObject::DrawMatrix() const {
    if (!IsLagging()) return Matrix();
    // The lag is subtracted: at x 5 with a lag of 0.2 the object is drawn at 4.8. This matrix is
    // built anew on each call, leaving the cached true pose alone.
    const Affine local = Affine::From(_localPosition - _drawLag, _localRotation - _drawLagDegrees, _localScale);
    return _parent ? _parent->DrawMatrix() * local : local;
}

void SceneObject::SetDrawLag(Vec2 offset, float degrees) {
    _drawLag = offset;
    _drawLagDegrees = degrees;
}

bool SceneObject::IsLagging() const {
    // A lagging ancestor counts too, because its offset carries everything below it along.
    return _drawLag != Vec2{0, 0} || _drawLagDegrees != 0 || (_parent && _parent->IsLagging());
}

void SceneObject::InvalidateMatrix() {
    // Below a stale matrix all are stale already.
    if (std::exchange(_matrixStale, true)) return;
    for (const auto& child : _children) child->InvalidateMatrix();
}

void SceneObject::UpdateMatrix() const {
    const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
    // Going through Matrix() refreshes stale ancestors first. So no fresh matrix lies below a
    // stale one, which the early return in InvalidateMatrix relies on.
    _matrix = _parent ? _parent->Matrix() * local : local;
    _matrixStale = false;
}

}  // namespace Engine
