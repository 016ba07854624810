#pragma once

#include <string>

#include "engine/body.hpp"
#include "kit/base.hpp"

namespace kit {

/// Something that the ball can meet. The node owns the body.
struct WorldBody {
    Node& node;
    Body& body;
    /// Of a contact; empty for a silent body.
    std::string sound;
};

/// Gives a node a body, and loads its sound ahead of the first contact.
WorldBody solidify(Node& node, const BodyDef& definition, std::string sound = {});

/// The theme's pitch, as wide as the screen and 70 high.
WorldBody ground(Group& parent, int theme);
/// The goalkeeper's glove.
WorldBody creaGuanto(Group& parent, float width, float height);
/// The bull's-eye, `size` high. It deflects nothing.
WorldBody creaEye(Group& parent, float size);
/// The wall, 10 wide and at least 10 high.
WorldBody creaMuro(Group& parent, float height);
/// The sensor just in front of the net; place it where the goal is.
WorldBody creaPreRete(Group& parent);
/// The front tip of the crossbar.
WorldBody creaTraversa(Group& parent);

/// The goal, open to the left.
class Porta : public Sprite {
public:
    /// How hard the net is shaken.
    enum class Shake { Piano, Medio, Forte };

    explicit Porta(Group& parent);

    void setSequence(Shake shake) { shake_ = shake; }
    /// Plays the sequence set last.
    void shake();

private:
    Shake shake_ = Shake::Piano;
};

Porta& creaPorta(Group& parent);

}  // namespace kit
