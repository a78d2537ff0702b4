// End to end: levels played on --demo board through scripted input, the
// real window, mouse and frame loop included.
#include "tests/support/RunGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DemoCell {
    int x = 0, y = 0, layer = 0, sx = 0, sy = 0, picture = 0;
};

// The cells of a level as the demo lists them.
std::vector<DemoCell> listCells(const std::string& level, const std::string& data) {
    GameRun run = runGame("--data-dir '" + data + "' --demo board " + level + " cells --frames 2");
    EXPECT_EQ(run.code, 0) << run.output;
    std::vector<DemoCell> cells;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        DemoCell c;
        if (std::sscanf(line.c_str(), "cell %d %d layer %d at %d %d picture %d", &c.x, &c.y,
                        &c.layer, &c.sx, &c.sy, &c.picture) == 6)
            cells.push_back(c);
    }
    return cells;
}

class DemoBoard : public ::testing::Test {
protected:
    void SetUp() override {
        data = gameTempPath("board-data");
        script = gameTempPath("board-script.txt");
        std::filesystem::create_directories(data);
    }
    void TearDown() override {
        std::filesystem::remove_all(data);
        std::filesystem::remove(script);
    }

    // Clicks (left, or right with `empty`) at a cell, two frames apart.
    void click(std::ostream& out, int& frame, const DemoCell& c, bool empty = false) {
        out << frame << " move " << c.sx << " " << c.sy << "\n";
        out << frame + 1 << " click " << (empty ? "right" : "left") << "\n";
        frame += 4;
    }

    GameRun play(const std::string& level, const std::string& text, int frames) {
        std::ofstream(script) << text;
        return runGame("--data-dir '" + data + "' --demo board " + level + " --frames " +
                       std::to_string(frames) + " --input-script '" + script + "'");
    }

    std::string data, script;
};

TEST_F(DemoBoard, AMonochromeLevelIsWonWithAMistakeCounted) {
    const std::vector<DemoCell> cells = listCells("1", data);
    ASSERT_EQ(cells.size(), 25u);
    std::ostringstream out;
    int frame = 100; // after the entry animation
    out << "1 move 10 10\n";
    // One wrong fill first, while its line is still open to mistakes.
    const DemoCell* empty = nullptr;
    for (const DemoCell& c : cells)
        if (!c.picture && !empty) empty = &c;
    ASSERT_NE(empty, nullptr);
    click(out, frame, *empty);
    for (const DemoCell& c : cells)
        if (c.picture) click(out, frame, c);
    GameRun run = play("1", out.str(), frame + 60);
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("wrong " + std::to_string(empty->x) + " " + std::to_string(empty->y) +
                              " mistakes 1"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("level complete level 1 stars 2 mistakes 1"), std::string::npos)
        << run.output;
}

TEST_F(DemoBoard, AColourLevelIsWonLayerByLayer) {
    const std::vector<DemoCell> cells = listCells("1001", data);
    ASSERT_FALSE(cells.empty());
    int layers = 0;
    for (const DemoCell& c : cells)
        layers = std::max(layers, c.layer + 1);
    std::ostringstream out;
    out << "1 move 10 10\n";
    int frame = 100;
    // Each finished colour hands over to the next once its last cell has
    // opened; that colour's cells are then on top.
    for (int layer = 0; layer < layers; ++layer) {
        for (const DemoCell& c : cells)
            if (c.layer == layer && c.picture) click(out, frame, c);
        frame += 30;
    }
    GameRun run = play("1001", out.str(), frame + 60);
    ASSERT_EQ(run.code, 0) << run.output;
    for (int layer = 0; layer < layers; ++layer)
        EXPECT_NE(run.output.find("layer complete " + std::to_string(layer)), std::string::npos)
            << run.output;
    EXPECT_NE(run.output.find("level complete level 1001 stars 3 mistakes 0"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("wrong"), std::string::npos) << run.output;
}

} // namespace
