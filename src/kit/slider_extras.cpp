/*
 * Fits a vertical list with a pull-down refresh, a spinner at its end and a scroll bar. Each piece
 * is a child of the list and places itself once a frame in its own follow(), from the list's
 * offset. Offsets above 0 lie beyond the top and those below lastOffset() beyond the end, while y
 * grows downwards from the list's centre. The two loaders also open a margin for their spinner,
 * which stays until fineCarica() or fineCaricaFondo() is called.
 */
#include "kit/slider_extras.hpp"

namespace kit {
namespace {

constexpr float kBarHeight = 50;
constexpr float kArmingPull = 80;
constexpr const char* kPullText = "Trascina giu' per aggiornare!";
constexpr const char* kReleaseText = "Rilascia per aggiornare!";

Node& addSpinner(Group& parent) {
    Image& spinner = createImage(parent, "loading.png", 30, 30);
    spinner.onFrame([&spinner](Frame) {
        spinner.setRotation(spinner.rotation() + static_cast<float>(360 * (kStep / 1000ms)));
    });
    return spinner;
}

}  // namespace

PullToRefresh::PullToRefresh(Group& parent, Slider& list, std::function<void()> refresh)
    : Group(parent),
      list_(list),
      refresh_(std::move(refresh)),
      band_(hidden(add<Group>())),
      arrow_(createImage(band_, "freccia_alto.png", 30, 30)),
      text_(band_.add<Text>(kPullText, TextStyle{{"HelveticaQVThin", 16}})) {
    arrow_.setRotation(180);
    list.margins.freePull = kBarHeight;
    onFrame([this](Frame) { follow(); });
}

// Spinner and margin are in place before refresh_ runs, so a refresh that calls fineCarica() at
// once finds both to undo.
void PullToRefresh::carica() {
    if (spinner_) return;
    spinner_ = addSpinner(*this);
    list_.margins.start = kBarHeight;
    refresh_();
    list_.cont();
}

void PullToRefresh::fineCarica() {
    if (spinner_) spinner_->remove();
    list_.margins.start = 0;
    list_.cont();
}

void PullToRefresh::disattivaAggiornamento() {
    fineCarica();
    list_.margins.freePull = 0;
    remove();
}

void PullToRefresh::follow() {
    const float top = -list_.height() / 2;
    const float pull = list_.offset();
    if (spinner_) {
        spinner_->setY(top + std::min(pull, kBarHeight) - kBarHeight / 2);
    } else if (list_.held() && pull > 0) {
        band_.setAlpha(1);
        band_.setY(top + std::min(pull, kArmingPull) - kBarHeight / 2);
        arrow_.setX(30 - list_.width() / 2);
        arm(pull >= kArmingPull);
        // Centred, unless a narrow list would put it over the arrow.
        shrinkToWidth(text_, list_.width() - 60);
        // The 60 taken off above leaves 10 free at the right: in a list 320 wide the longest text
        // runs from -110 to 150, with the edge at 160.
        text_.setLeft(std::max(arrow_.x() + 20, -text_.scaledWidth() / 2));
    } else {
        // Read before arm(false) clears it, because letting go while armed is what starts the
        // load.
        const bool wanted = armed_;
        band_.setAlpha(0);
        arm(false);
        if (wanted) carica();
    }
}

void PullToRefresh::arm(bool armed) {
    if (std::exchange(armed_, armed) == armed) return;
    tween(arrow_).to({.rotation = armed ? 360 : 180}, 200ms);
    text_.setString(armed ? kReleaseText : kPullText);
}

LoadMore::LoadMore(Group& parent, Slider& list, std::function<void()> load)
    : Group(parent), list_(list), load_(std::move(load)) {
    caricaFondo();
    onFrame([this](Frame) { follow(); });
}

void LoadMore::caricaFondo() {
    if (!spinner_) spinner_ = at(addSpinner(*this), 0, list_.height());
    list_.margins.end = kBarHeight;
}

void LoadMore::fineCaricaFondo() {
    if (spinner_) spinner_->remove();
    list_.margins.end = 0;
    list_.cont();
}

void LoadMore::disattivaAggiornamentoFondo() {
    fineCaricaFondo();
    remove();
}

void LoadMore::follow() {
    if (!spinner_) return;
    const float gap = list_.lastOffset() - list_.offset();
    spinner_->setY(list_.height() / 2 - std::min(gap, kBarHeight) + kBarHeight / 2);
    // Emptied before the call, since the gap stays at 0 or more on the following frames and would
    // ask again. A later caricaFondo() brings back the spinner but not the request.
    if (gap >= 0 && load_) std::exchange(load_, {})();
}

ScrollBar::ScrollBar(Group& parent, Slider& list)
    : Rect(parent, 3, 10, app_color.withAlpha(0.9F)), list_(list) {
    setX(place(false));
    onFrame([this](Frame) { follow(); });
}

void ScrollBar::follow() {
    if (list_.moving()) fit();
    // Holding a list that is at rest does not bring the bar in, it merely keeps a visible one from
    // leaving.
    const bool wanted = list_.moving() || (shown_ && list_.held());
    if (std::exchange(shown_, wanted) == wanted) return;
    slide_.cancel();
    slide_ = tween(*this).wait(wanted ? 0ms : 400ms).to({.x = place(wanted)}, 200ms, inQuad);
}

void ScrollBar::fit() {
    const float view = list_.viewLength();
    const float within = std::clamp(list_.offset(), list_.lastOffset(), 0.0F);
    const float visible = std::max(0.0F, 1 - std::abs(list_.offset() - within) / view);
    const float length =
        std::max(view * view / list_.contentLength() * visible * visible, 10.0F) - 8;
    const float progress = list_.lastOffset() < 0 ? within / list_.lastOffset() : 0;
    setHeight(length);
    setTop(-view / 2 + 4 + progress * (view - length - 8));
}

float ScrollBar::place(bool shown) const {
    return list_.width() / 2 + (shown ? -2 - width() / 2 : width());
}

PullToRefresh& attivaAggiornamento(Slider& list, std::function<void()> refresh) {
    return list.add<PullToRefresh>(list, std::move(refresh));
}

LoadMore& attivaAggiornamentoFondo(Slider& list, std::function<void()> load) {
    return list.add<LoadMore>(list, std::move(load));
}

ScrollBar& attivaLinea(Slider& list) {
    return list.add<ScrollBar>(list);
}

}  // namespace kit
