#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/Prelude.h"
#include "engine/json/Json.h"

namespace Korvane {

class EnemyBase;

/// Wins the running level with about the components that playing it would have earned.
class LevelTester {
public:
    struct TestSettings {
        static void DescribeJson(JsonFields<TestSettings>& fields) {
            fields.Add("PlayerComponentsFullfilment", &TestSettings::PlayerComponentsFullfilment);
        }

        /// The share of the dropped components that the ship collects.
        float PlayerComponentsFullfilment = 0;
    };

    static void TestComplete();
    static std::optional<TestSettings> LoadSettings();
    /// Each spawner's unit as often as it makes it, and then the turrets.
    static std::vector<Ref<const EnemyBase>> CollectUnits();
    /// Rolls the drops, and puts them in place of what the level has counted so far.
    static void CollectComponents(std::span<const Ref<const EnemyBase>> enemies, float playerFullfilment);
};

}  // namespace Korvane
