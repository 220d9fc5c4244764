#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

/// Marks an object that an ActivateOnDestroy may switch on.
class ActivateHelper : public Component {
public:
    bool IsDestroyed = false;

private:
    void OnDestroy() override { IsDestroyed = true; }
};

/// Switches other objects on when its own is destroyed.
class ActivateOnDestroy : public Component {
public:
    static void Describe(Fields<ActivateOnDestroy>& fields) { fields.Add("Targets", &ActivateOnDestroy::Targets); }

    std::vector<Ref<ActivateHelper>> Targets;

private:
    void OnDestroy() override {
        for (const auto& target : Targets) {
            if (target && !target->IsDestroyed) target->Object().SetActive(true);
        }
    }
};

}  // namespace Korvane
