/*
 * Assembles a boss from parts and keeps its health in step with theirs, from spawning to death.
 * OnStart adds the parts and makes everything immune; SetActive leads to Activate, which lifts the
 * immunity and opens fire. From then on the signals of the parts drive the fight: a wound recounts
 * the health, and the loss of a whole group can bring down the parts that depend on it. Once the
 * parts have no health left, the body is exposed if it has health of its own, and otherwise the
 * boss dies.
 */
#include "combat/bosses/BossBase.h"

#include <algorithm>
#include <iterator>

#include "core/events/EventManager.h"
#include "core/services/IAchievementManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "ui/hud/BossHpBarView.h"

namespace Korvane {

namespace {

constexpr float DetachCheckPeriod = 0.1f;
constexpr std::string_view CloneSuffix = "(Clone)";

bool Contains(const std::vector<int>& groups, int group) { return std::ranges::find(groups, group) != groups.end(); }

}  // namespace

void BossBase::Describe(Fields<BossBase>& fields) {
    fields.Include<BackgroundEnemy>();
    fields.Add("BasicHealth", &BossBase::BasicHealth);
    fields.Add("PartsPrefabs", &BossBase::PartsPrefabs);
    fields.Add("PartsPrespawned", &BossBase::PartsPrespawned);
    fields.Add("Placeholders", &BossBase::Placeholders);
    fields.Add("DetachOnActivation", &BossBase::DetachOnActivation);
    fields.Add("DetachOnPosition", &BossBase::DetachOnPosition);
    fields.Add("DetachY", &BossBase::DetachY);
    fields.Add("DestroyOnDeath", &BossBase::DestroyOnDeath);
    fields.Add("ActivateDependent", &BossBase::ActivateDependent);
    fields.Add("OnActivated", &BossBase::_onActivated);
    fields.Add("OnDetached", &BossBase::_onDetached);
    fields.Add("OnExposed", &BossBase::_onExposed);
}

void BossBase::OnCreate() {
    HpBar = BossHpBarView::Instance();
    BackgroundEnemy::OnCreate();
    StartRoutine(Announce());
}

Routine BossBase::Announce() {
    co_await NextFrame();
    co_await NextFrame();
    EventManager::Instance()->PostNotification(EVENT_TYPE::BOSS_SPAWNED, this, this);
}

// In place of an ordinary enemy's start: the difficulty scales the parts, and the results do not count a boss.
void BossBase::OnStart() {
    SpawnParts();
    // Comes after the spawning, so that parts just attached are made immune too.
    SetImmuneToDamage(true);
}

void BossBase::SpawnParts() {
    for (const auto& prefab : PartsPrefabs) {
        const auto part = Instantiate(prefab)->Get<BossPart>();
        // FindAnchor goes by this name, so the part must carry the one its template has.
        part->Object().SetName(prefab->Root().Name());
        AddPart(part);
        // A part without an anchor is not reattached, but it stays a part of the boss and its
        // health counts.
        if (const int anchor = FindAnchor(part->Object().Name()); anchor >= 0) part->Reattach(*this, anchor);
    }
    for (const auto& part : PartsPrespawned) AddPart(part);
    CollectHealth();
}

void BossBase::AddPart(Ref<BossPart> part) {
    part->Initialize();
    _parts.push_back(part);
    // A part without a unit stays in _parts, but adds no health and gets no listeners here.
    if (!part->HasUnit()) return;

    part->OnKillSignal.AddListener(this, [this](Ref<BossPart> dead) {
        OnPartKill(dead);
        // A part that is killed outright announces no loss of health, and there may be no other left to do so.
        if (!_isDying && dead->Unit->IsAlive()) OnPartHealthChange(0);
    });
    part->Unit->OnHealthChangeSignal.AddListener(this, [this](float health) {
        // Before the fight this is a part scaling its health to the difficulty, not a wound.
        if (IsActive) {
            OnPartHealthChange(health);
        } else {
            CollectHealth();
        }
    });
}

// Works on its own copy of the name, cut down so that "Gun(Clone)" looks for "Gun". Switching the
// anchor off marks it as taken, so a second "Gun" gets the next anchor of that name. Returns -1 if
// none is free.
int BossBase::FindAnchor(std::string partName) {
    for (auto at = partName.find(CloneSuffix); at != std::string::npos; at = partName.find(CloneSuffix))
        partName.erase(at, CloneSuffix.size());
    const auto anchor = std::ranges::find_if(Placeholders, [&](const auto& placeholder) {
        return placeholder->Name() == partName && placeholder->IsActiveInHierarchy();
    });
    if (anchor == Placeholders.end()) {
        Log::Error("Anchor not found for boss part {0}", partName);
        return -1;
    }
    (*anchor)->SetActive(false);
    return static_cast<int>(anchor - Placeholders.begin());
}

Ref<SceneObject> BossBase::UsePlaceholder(int idx) {
    // Throws for an index outside the list, so the -1 from FindAnchor must not be passed in.
    const auto anchor = Placeholders.at(idx);
    anchor->SetActive(false);
    return anchor;
}

// A body of 100 with parts of 50 and 30 makes 180. If one part is the main body, its health alone
// is the total, whatever was added before it.
void BossBase::CollectHealth() {
    MaxHealth = BasicHealth;
    for (const auto& part : _parts) {
        if (!part || !part->HasUnit()) continue;
        if (part->IsMainBody()) {
            MaxHealth = part->Unit->MaxHealth;
            break;
        }
        MaxHealth += part->Unit->MaxHealth;
    }
    if (HpBar) HpBar->Initialize(MaxHealth);
    SetCurrentHealth(MaxHealth);
}

void BossBase::SetImmuneToDamage(bool isImmune) {
    const Ref<SceneObject> holder = Object().Parent() ? Object().Parent() : Object();
    for (const auto& element : holder->GetAllInChildren<PlayableElement>()) element->ImmuneToDamage = isImmune;
}

void BossBase::SetActive(bool) {
    if (!IsActive && !_isDying) Activate();
}

void BossBase::Activate() {
    EventManager::Instance()->PostNotification(EVENT_TYPE::BOSS_ACTIVATED, this, {});
    SetImmuneToDamage(false);
    // The body itself cannot be hit from here on, until ExposeBody turns the collider back on.
    CachedCollider()->SetEnabled(false);
    ShowHealth();
    if (DetachOnActivation) {
        Detach();
    } else if (DetachOnPosition) {
        StartRoutine(RoutinedDetach());
    }
    for (const auto& enemy : ActivateDependent) {
        if (enemy) enemy->SetAspectsActive(true);
    }
    Fire();
    // Set ahead of the handlers, so that they find the boss active and a call to SetActive from
    // one of them does nothing.
    IsActive = true;
    _onActivated();
}

// Looks at the height ten times a second, so the boss may sink a little below DetachY before it
// detaches.
Routine BossBase::RoutinedDetach() {
    while (Object().Position().y > DetachY) co_await Seconds(DetachCheckPeriod);
    Detach();
}

void BossBase::Detach() {
    // Goes first, so that listeners find the boss already without its parent.
    Object().SetParent(nullptr);
    OnDetachedSignal.Dispatch();
    _onDetached();
}

std::vector<Ref<BossPart>> BossBase::GetDependents(int group) const {
    std::vector<Ref<BossPart>> dependents;
    std::ranges::copy_if(_parts, std::back_inserter(dependents),
                         [&](const auto& part) { return part && Contains(part->DependsOnGroup, group); });
    return dependents;
}

// Ignores the argument and counts all parts afresh. Parts at 50 and 30 over a body of 100 give
// 180.
void BossBase::OnPartHealthChange(float) {
    float sum = 0;
    for (const auto& part : _parts) {
        if (part && part->HasUnit()) sum += part->Unit->CurrentHealth();
    }
    if (sum > 0) {
        SetCurrentHealth(sum + BasicHealth);
    } else if (BasicHealth > 0) {
        ExposeBody();
    } else {
        Kill();
    }
}

void BossBase::ExposeBody() {
    // Later changes in the parts can lead here again. The enabled collider shows that the body is
    // already exposed, so the handlers run once.
    if (CachedCollider()->IsEnabled()) return;
    CachedCollider()->SetEnabled(true);
    _onExposed();
}

void BossBase::OnPartKill(Ref<BossPart> part) {
    // The dead part leaves the list first, or it would count below as a survivor of its own group.
    std::erase(_parts, part);
    const int group = part->Group;
    const auto dependents = GetDependents(group);
    if (dependents.empty() || group == BossPart::NoGroup) return;
    if (std::ranges::any_of(_parts, [&](const auto& other) { return other && other->Group == group; })) return;

    _deadGroups.push_back(group);
    const auto isDead = [this](int needed) { return Contains(_deadGroups, needed); };
    // Killing a dependent can bring control back here and shrink _parts, so the loop walks a
    // separate list.
    for (const auto& dependent : dependents) {
        // A part that depends on groups 1 and 2 outlives the fall of group 1 and dies with group
        // 2.
        if (std::ranges::all_of(dependent->DependsOnGroup, isDead)) dependent->KillUnit();
    }
    if (_parts.empty()) Kill();
}

void BossBase::Kill() {
    // What dies with the boss may be a part, whose death comes back here.
    if (std::exchange(_isDying, true)) return;
    OnDying();
    Achiever().ReportFirstBossKilled();
    for (const auto& element : DestroyOnDeath) {
        if (element && element->IsAlive()) element->Kill();
    }
    HandOverHealthBar();
    BackgroundEnemy::Kill();
    StopAllRoutines();
}

// The dying boss has already set _isDying, so the search passes it over. The first other boss that
// is not dying takes the bar, total first and then present health. With none left, the bar is
// emptied and hidden.
void BossBase::HandOverHealthBar() {
    if (!HpBar) return;
    for (const auto& other : World::FindComponents<BossBase>()) {
        if (other->_isDying) continue;
        HpBar->SetTotalHealth(other->MaxHealth);
        return other->UpdateHealth();
    }
    HpBar->UpdateHealth(0);
    HpBar->SetVisible(false);
}

}  // namespace Korvane
