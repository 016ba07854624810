/*
 * Lists friends' results on a level as lines stacked in a vertical slider. creaFriendsPunti()
 * makes the panel and sets each line under the last, and creaFriendP() fills one line with photo,
 * points, stars and name. With no rows the panel holds an empty list.
 */
#include "kit/level/friends_panel.hpp"

#include "kit/panel.hpp"
#include "kit/player_photo.hpp"
#include "kit/slider.hpp"
#include "kit/texts.hpp"

namespace kit {

Gruppo& creaFriendsPunti(Scene& scene, std::span<const online::LevelRow> rows) {
    Gruppo& panel = creaGruppo(scene);
    panel.setAnchor(0, 0);
    creaBackColor3(panel, scene._W - 290, scene._H);

    auto& slide = panel.add<Slider>(scene, Axis::Vertical, scene._W - 330, scene._H - 20);
    slide.setTopLeft(10, 10);
    float top = 0;
    for (const online::LevelRow& row : rows) {
        Gruppo& line = creaFriendP(slide.sl, scene.game, row, slide.width());
        line.setTopLeft(0, top);
        // Adds the line's own height rather than a fixed step, since that height follows the name.
        top += line.height();
    }
    return panel;
}

Gruppo& creaFriendP(Group& parent, const game::Game& game, const online::LevelRow& row,
                    float width) {
    Gruppo& line = creaGruppo(parent);
    creaRect(line, width, 50);
    const Image& foto = at(playerPhoto(line, game, row.id, 40), 20, 20);
    creaText(line, std::to_string(row.points), 20).setTopLeft(foto.box().right + 5, 0);

    const Image& star = at(createImage(line, "stella_piena_ob.png", 20, 20), width - 10, 30);
    at(creaText(line, std::to_string(row.stars), 16), 0, star.y()).setRight(star.box().left);

    creaRect(line, width, 1, app_color).setY(40);
    TextObject& nome = at(creaTextGroup(line, row.name, 12, kWhite, width), width / 2, 0);
    // The name hangs just under the rule at 40, and the closing rule takes the name's bottom edge,
    // so a taller name pushes it down.
    nome.setTop(41);
    creaRect(line, width, 1, app_color).setTop(nome.box().bottom);
    return line;
}

}  // namespace kit
