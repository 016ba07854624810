#pragma once

#include <memory>
#include <string>

#include "engine/color.hpp"
#include "engine/node.hpp"
#include "engine/text_layout.hpp"

namespace engine {

/// A string, as large as its lines; a wrapped one is always as wide as its wrapping width.
class Text : public Node {
public:
    Text(Group& parent, const std::string& string, const TextStyle& style, Fill fill = kWhite);

    const std::string& string() const { return layout_->string; }
    void setString(const std::string& string);
    const TextStyle& style() const { return layout_->style; }
    void setStyle(const TextStyle& style);
    void setFill(Fill fill) { fill_ = fill; }
    /// Marks this as a shadow or an outline of another text rather than something to read.
    void markAsEcho() { echo_ = true; }

protected:
    void paintSelf(Painter& painter, const Placement& placement, const Box& visible) const override;

private:
    void layOut(const std::string& string, const TextStyle& style);

    std::shared_ptr<const TextLayout> layout_;
    Fill fill_;
    bool echo_ = false;
};

}  // namespace engine
