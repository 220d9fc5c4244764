#pragma once

#include "core/events/EventManager.h"
#include "core/records/ShipSystemsType.h"
#include "core/settings/InputProfile.h"
#include "engine/content/Handlers.h"

namespace Korvane {

/// Base of the parts of a screen that belong to one input device, and follow the player's choice of it.
class UISetScheme : public Component, public IListener {
public:
    static void Describe(Fields<UISetScheme>& fields);

    void OnEvent(EVENT_TYPE, Ref<Component>, const EventParam&) override { SetScheme(); }

protected:
    void OnStart() override;
    virtual void SetScheme() = 0;
    bool MatchesProfile() const;

private:
    InputMode _inputMode = InputMode::Keyboard;
};

/// Calls its handlers whenever its device is the chosen one.
class UISetSchemeAction : public UISetScheme {
public:
    static void Describe(Fields<UISetSchemeAction>& fields);

private:
    void SetScheme() override;

    Handlers action;
};

/// Shows the picture beside it only for its device.
class UISetSchemeSprite : public UISetScheme {
public:
    static void Describe(Fields<UISetSchemeSprite>& fields) { fields.Include<UISetScheme>(); }

private:
    void SetScheme() override;
};

/// Shows the label beside it only for its device.
class UISetSchemeText : public UISetScheme {
public:
    static void Describe(Fields<UISetSchemeText>& fields) { fields.Include<UISetScheme>(); }

protected:
    void SetScheme() override;
};

/// Also writes into that label the key that a super weapon is bound to.
class UISetSchemeWeapon : public UISetSchemeText {
public:
    static void Describe(Fields<UISetSchemeWeapon>& fields);

private:
    void OnStart() override;
    void SetScheme() override;

    ShipSystemsType _systemType = ShipSystemsType::MainWeapon;
};

}  // namespace Korvane
