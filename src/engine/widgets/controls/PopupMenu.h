#pragma once

#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

class Grid;
class PopupList;
class ScrollView;
class Widget;

/// The open menu of a popup list. Its own object covers the screen, so that a click beside the rows closes it.
class PopupMenu : public Component, public InterfaceListener {
public:
    static void Describe(Fields<PopupMenu>& fields);

    void Show(PopupList& list);

private:
    void OnFrame() override;
    void OnClick() override { Dismiss(); }

    Ref<SceneObject> AddRow(const std::string& item);
    /// Below the list, or above it where there is more room.
    void PlaceFrame();
    void Dismiss();

    Ref<Widget> _frame;
    Ref<ScrollView> _scroll;
    Ref<Grid> _rows;
    /// Inactive, with a button and a label. Its child "Mark" shows on the chosen row.
    Ref<SceneObject> _rowSample;
    /// Between the rows and the frame, and between the frame and the list.
    float _padding = 12;
    float _mostRowsShown = 6.5f;
    Ref<PopupList> _list;
};

}  // namespace Engine
