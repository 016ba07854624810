/*
 * Shows ranked players as rows over a back that takes the finger, and moves the whole list by
 * drag, glide and snap. A touch runs from press() through drag() to release(), which sets `isAcc`;
 * from then on the frame handler calls glide() until the speed dies and snapBack() brings the list
 * within its bounds. `table` and `pos1` run in parallel in the order the rows were made, while
 * `last_data` is put in rank order, so rows and players are matched by id.
 */
#include "scenes/earlier/social/ranking_list.hpp"

#include "engine/runtime.hpp"
#include "online/exchange_sort.hpp"

namespace scenes {

using namespace kit;

namespace {

// Compared with the square of the distance: a move of 6 gives 36 and is still a tap, one of 7
// gives 49 and drags.
constexpr float kSquaredDragThreshold = 40;

void rank(std::vector<data::User>& users) {
    online::exchangeSort(
        users, [](const data::User& a, const data::User& b) { return a.punti > b.punti; });
}

// Slots count from 1: slot 1 is centred at 25 and slot 3 at 125.
float slotCentre(int slot) {
    return RankingList::kRowHeight * (static_cast<float>(slot) - 0.5F);
}

}  // namespace

RankingList::RankingList(Group& parent, Scene& scene, std::vector<data::User> ranking,
                         std::string me)
    : Gruppo(parent),
      scene_(scene),
      me_(std::move(me)),
      back(creaRect(*this, _W - 120, kRowHeight)),
      last_data(std::move(ranking)) {
    int position = 0;
    for (const data::User& user : last_data) {
        ++position;
        addRow(user, position, position);
    }
    stretchBack(static_cast<int>(table.size()));
    back.onTouch([this](const Touch& touch) { onTouch(touch); });
    onFrame([this](const Frame& frame) { track(frame.time); });
}

StandingsRow& RankingList::addRow(const data::User& user, int position, int slot) {
    StandingsRow& row = creaGruppoBuy(*this, scene_.game, user, position, me_);
    row.setPosition(row.width() / 2, slotCentre(slot));
    table.push_back(&row);
    pos1.push_back(position);
    return row;
}

void RankingList::addNewcomer(const data::User& user, int position) {
    // The list is placed by its centre, and a longer one must not climb.
    const float top = box().top;
    // The slot is worked out before the row joins `table`. With 5 rows the newcomer starts in slot
    // 7, and the back is then stretched over 6 + 1 = 7 slots to reach it.
    addRow(user, position, static_cast<int>(table.size()) + 2);
    stretchBack(static_cast<int>(table.size()) + 1);
    setTop(top);
}

void RankingList::stretchBack(int slots) {
    const float height = kRowHeight * static_cast<float>(slots);
    if (height > back.height()) back.aggiorna(_W - 120, height);
}

Box RankingList::edges() const {
    // The back also covers the slot below the rows that a newcomer comes in from, and a list is
    // only as long as its rows.
    Box rows = box();
    rows.bottom = rows.top + kRowHeight * static_cast<float>(table.size());
    return rows;
}

// Players missing from `users` keep their entries and rows. The rows stay at their index in
// `table`; only `pos1` changes, so a row at index 2 whose player climbs to first gets 1 there and
// moves up to y 25.
void RankingList::aggiorna(const std::vector<data::User>& users) {
    for (const data::User& user : users) {
        const auto known = std::ranges::find(last_data, user.id, &data::User::id);
        // The cast gives both arms the type void, which push_back() returns.
        known == last_data.end() ? last_data.push_back(user) : void(*known = user);
    }
    rank(last_data);
    int position = 0;
    for (const data::User& user : last_data) {
        ++position;
        bool shown = false;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i]->id() != user.id) continue;
            table[i]->aggiorna(user, position);
            pos1[i] = position;
            shown = true;
        }
        if (!shown) addNewcomer(user, position);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        tween(*table[i]).to({.y = slotCentre(pos1[i])}, 300ms, inExpo);
    }
}

void RankingList::aggiornaFoto(const std::string& id, const std::string& foto) {
    for (StandingsRow* row : table) {
        if (row->id() == id) row->aggiornaFoto(foto);
    }
}

void RankingList::stop() {
    isAcc = false;
    tim.cancel();
}

float RankingList::bottomBound() const {
    return _H - 20;
}

void RankingList::onTouch(const Touch& touch) {
    if (touch.began()) {
        // A second finger is ignored while one holds the list, and so is a touch while another
        // control has the focus.
        if (!held() && (!scene_.focusButton || scene_.focusButton.is(*this))) press(touch);
    } else if (finger_ == touch.id) {
        touch.lifted() ? release() : drag(touch.position.y);
    }
}

void RankingList::press(const Touch& touch) {
    finger_ = touch.id;
    runtime().touches().setFocus(back, touch.id);
    scene_.focusButton = *this;
    // Holds the finger's y, despite the name.
    x_iniz = touch.position.y;
    stop();
}

void RankingList::drag(float y) {
    const float d = y - x_iniz;
    // `x_iniz` stays put below the threshold, so slow small moves add up until they pass it.
    if (!bandMovimento && d * d <= kSquaredDragThreshold) return;
    bandMovimento = true;
    const Box edges = this->edges();
    // Pulling further out of bounds moves the list by half: with the top at 50, a finger going
    // down 10 takes it to 55. Pulling back in is not slowed.
    const bool resists = (edges.top > kTopBound && d > 0) ||
                         (edges.top <= kTopBound && edges.bottom < bottomBound() && d < 0);
    setY(this->y() + (resists ? d / 2 : d));
    x_iniz = y;
}

void RankingList::release() {
    if (finger_) runtime().touches().releaseFocus(*finger_);
    finger_.reset();
    scene_.focusButton.reset();
    bandMovimento = false;
    isAcc = true;
}

void RankingList::track(Millis now) {
    if (prevTime) {
        time = static_cast<float>((now - *prevTime).count());
        // Speed is in units a millisecond. The test on `time` avoids dividing by zero when two
        // frames carry the same time.
        if (time > 0 && held()) vel.sample((y() - lastP) / time);
    }
    lastP = y();
    prevTime = now;
    if (isAcc) glide();
}

void RankingList::glide() {
    float v = vel.value();
    if (v * v < kGlideStop) v = 0;
    const Box edges = this->edges();
    const bool beyond = edges.top > kTopBound || edges.bottom < bottomBound();
    // Braking is strongest out of bounds. Inside them it grows once the speed falls below about
    // 1.4, the root of 2, so a fast fling runs far and then settles.
    const float k = beyond ? 0.7F : v * v < 2 ? 0.95F : 0.98F;
    setY(y() + v * time);
    if (v == 0) {
        vel = {};
        if (!held()) {
            isAcc = false;
            snapBack();
        }
        return;
    }
    vel.damp(k);
}

void RankingList::snapBack() {
    const Box edges = this->edges();
    float shift = 0;
    // _H - 60 is the room between the two bounds. A list shorter than that rests against the top
    // one, since it cannot fill both: at _H 320 the room is 260, and 4 rows take 200.
    if (edges.top > kTopBound || edges.height() < _H - 60) {
        shift = kTopBound - edges.top;
    } else if (edges.bottom < bottomBound()) {
        shift = bottomBound() - edges.bottom;
    }
    if (shift == 0) return;
    tim = tween(*this).to({.y = y() + shift}, 200ms, outExpo);
}

}  // namespace scenes
