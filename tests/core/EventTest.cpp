/*
 * Checks the event manager: the order of delivery, listeners added twice or during a post,
 * listeners that go with their object or scene, and typed payloads. Listen puts a callback on a
 * fresh scene object and registers it, and Post sends through the same EventManager singleton.
 */
#include "core/events/EventManager.h"
#include "core/records/ShipSystemsType.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

using enum EVENT_TYPE;

class Ear : public Component, public IListener {
public:
    void OnEvent(EVENT_TYPE, Ref<Component>, const EventParam& param) override { Hear(param); }

    std::function<void(const EventParam&)> Hear;
};

class EventTest : public ServicesTest {
protected:
    // The returned reference lets a test destroy the listener, register it again or carry it
    // across scenes.
    static Ref<Ear> Listen(EVENT_TYPE type, std::function<void(const EventParam&)> hear) {
        const auto ear = SceneObject::Create("Ear")->Add<Ear>();
        ear->Hear = std::move(hear);
        EventManager::Instance()->AddListener(type, ear.Get());
        return ear;
    }

    static void Post(EVENT_TYPE type, const EventParam& param = {}) {
        EventManager::Instance()->PostNotification(type, nullptr, param);
    }
};

TEST_F(EventTest, ListenersHearInOrderUntilDestroyed) {
    std::string heard;
    const auto twice = Listen(UI_CLICK_BUTTON, [&](auto&) { heard += "a"; });
    Listen(UI_CLICK_BUTTON, [&](auto&) {
        // The first post gives "a", then "b", which adds the "c" listener, then "a" from the
        // second registration, then "c" in the same post. The size test holds just once, so the
        // second post adds no further listener.
        if (heard.size() == 1) Listen(UI_CLICK_BUTTON, [&](auto&) { heard += "c"; });
        heard += "b";
    });
    EventManager::Instance()->AddListener(UI_CLICK_BUTTON, twice.Get());
    Post(EMPTY_EVENT);
    Post(UI_CLICK_BUTTON);
    EXPECT_EQ(heard, "abac");

    // Takes both registrations of this listener away, which leaves "b" and "c".
    twice->Object().Destroy();
    RunFrames();
    Post(UI_CLICK_BUTTON);
    EXPECT_EQ(heard, "abacbc");
}

TEST_F(EventTest, ASceneLoadKeepsTheListenersThatSurviveIt) {
    std::string heard;
    Listen(PAUSE_REQUEST, [&](auto&) { heard += "gone"; });
    Listen(PAUSE_REQUEST, [&](auto&) { heard += "kept"; })->Object().KeepAcrossScenes();
    EnterEmptyScene("main");
    Post(PAUSE_REQUEST);
    EXPECT_EQ(heard, "kept");
}

TEST_F(EventTest, PayloadsKeepTheirTypes) {
    // The empty callback would throw if called, but nothing is posted here.
    const auto ear = Listen(EMPTY_EVENT, {});
    const auto param = EventParam::List(ear, 2.5f, ShipSystemsType::Ray, "EmptyKey");
    EXPECT_EQ(param[0].AsRef<Component>(), ear);
    // A reference of the wrong type comes back empty, whereas a plain value of the wrong type
    // throws, as the last line shows.
    EXPECT_FALSE(param[0].AsRef<EventManager>());
    EXPECT_EQ(param[1].As<float>(), 2.5f);
    EXPECT_EQ(param[2].As<ShipSystemsType>(), ShipSystemsType::Ray);
    EXPECT_EQ(param[3].As<std::string>(), "EmptyKey");
    EXPECT_ANY_THROW(param[1].As<int>());
}

TEST_F(EventTest, AnAuthoredActionRunsOnItsEvent) {
    const auto object = Spawn("OnEventAction: {onEvent: BOSS_ACTIVATED, action: .->SetActive(false)}");
    RunFrames();
    Post(BOSS_SPAWNED);
    EXPECT_TRUE(object->IsActiveSelf());
    Post(BOSS_ACTIVATED);
    EXPECT_FALSE(object->IsActiveSelf());
}

}  // namespace
}  // namespace Korvane
