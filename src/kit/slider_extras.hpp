#pragma once

#include <functional>

#include "engine/text.hpp"
#include "kit/slider.hpp"

// What a vertical list can be fitted with. Each `attiva...` adds a piece to the list, and the
// piece's `disattiva...` takes it away again.
namespace kit {

/// Pulling the list well beyond its top and letting go asks for fresh content.
class PullToRefresh : public Group {
public:
    PullToRefresh(Group& parent, Slider& list, std::function<void()> refresh);

    /// Shows the spinner above the content and asks for the refresh.
    void carica();
    /// The fresh content is in.
    void fineCarica();
    void disattivaAggiornamento();

private:
    void follow();
    void arm(bool armed);

    Slider& list_;
    std::function<void()> refresh_;
    Group& band_;
    Image& arrow_;
    Text& text_;
    Ref<Node> spinner_;
    bool armed_ = false;
};

/// A spinner below the content; the first time it comes into view, more content is asked for.
class LoadMore : public Group {
public:
    LoadMore(Group& parent, Slider& list, std::function<void()> load);

    void caricaFondo();
    void fineCaricaFondo();
    void disattivaAggiornamentoFondo();

private:
    void follow();

    Slider& list_;
    std::function<void()> load_;
    Ref<Node> spinner_;
};

/// Slides in at the right edge while the list moves.
class ScrollBar : public Rect {
public:
    ScrollBar(Group& parent, Slider& list);

    void disattivaLinea() { remove(); }

private:
    void follow();
    void fit();
    float place(bool shown) const;

    Slider& list_;
    Tween slide_;
    bool shown_ = false;
};

PullToRefresh& attivaAggiornamento(Slider& list, std::function<void()> refresh);
LoadMore& attivaAggiornamentoFondo(Slider& list, std::function<void()> load);
ScrollBar& attivaLinea(Slider& list);

}  // namespace kit
