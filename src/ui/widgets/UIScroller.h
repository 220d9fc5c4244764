/*
 * Two handlers, registered by name, pass the same speed to a scroll view with opposite signs.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/widgets/scroll/ScrollView.h"

namespace Korvane {

/// Lets buttons scroll a list.
class UIScroller : public Component {
public:
    static void Describe(Fields<UIScroller>& fields) {
        fields.Add("_scrollView", &UIScroller::_scrollView);
        fields.Add("_scrollSpeed", &UIScroller::_scrollSpeed);
        fields.Handler("ScrollUp", &UIScroller::ScrollUp);
        fields.Handler("ScrollDown", &UIScroller::ScrollDown);
    }

    void ScrollUp() { _scrollView->Scroll(_scrollSpeed); }
    // At the default speed this passes -5, where ScrollUp passes 5.
    void ScrollDown() { _scrollView->Scroll(-_scrollSpeed); }

private:
    // Has to be assigned before either handler runs, as both go straight through it.
    Ref<ScrollView> _scrollView;
    /// In wheel notches.
    float _scrollSpeed = 5;
};

}  // namespace Korvane
