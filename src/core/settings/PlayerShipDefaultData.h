/*
 * Carries the ship's base figures as a data asset: Describe ties each private field to a name, and
 * the rest of the game reads the figures through getters. There are no setters, so code that holds
 * the asset cannot change them by accident.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/content/DataAsset.h"

namespace Korvane {

/// The ship's values before any equipment is fitted.
class PlayerShipDefaultData : public DataAsset {
public:
    // A new value needs a line here as well as a field and a getter, or the asset has no name to
    // reach it by.
    static void Describe(Fields<PlayerShipDefaultData>& fields) {
        fields.Add("_defaultHealth", &PlayerShipDefaultData::_defaultHealth);
        fields.Add("_defaultVelocity", &PlayerShipDefaultData::_defaultVelocity);
        fields.Add("_defaultMaxSpeed", &PlayerShipDefaultData::_defaultMaxSpeed);
        fields.Add("_defaultInertia", &PlayerShipDefaultData::_defaultInertia);
        fields.Add("_timeIgnoreDamageAfterRevive", &PlayerShipDefaultData::_timeIgnoreDamageAfterRevive);
    }

    float DefaultHealth() const { return _defaultHealth; }
    float DefaultVelocity() const { return _defaultVelocity; }
    float DefaultMaxSpeed() const { return _defaultMaxSpeed; }
    float DefaultInertia() const { return _defaultInertia; }
    float TimeIgnoreDamageAfterRevive() const { return _timeIgnoreDamageAfterRevive; }

private:
    float _defaultHealth = 40;
    float _defaultVelocity = 10;
    float _defaultMaxSpeed = 15;
    float _defaultInertia = 0.5f;
    float _timeIgnoreDamageAfterRevive = 2;
};

}  // namespace Korvane
