#pragma once

#include "core/Prelude.h"

namespace Korvane {

class Ship;
enum class MenuType;

namespace Tools::Serialization {
enum class SaveProblem;
}

namespace UI::Ingame::Endlevel {
struct LevelEndResult;
}

/// The signals that cross the whole game. They outlive scenes; a listener goes with its owner.
class SignalProvider {
    using LevelEndResult = UI::Ingame::Endlevel::LevelEndResult;

public:
    /// The kind of component, and whether the ship collected it rather than the station.
    static Signal<int, bool>& OnBluebprintComponentCollectedSignal() {
        return State<SignalProvider>()._onBluebprintComponentCollected;
    }
    /// Whether the ship collected it.
    static Signal<bool>& OnMateriaCollectedSignal() { return State<SignalProvider>()._onMateriaCollected; }
    static Signal<Ref<Ship>>& OnPlayedDeathSignal() { return State<SignalProvider>()._onPlayedDeath; }
    static Signal<const LevelEndResult&>& ShowLevelendDialogSignal() {
        return State<SignalProvider>()._showLevelendDialog;
    }
    /// Both carry the force and the duration.
    static Signal<float, float>& ShakeScreenSignal() { return State<SignalProvider>()._shakeScreen; }
    static Signal<float, float>& ShakeUIScreenSignal() { return State<SignalProvider>()._shakeUIScreen; }
    static Signal<MenuType>& OnIngameMenuOpenSignal() { return State<SignalProvider>()._onIngameMenuOpen; }
    static Signal<MenuType>& OnIngameMenuCloseSignal() { return State<SignalProvider>()._onIngameMenuClose; }
    /// Whether it is a victory. Sent when the end dialog opens.
    static Signal<bool>& OnLevelEndedSignal() { return State<SignalProvider>()._onLevelEnded; }
    static Signal<>& UpdateIngameCursorSignal() { return State<SignalProvider>()._updateIngameCursor; }
    static Signal<>& UpdateShipHighlightSignal() { return State<SignalProvider>()._updateShipHighlight; }
    static Signal<>& OnExitToMainMenuSignal() { return State<SignalProvider>()._onExitToMainMenu; }
    /// A record could not be written, and what was saved before stays as it was.
    static Signal<Tools::Serialization::SaveProblem>& OnSaveFailedSignal() {
        return State<SignalProvider>()._onSaveFailed;
    }
    /// The name of a scene that could not be loaded; the scene before it goes on.
    static Signal<const std::string&>& OnSceneLoadFailedSignal() { return State<SignalProvider>()._onSceneLoadFailed; }

    /// A record could not be read, and starts afresh. It carries the record's name, the file that holds its damaged
    /// bytes, and whether that is a copy set aside (else it is the record's own file, which could not be copied).
    static Signal<const std::string&, const std::string&, bool>& OnRecordDamagedSignal() {
        return State<SignalProvider>()._onRecordDamaged;
    }

private:
    Signal<int, bool> _onBluebprintComponentCollected;
    Signal<bool> _onMateriaCollected;
    Signal<Ref<Ship>> _onPlayedDeath;
    Signal<const LevelEndResult&> _showLevelendDialog;
    Signal<float, float> _shakeScreen;
    Signal<float, float> _shakeUIScreen;
    Signal<MenuType> _onIngameMenuOpen;
    Signal<MenuType> _onIngameMenuClose;
    Signal<bool> _onLevelEnded;
    Signal<> _updateIngameCursor;
    Signal<> _updateShipHighlight;
    Signal<> _onExitToMainMenu;
    Signal<Tools::Serialization::SaveProblem> _onSaveFailed;
    Signal<const std::string&> _onSceneLoadFailed;
    Signal<const std::string&, const std::string&, bool> _onRecordDamaged;
};

}  // namespace Korvane
