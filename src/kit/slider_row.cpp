/*
 * Tells a tap on a row from a drag of the list it lies in. A touch that begins is taken if
 * mayBegin() agrees, and from then on that finger alone is heard. It either travels too far and is
 * handed to the list, or lifts inside the row and counts as a tap. Both ways, and a system
 * interruption, pass through letGo(), which gives back what take() claimed.
 */
#include "kit/slider.hpp"

namespace kit {

/// The state of one tappable row.
class Slider::Row {
public:
    Row(Slider& list, Node& node, RowPress press)
        : list_(list), node_(node), press_(std::move(press)) {}

    void operator()(const Touch& touch) {
        if (touch.began()) {
            if (mayBegin()) take(touch);
        } else if (finger_ == touch.id) {
            touch.moved() ? follow(touch) : lift(touch);
        }
    }

private:
    bool mayBegin() const {
        if (list_.owner_.focusButton || !list_.takesTouches()) return false;
        return press_.entry == RowPress::Entry::StopsList || list_.atRest();
    }

    void take(const Touch& touch) {
        finger_ = touch.id;
        start_ = list_.along(touch.position);
        list_.stopMoving();
        list_.vel_ = {};
        list_.owner_.focusButton = node_;
        node_.runtime().touches().setFocus(node_, touch.id);
        // Subscribed here and not in the constructor, because addRow() builds a temporary Row and
        // a `this` captured there would point at it.
        interruption_ = node_.onSystem([this](SystemEvent event) {
            if (event != SystemEvent::Resume) letGo();
        });
        if (press_.show) press_.show(true);
    }

    void follow(const Touch& touch) {
        const float travelled = std::abs(list_.along(touch.position) - start_);
        if (travelled <= press_.threshold && isInside(node_, touch.position)) return;
        letGo();
        list_.grab(touch, true);
    }

    void lift(const Touch& touch) {
        // The focus is given back before onTap runs, so the action starts with no button held.
        letGo();
        if (list_.takesTouches() && isInside(node_, touch.position)) press_.onTap();
    }

    void letGo() {
        finger_.reset();
        interruption_.cancel();
        list_.owner_.focusButton.reset();
        // The touch may have stopped the list beyond one of its ends.
        list_.cont();
        if (press_.show) press_.show(false);
    }

    Slider& list_;
    Node& node_;
    RowPress press_;
    std::optional<TouchId> finger_;
    float start_ = 0;
    Subscription interruption_;
};

void Slider::addRow(Node& row, RowPress press) {
    row.onTouch(Row(*this, row, std::move(press)));
}

}  // namespace kit
