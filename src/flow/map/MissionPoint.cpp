/*
 * Turns a mission's status into what the player sees and can press. SetStatus stores the status
 * and opens or closes the point to input; AddSpriteTransition reads the stored status, so it has
 * to come afterwards. Hide puts up the closed sprite, which is the one that the transition later
 * fades from. A click leaves through OnClickSignal with the point itself as its argument.
 */
#include "flow/map/MissionPoint.h"

#include "core/timers/TimerManager.h"
#include "engine/platform/Application.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "flow/game/GameManager.h"

namespace Korvane {
namespace {

constexpr float TransitionSeconds = 1;

}  // namespace

void MissionSpriteData::Describe(Fields<MissionSpriteData>& fields) {
    fields.Add("Status", &MissionSpriteData::Status);
    fields.Add("SpriteName", &MissionSpriteData::SpriteName);
}

void MissionPoint::Describe(Fields<MissionPoint>& fields) {
    fields.Add("NextPoint", &MissionPoint::NextPoint);
    fields.Add("SidePoints", &MissionPoint::SidePoints);
    fields.Add("RegionIdx", &MissionPoint::RegionIdx);
    fields.Add("RegionOrigin", &MissionPoint::RegionOrigin);
    fields.Add("RegionEnd", &MissionPoint::RegionEnd);
    fields.Add("DebugOnly", &MissionPoint::DebugOnly);
    fields.Add("Sprites", &MissionPoint::Sprites);
}

void MissionPoint::OnCreate() {
    // Returning here also leaves the click unconnected, so a debug point sends nothing in other
    // builds.
    if (DebugOnly && !Application::IsDevelopmentBuild()) {
        Object().SetActive(false);
        return;
    }
    Object().Get<Button>()->Clicked.Add(this, [this] { OnClickSignal.Dispatch(this); });
}

void MissionPoint::SetRoutes(Ref<MissionPoint> up, Ref<MissionPoint> down, Ref<MissionPoint> left,
                             Ref<MissionPoint> right) {
    const auto objectOf = [](Ref<MissionPoint> point) {
        return point ? Ref<SceneObject>(point->Object()) : Ref<SceneObject>();
    };
    const auto navigation = Object().Get<KeyNavigation>();
    navigation->Up = objectOf(up);
    navigation->Down = objectOf(down);
    navigation->Left = objectOf(left);
    navigation->Right = objectOf(right);
}

bool MissionPoint::OnNavigate(Vec2 direction) {
    const auto navigation = Object().Get<KeyNavigation>();
    const auto next = KeyNavigation::Next(Object(), direction);
    if (!navigation || !next || !next->Get<MissionPoint>()) return false;
    // The vertical part is tested first, so a diagonal such as (1, 1) counts as up.
    const auto& route = direction.y > 0   ? navigation->Up
                        : direction.y < 0 ? navigation->Down
                        : direction.x < 0 ? navigation->Left
                                          : navigation->Right;
    // True holds the move back. An empty route differs from whatever mission was found, so that
    // move is held back as well.
    return next != route;
}

void MissionPoint::SetStatus(MissionStatus status) {
    _status = status;
    // Completed missions count as available too, and so can be selected again.
    _isAvailable = status != MissionStatus::MainUnavailable && status != MissionStatus::SideUnavailable;
    Object().Get<HitArea>()->SetEnabled(_isAvailable);
    Object().Get<Button>()->SetEnabled(_isAvailable);
}

void MissionPoint::Show() {
    Object().Get<ScaleTweener>()->PlayForward();
    Object().Get<AlphaTweener>()->PlayForward();
}

void MissionPoint::Hide() {
    Face().SetSpriteName(SpriteNameFor(MissionStatus::MainUnavailable));
    Face().Alpha = 0;
    Object().SetLocalScale({0, 0});
}

void MissionPoint::AddSpriteTransition() {
    const std::string spriteName = SpriteNameFor(_status);
    const auto coming = AddFadingSprite(spriteName, 1, 1);
    const auto going = AddFadingSprite(Face().SpriteName(), 0, 0);
    // The two temporary pictures carry the change: the new look rises in front at depth 1 while
    // the old one sinks behind it at depth 0.
    Face().SetEnabled(false);

    // The name is captured by value, so the sprite that ends up on the face is the one that was
    // faded in, even if the status changes meanwhile.
    const auto finish = [this, spriteName, coming, going] {
        Face().SetEnabled(true);
        Face().SetSpriteName(spriteName);
        coming->Destroy();
        going->Destroy();
    };
    TimerManager::CreateAndStart({this, finish}, TransitionSeconds, true, false, false);
}

void MissionPoint::Select() const { GameManager::Instance()->PlayScene = SceneName(); }

void MissionPoint::CollectMainPath(std::vector<Vec2>& corePoints) const {
    corePoints.push_back(GetPathPosition());
    // Stops ahead of a closed point or the start of another region. With A, B and C open and C a
    // region origin, a call on A appends A and B.
    if (NextPoint && NextPoint->IsAvailable() && !NextPoint->RegionOrigin) NextPoint->CollectMainPath(corePoints);
}

Picture& MissionPoint::Face() {
    if (!_sprite) _sprite = Object().Get<Picture>();
    return *_sprite;
}

std::string MissionPoint::SpriteNameFor(MissionStatus status) const {
    // The first entry for a status wins; a status with no entry gives an empty name.
    const auto found = std::ranges::find(Sprites, status, &MissionSpriteData::Status);
    return found != Sprites.end() ? found->SpriteName : std::string();
}

Ref<SceneObject> MissionPoint::AddFadingSprite(const std::string& spriteName, int depth, float toAlpha) {
    const auto object = SceneObject::Create("Transition", Object());
    const auto picture = object->Add<Picture>();
    picture->Atlas = Face().Atlas;
    picture->SetSpriteName(spriteName);
    picture->Depth = depth;
    // Starts from the opposite end: a target of 1 begins at 0, and a target of 0 begins at 1.
    picture->Alpha = 1 - toAlpha;
    AlphaTweener::Begin(*object, TransitionSeconds, toAlpha);
    return object;
}

}  // namespace Korvane
