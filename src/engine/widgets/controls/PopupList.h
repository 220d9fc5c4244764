#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

class Label;
class Template;

/// A choice of one item, from a menu that opens over the rest of the screen.
class PopupList : public Component, public InterfaceListener {
public:
    static void Describe(Fields<PopupList>& fields);

    /// Authored as "OnChange". Sent whenever an item is chosen, even the one that already was.
    ControlEvent Changed;

    /// An item's text is shown in the current language if it is a key, and otherwise as it is.
    const std::vector<std::string>& Items() const { return _items; }
    void AddItem(std::string text, std::any data = {});
    /// Also forgets the choice.
    void Clear();

    /// The chosen item's text; empty before any choice.
    const std::string& Value() const { return _value; }
    void SetValue(std::string text);
    /// Tells nobody, for filling a screen.
    void SetValueSilently(std::string text);
    /// The chosen item's data, if it has any of that type.
    template <class T>
    std::optional<T> Data() const {
        const T* data = std::any_cast<T>(ChosenData());
        return data ? std::optional(*data) : std::nullopt;
    }

    bool IsOpen() const { return bool(_menu); }
    void Open();
    void Close();

protected:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnClick() override { Open(); }

private:
    const std::any* ChosenData() const;

    std::vector<std::string> _items;
    std::vector<std::any> _data;
    std::string _value;
    /// Shows the chosen item; optional.
    Ref<Label> _label;
    /// Has a PopupMenu.
    Ref<Template> _menuTemplate;
    Ref<SceneObject> _menu;
};

}  // namespace Engine
