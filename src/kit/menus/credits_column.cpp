/*
 * Stacks credit rows, which are pictures, texts or buttons, in one centred column. Each button is
 * handed to the caller's listener, which decides what it does.
 */
#include "kit/menus/credits_column.hpp"

#include "kit/text_button.hpp"

namespace kit {
namespace {

Node& addRow(Group& column, const CreditRow& row, float width) {
    if (const auto* image = std::get_if<CreditImage>(&row)) {
        return createImage(column, image->file, image->width, image->height);
    }
    if (const auto* text = std::get_if<CreditText>(&row)) {
        TextObject& line = text->wrapped
                               ? creaTextGroup(column, text->words, text->size, kWhite, width)
                               : creaText(column, text->words, text->size);
        shrinkToWidth(line, width);
        return line;
    }
    // Whatever is neither a picture nor a text ends here.
    return creaTastoTextFont(column, "Sketchica", {}, 0);
}

}  // namespace

Gruppo& creaPresText(Group& parent, std::span<const CreditRow> rows, float width,
                     const std::function<void(Node& button)>& listener) {
    Gruppo& column = creaGruppo(parent);
    // One screen height stays free above the rows and another below them: rows that take 1000 on a
    // screen 320 high make a column of 1640.
    float cursor = column._H;
    for (const CreditRow& row : rows) {
        Node& node = at(addRow(column, row, width), width / 2, 0);
        node.setTop(cursor + 10);
        cursor = node.box().bottom;
        if (std::holds_alternative<FontCredit>(row)) listener(node);
    }
    creaRect(column, width, cursor + column._H);
    return column;
}

}  // namespace kit
