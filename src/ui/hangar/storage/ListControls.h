#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/KeyNavigation.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/scroll/CenterOnChild.h"
#include "engine/widgets/scroll/ScrollBar.h"

// The controls of the hangar's two lists, the storage and the blueprints.

namespace Korvane {

/// A scroll bar whose thumb keeps its size however long the list is.
class HangarScroll : public ScrollBar {
public:
    void SetBarSize(float) override { ScrollBar::SetBarSize(0.05f); }
};

/// Centres a child only when it is told to.
class CustomUICenterOnChild : public CenterOnChild {
private:
    void OnStart() override {}
};

/// A little stricter about directions than usual, so that the focus keeps to the rows of a dense grid.
class HanagrUIKeyNavigation : public KeyNavigation {
public:
    float DetectionAngle() const override { return 0.16f; }
};

/// Centres a list on any child but its first few, which are in view when it lies at its beginning.
class CenterOnHelper {
public:
    CenterOnHelper() = default;
    CenterOnHelper(Ref<CenterOnChild> centerOnChild, int rowSize) : _centerOnChild(centerOnChild), _rowSize(rowSize) {}

    void CenterOn(const SceneObject& t) const {
        if (t.SiblingIndex() > _rowSize) _centerOnChild->CenterOn(t);
    }

private:
    Ref<CenterOnChild> _centerOnChild;
    int _rowSize = 0;
};

/// Shows its widget only while a list has nothing in it.
class EmptyListHint : public Component, public LayoutFollower {
public:
    static void Describe(Fields<EmptyListHint>& fields) { fields.Add("List", &EmptyListHint::_list); }

private:
    void OnLaidOut() override { Object().Get<Widget>()->Alpha = _list->Height() == 0 ? 1 : 0; }

    Ref<Grid> _list;
};

/// Takes a cell out of its list at once, rather than at the end of the frame, and destroys it.
inline void RemoveFromList(SceneObject& cell) {
    cell.SetActive(false);
    cell.SetParent(nullptr);
    cell.Destroy();
}

}  // namespace Korvane
