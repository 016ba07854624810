/*
 * Checks the game's texts in six languages, partly through raw queries on the text tables and
 * partly through the database's own getters. The raw pass finds its tables and columns in the
 * schema, so a new column is covered without a change here. The others check the wording and the
 * form that callers depend on.
 */
#include "tests/data/saved_game.hpp"

namespace data {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Texts = SavedGame;

TEST_F(Texts, NoneIsMissingAndEachJoinsLikeTheEnglishOne) {
    // In a GLOB pattern the underscore stands for itself, unlike in LIKE. The exact count keeps
    // the loop from passing on an empty or shortened list.
    const auto textTables = tables("testi_*");
    EXPECT_EQ(textTables.size(), 19);
    for (const std::string& table : textTables) {
        const auto columns = select("SELECT name FROM pragma_table_info('" + table + "')");
        // Skips the first column, the id, which is not a text.
        for (const std::string& column : std::span(columns).subspan(1)) {
            SCOPED_TRACE(table + "." + column);
            const auto texts = select("SELECT " + column + " FROM " + table + " ORDER BY id");
            // An assertion, not an expectation, because front() needs at least one row. Ordering
            // by id puts English first.
            ASSERT_EQ(texts.size(), 6);
            const std::string& english = texts.front();
            for (const std::string& text : texts) {
                // Fails for an empty text as well as for one made only of blanks.
                EXPECT_NE(text.find_first_not_of(' '), std::string::npos);
                // Blanks, dashes and colons at the edges join a text to its neighbours on screen,
                // so a translation must have them exactly where English does.
                for (const char* start : {" ", "- "}) {
                    EXPECT_EQ(text.starts_with(start), english.starts_with(start)) << text;
                }
                for (const char* end : {" ", ":"}) {
                    EXPECT_EQ(text.ends_with(end), english.ends_with(end)) << text;
                }
            }
        }
    }
}

TEST_F(Texts, ThoseThatTheScenesCutCanBeCutInEveryLanguage) {
    // Without this an empty list of languages would pass unchecked.
    ASSERT_EQ(db->languages().size(), 6);
    for (const Lingua& lingua : db->languages()) {
        const TestiVari vari = db->get_testi_vari(lingua.id);
        EXPECT_THAT(vari.partite, EndsWith(": "));
        EXPECT_THAT(vari.last_week, EndsWith(": "));
        EXPECT_THAT(db->menuTexts(lingua.id).facebook, HasSubstr(" "));
    }
}

TEST_F(Texts, EachLanguageIdReadsItsOwnFile) {
    using enum Language;
    // Only the first element names std::pair; the list takes its type from it and the braces that
    // follow convert to it.
    for (const auto& [language, play] : {std::pair{English, "PLAY"},
                                         {Italian, "GIOCA"},
                                         {Spanish, "JUGAR"},
                                         {French, "JOUER"},
                                         {German, "SPIELEN"},
                                         {Romanian, "JOACĂ"}}) {
        EXPECT_EQ(db->menuTexts(language).play, play);
    }
    EXPECT_THAT(db->get_testi_sfida(English).per, StartsWith("Get the rematch"));
}

TEST_F(Texts, ObjectivesAndLimitsReadAsSentences) {
    constexpr Language kEnglish = Language::English;
    EXPECT_EQ(db->objectiveTexts(ObjectiveType::Goals, kEnglish).line(5), "Score atleast 5 goals");
    EXPECT_EQ(db->limitTexts(LimitType::Time, kEnglish).line(30),
              "Complete the targets in 30 seconds");

    // The limit type of this level has no sentence around its number, so the line is just the 20.
    const Livello murcia = db->get_livello(48).value();
    EXPECT_EQ(db->limitTexts(murcia.type, kEnglish).line(murcia.limit), "20");
}

}  // namespace
}  // namespace data
