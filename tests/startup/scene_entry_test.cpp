/*
 * Feeds texts to readSceneEntry and checks the scene name and the loading fields that come back.
 * One table fixes where the name ends and the fields begin, one long entry sets many fields
 * together, and a last table holds texts that must be refused with std::invalid_argument.
 */
#include "startup/scene_entry.hpp"

#include <gmock/gmock.h>

namespace startup {
namespace {

using testing::HasSubstr;
using testing::Optional;

TEST(SceneEntryTest, TrailingAssignmentsAreFieldsAndTheRestIsTheName) {
    struct Case {
        const char* text;
        const char* scene;
        std::optional<int> id;
        std::optional<int> tema;
    };
    // Fields are taken from the end, up to a word that is not one: in "a=b c" the c keeps a=b in
    // the name. A lone "id=5" is a name too. When a field comes twice the later value holds, as
    // id=7 does over id=5.
    for (const Case& entry : std::vector<Case>{
             {"riodejaneiro id=5", "riodejaneiro", 5, {}},
             {"training tema=3 ", "training", {}, 3},
             {"saopaolo id=5  tema=2 id=7", "saopaolo", 7, 2},
             {"level_arcade ultima  copia", "level_arcade ultima  copia", {}, {}},
             {"level_arcade - Copia tema=4", "level_arcade - Copia", {}, 4},
             {"a=b c", "a=b c", {}, {}},
             {"id=5", "id=5", {}, {}},
         }) {
        SCOPED_TRACE(entry.text);
        const SceneEntry read = readSceneEntry(entry.text);
        EXPECT_EQ(read.scene, entry.scene);
        EXPECT_EQ(read.fields.id, entry.id);
        EXPECT_EQ(read.fields.tema, entry.tema);
    }
}

TEST(SceneEntryTest, EveryFieldOfLoadingCanBeSet) {
    const SceneEntry read = readSceneEntry(
        "menu id=1 tema=2 t=3 id_partita=4000000000 aiuto=1 me=1 scene=mappa last_stars=1,0,1");
    EXPECT_EQ(read.fields.id, 1);
    EXPECT_EQ(read.fields.tema, 2);
    EXPECT_EQ(read.fields.t, 3);
    // Above 2,147,483,647, the most that a signed 32-bit number holds, so this field needs a wider
    // type.
    EXPECT_EQ(read.fields.id_partita, 4'000'000'000);
    EXPECT_EQ(read.fields.aiuto, true);
    EXPECT_EQ(read.fields.me, data::Side::First);
    EXPECT_EQ(read.fields.scene, "mappa");
    EXPECT_EQ(read.fields.last_stars, (data::Stars{true, false, true}));
    EXPECT_EQ(read.fields.last_stars2, std::nullopt);
    EXPECT_THAT(readSceneEntry("menu last_stars2=0,1,0").fields.last_stars2,
                Optional(data::Stars{false, true, false}));
}

TEST(SceneEntryTest, ABadFieldIsRefusedWithItsReason) {
    for (const auto& [text, reason] : std::vector<std::pair<const char*, const char*>>{
             {"riodejaneiro idd=5", "no field \"idd\""},
             {"riodejaneiro id=five", "not a whole number"},
             {"riodejaneiro id=", "not a whole number"},
             {"riodejaneiro id=5.5", "not a whole number"},
             {"saopaolo aiuto=2", "not 0 or 1"},
             {"level_sfida me=3", "not 1 or 2"},
             {"brasilia last_stars=1,1", "like 0,1,0"},
         }) {
        try {
            readSceneEntry(text);
            // Adding a failure does not stop the test, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << text;
        }
    }
}

}  // namespace
}  // namespace startup
