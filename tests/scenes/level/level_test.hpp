#pragma once

#include "tests/support/kicking_test.hpp"

namespace scenes {

using namespace support;
using namespace testing;
using engine::Key;
using kit::Layer;

class Level : public KickingTest {
protected:
    /// The level that `play` reshapes; its rewards are 50, 100 and 150 for 100, 300 and 500 points.
    static constexpr int kId = 2;

    /// Plays a bare level with resting balls, but for these columns.
    void play(const std::string& columns, playtest::LoadingFields fields = {}) {
        sql("UPDATE livelli SET palla_ferma = 1, palla_x = 2, palla_errore = 0 WHERE id = 2");
        sql("UPDATE livelli SET " + columns + " WHERE id = 2");
        fields.id = kId;
        session().enter("brasilia", fields);
        kickOff();
        session().wait(400ms);
    }

    /// Worth 141 points, with a ball that rests in the middle.
    void shootAtGoal() { kick({1900, -420}); }
    void score() {
        session().wait(500ms);
        shootAtGoal();
        awaitBallOut();
    }

    bool isErrorBall() { return session().glance().image("cerchio4.png").has_value(); }
    void missUntilErrorBall() {
        for (int i = 0; i < 7 && !isErrorBall(); ++i) miss();
        ASSERT_TRUE(isErrorBall());
    }

    data::Livello record() { return game().db.get_livello(kId).value(); }
    /// Ends the level, whatever its limit, unless it is a time limit.
    int missToTheEnd() {
        int balls = 0;
        for (; playing() && balls < 50; ++balls) miss();
        return balls;
    }
    void awaitEndButtons() {
        ASSERT_TRUE(soon(ShowsImage("tasto_retry.png")));
        session().wait(600ms);
    }
};

}  // namespace scenes
