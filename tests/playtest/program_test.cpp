/*
 * Drives the playtest commands both ways: inside the process through runCommand, and as the built
 * program fed by a file of lines. Either way a line is answered with one JSON object, which holds
 * an error where the line is wrong and is empty where there is nothing to tell.
 */
#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/commands.hpp"
#include "tests/support/scene_test.hpp"

namespace {

using Json = nlohmann::json;
using PlaytestCommands = support::SceneTest;

TEST_F(PlaytestCommands, AMalformedCommandIsAnErrorAndDoesNothing) {
    for (const char* line :
         {"", "dance", "wait", "wait soon", "wait -5", "wait inf", "wait 50 more", "tap 1",
          "down 1 2 x", "key home", "system exit", "answer OK", "tap-text \"not closed",
          "tap-text nowhere", "look \xFF", "enter nowhere id=3", "enter cambiaScena id=3 colour=1",
          "enter cambiaScena last_stars=1,1", "shot /no/such/folder/a.png"}) {
        EXPECT_TRUE(Json::parse(runCommand(session(), line)).contains("error")) << line;
    }
    // Checked after the whole list, so a wait that half parses, or an enter whose id is good but
    // whose other field is not, may leave no trace on the clock or on loading.
    EXPECT_EQ(session().runtime().now().count(), 0);
    EXPECT_FALSE(look().scene);
    EXPECT_FALSE(game().loading.id);
}

TEST_F(PlaytestCommands, EnterSetsTheFieldsOfLoading) {
    EXPECT_EQ(runCommand(session(), "enter cambiaScena id=5 tema=3 aiuto=1 last_stars=0,1,0"),
              "{}");
    EXPECT_EQ(game().loading.id, 5);
    EXPECT_EQ(game().loading.tema, 3);
    EXPECT_TRUE(game().loading.aiuto);
    EXPECT_THAT(game().loading.last_stars, testing::ElementsAre(false, true, false));
}

TEST(PlaytestProgram, AnswersEveryLineAndExitsAtTheEndOfInput) {
    const support::TempDir dir;
    const std::string folder = dir.path().string();
    std::ofstream(folder + "/in") << "wait 100\nlook\ndance\nshot \"" << folder << "/a b.png\"\n";
    const std::string command = PLAYTEST " --device iPad --size 1024x768 --data-dir " + folder +
                                "/data <" + folder + "/in >" + folder + "/out";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::vector<Json> answers;
    std::ifstream out(folder + "/out");
    for (std::string line; std::getline(out, line);) answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 4U);
    EXPECT_EQ(answers[0], Json::object());
    EXPECT_EQ(answers[1].at("scene"), nullptr);
    // A height of 345 at 1024 by 768 means a width of 345 * 1024 / 768 = 460, and the image's x of
    // 230 is half of that.
    EXPECT_EQ(answers[1].at("H"), 345);
    EXPECT_EQ(answers[1].at("images").at(0).at("x"), 230);
    EXPECT_TRUE(answers[2].contains("error"));
    EXPECT_EQ(platform::Bitmap::load(folder + "/a b.png").size(), (engine::Size{1024, 768}));
}

}  // namespace
