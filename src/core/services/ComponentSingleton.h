#pragma once

#include <stdexcept>

#include "core/Prelude.h"

namespace Korvane {

/// What a later copy of a lasting singleton does away with.
enum class SpareCopy { RemovesComponent, DestroysObject };

/// Second base of a component that the game has one of: `class Radar : public Component, public
/// ComponentSingleton<Radar>`. Its `OnCreate` calls one of the two protected functions.
template <class T>
class ComponentSingleton {
public:
    /// Null while there is none.
    static Ref<T> Instance() { return Slot(); }

protected:
    /// For one that lives with its scene: the latest to be created is the instance.
    void BecomeInstance() { Slot() = static_cast<T*>(this); }

    /// For one that lasts for the whole game: the first becomes the instance, and a root that survives scene loads.
    /// A later one removes itself, and is told false.
    bool BecomeLastingInstance(SpareCopy spare) {
        T& self = static_cast<T&>(*this);
        if (Slot() && Slot().Get() != &self) {
            self.SetEnabled(false);
            spare == SpareCopy::DestroysObject ? self.Object().Destroy() : self.DestroyComponent();
            return false;
        }
        BecomeInstance();
        self.Object().SetParent(nullptr);
        self.Object().KeepAcrossScenes();
        return true;
    }

    static Ref<T>& Slot() { return State<Holder>().Instance; }

private:
    struct Holder {
        Ref<T> Instance;
    };
};

/// A singleton that is made on first use, from the template named after its class.
template <class T>
class TemplateSingleton : public ComponentSingleton<T> {
public:
    /// Never null: throws if the template is missing.
    static Ref<T> Instance() {
        Ref<T>& instance = ComponentSingleton<T>::Slot();
        if (instance) return instance;

        const std::string name = TypeName(typeid(T));
        if (const auto original = Assets::Find<Template>(name)) instance = Instantiate(original)->template Get<T>();
        if (!instance) throw std::runtime_error(name + " prefab not loaded");
        return instance;
    }

    /// The instance if there is one, without making it: for destruction steps, which must not.
    static Ref<T> Existing() { return ComponentSingleton<T>::Instance(); }
};

}  // namespace Korvane
