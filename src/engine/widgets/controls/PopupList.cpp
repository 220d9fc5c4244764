/*
 * Keeps the items, their data and the chosen text, and opens a menu made from a template. The
 * choice is stored as text, not as an index, and its data is looked up from that. The menu reports
 * back through Close and SetValue.
 */
#include "engine/widgets/controls/PopupList.h"

#include "engine/content/Template.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/controls/PopupMenu.h"
#include "engine/widgets/input/HitArea.h"
#include "engine/widgets/input/Interface.h"
#include "engine/widgets/text/Label.h"

namespace Engine {

void PopupList::Describe(Fields<PopupList>& fields) {
    fields.Add("Items", &PopupList::_items);
    fields.Add("Value", &PopupList::_value);
    fields.Add("Label", &PopupList::_label);
    fields.Add("Menu", &PopupList::_menuTemplate);
    fields.Add("OnChange", &PopupList::Changed);
}

void PopupList::AddItem(std::string text, std::any data) {
    // Items authored in content have no data; padding first keeps both lists aligned, so data
    // added after two authored items gets index 2.
    _data.resize(_items.size());
    _items.push_back(std::move(text));
    _data.push_back(std::move(data));
}

void PopupList::Clear() {
    _items.clear();
    _data.clear();
    SetValueSilently({});
}

void PopupList::SetValue(std::string text) {
    SetValueSilently(std::move(text));
    Changed.Dispatch();
}

void PopupList::SetValueSilently(std::string text) {
    _value = std::move(text);
    if (_label) _label->SetKey(_value);
}

void PopupList::Open() {
    if (IsOpen() || !IsEnabled() || _items.empty()) return;
    _menu = Instantiate(_menuTemplate, Object().GetInParents<InterfaceRoot>()->Object());
    _menu->Get<PopupMenu>()->Show(*this);
}

void PopupList::Close() {
    // Cleared first, so that IsOpen is false and a second Close does nothing while the menu is
    // taken down.
    const auto menu = std::exchange(_menu, nullptr);
    if (!menu) return;
    menu->SetActive(false);
    menu->Destroy();
    if (Interface::Scheme() == ControlScheme::Controller) Interface::SetHovered(Object());
}

void PopupList::OnCreate() {
    Object().GetOrAdd<HitArea>();
    if (!_value.empty()) SetValueSilently(_value);
}

const std::any* PopupList::ChosenData() const {
    // Of equal texts the first counts. An unknown text gives the index past the last item, which
    // has no data.
    const std::size_t index = std::ranges::find(_items, _value) - _items.begin();
    return index < _data.size() ? &_data[index] : nullptr;
}

}  // namespace Engine
