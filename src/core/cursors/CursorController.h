#pragma once

#include "core/Prelude.h"
#include "engine/render/Texture.h"

namespace Korvane {

enum class MenuType;

/// Gives the system's pointer the game's picture. In a level it shows only over a menu and after the end.
class CursorController : public Component {
public:
    struct CursorData {
        static void Describe(Fields<CursorData>& fields);

        Ref<Engine::Texture> Texture;
        /// Pixels from the top left.
        Vec2 Hotspot{0, 0};
    };

    static void Describe(Fields<CursorController>& fields);

    CursorData IngameCursor;
    CursorData MenuCursor;

    void Show() { SetVisible(true); }
    void SetVisible(bool isVisible);
    static void SetCursor(const CursorData& cur);

    /// Makes a copy of the in-game cursor in the size and colour that the player chose.
    void UpdateIngameCursor();
    /// It has no texture until it is first made.
    static const CursorData& ScaledIngameCursor();

private:
    void OnStart() override;
    void OnFrame() override;

    Routine HideInLevel();
    void OnIngameMenuOpen(MenuType) { SetVisible(true); }
    void OnIngameMenuClose(MenuType) { SetVisible(_levelEnded); }
    void OnLevelEnded(bool isVictory);
    void ScaleCursor() const;
    static void ApplyColorHue();

    bool _isVisible = true;
    bool _hasFocus = true;
    bool _levelEnded = false;
};

}  // namespace Korvane
