/*
 * Fills the menu with one row per item, places its frame beside the list and hands the choice
 * back. Show keeps a fixed order: rows first, because their height helps to decide the frame's,
 * then a layout, and only then the scroll to the chosen row. A click on a row or beside the rows,
 * like the keys checked in OnFrame, ends in the list's Close, which destroys the menu.
 */
#include "engine/widgets/controls/PopupMenu.h"

#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/scroll/ScrollView.h"
#include "engine/widgets/text/Label.h"

namespace Engine {

void PopupMenu::Describe(Fields<PopupMenu>& fields) {
    fields.Add("Frame", &PopupMenu::_frame);
    fields.Add("Scroll", &PopupMenu::_scroll);
    fields.Add("Rows", &PopupMenu::_rows);
    fields.Add("RowSample", &PopupMenu::_rowSample);
    fields.Add("Padding", &PopupMenu::_padding);
    fields.Add("MostRowsShown", &PopupMenu::_mostRowsShown);
}

void PopupMenu::Show(PopupList& list) {
    _list = list;
    Ref<SceneObject> chosen;
    for (const std::string& item : list.Items()) {
        const auto row = AddRow(item);
        // The first row stands in until one matches the list's value, so there is a row to centre
        // on even before any choice.
        if (!chosen || item == list.Value()) chosen = row;
    }
    PlaceFrame();
    Object().GetInParents<InterfaceRoot>()->LayOut();
    _scroll->CenterOn(*chosen, ScrollView::Motion::AtOnce);
    if (Interface::Scheme() == ControlScheme::Controller) Interface::SetHovered(chosen);
}

void PopupMenu::OnFrame() {
    if (Input::KeyDown(KeyCode::Escape) || Input::KeyDown(KeyCode::JoystickButton1)) Dismiss();
}

Ref<SceneObject> PopupMenu::AddRow(const std::string& item) {
    const auto row = Instantiate(*_rowSample, _rows->Object());
    row->SetName(item);
    row->SetActive(true);
    row->GetInChildren<Label>()->SetKey(item);
    if (const auto mark = row->FindChild("Mark")) mark->SetActive(item == _list->Value());
    row->Get<Button>()->Clicked.Add(_list.Get(), [list = _list, item] {
        // Closed first, so that handlers of the change find the list no longer open.
        list->Close();
        list->SetValue(item);
    });
    return row;
}

void PopupMenu::PlaceFrame() {
    const Rect screen = Object().Get<Widget>()->Area().Grown(-_padding);
    const Rect list = Object().Matrix().Inverse().Bounds(_list->Object().Get<HitArea>()->WorldArea());
    const float roomBelow = list.Min.y - _padding - screen.Min.y;
    const float roomAbove = screen.Max.y - list.Max.y - _padding;
    const float wanted = std::min(_rows->Height(), _mostRowsShown * _rows->CellSize.y) + 2 * _padding;
    // Down is preferred if everything fits there or there is at least as much room as above. With
    // 544 wanted, 136 below and 1676 above, the menu opens upwards.
    const bool opensDown = roomBelow >= std::min(wanted, roomAbove);
    const float height = std::min(wanted, opensDown ? roomBelow : roomAbove);
    // From the list's edge to the frame's middle: a padding of 12 and a height of 544 give 284,
    // which leaves a gap of 12.
    const float reach = _padding + height / 2;

    _rows->CellSize.x = list.Width() - 2 * _padding;
    _frame->SetSize({list.Width(), height});
    _frame->PlaceCenter({list.Center().x, opensDown ? list.Min.y - reach : list.Max.y + reach});
}

void PopupMenu::Dismiss() {
    if (_list) _list->Close();
}

}  // namespace Engine
