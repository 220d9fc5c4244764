#pragma once

#include "core/Prelude.h"

namespace Korvane {

/// Opens the in-game menu, one at a time, when the `PauseRequester` beside it asks.
class IgnameMenuListener : public Component {
public:
    static void Describe(Fields<IgnameMenuListener>& fields);

    void ShowIngameMenu();
    /// While this is set, requests open nothing.
    void SetIngameMenuActive(bool isActive) { _ingameMenuActive = isActive; }

    Ref<Template> IngameMenu;

protected:
    void OnStart() override;
    virtual void OnRequest();

    /// Puts a copy of `dialog` directly under the interface's camera.
    Ref<SceneObject> Open(Ref<Template> dialog) const;

private:
    bool _ingameMenuActive = false;
};

}  // namespace Korvane
