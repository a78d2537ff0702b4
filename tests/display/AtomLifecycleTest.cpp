// Show and hide of atoms and nodes: each step runs once, tweens start and
// stop, hiding with a tween detaches at its end.
#include "framework/display/Atom.h"
#include "framework/display/FinalNode.h"
#include "framework/display/Node.h"
#include "tests/display/DisplayFixture.h"
#include "tests/display/FakeTween.h"

#include <stdexcept>
#include <string>

namespace {

struct Counter {
    int calls = 0;
    std::int32_t on() {
        ++calls;
        return 0;
    }
};

using AtomLifecycle = DisplayFixture;

TEST_F(AtomLifecycle, ShowAndHideRunOnceWithTheirTweens) {
    Atom* atom = Atom::create(stage, nullptr, 0);
    FakeTween show_tween, hide_tween;
    atom->setShowTween(&show_tween);
    atom->setHideTween(&hide_tween);
    EXPECT_TRUE(show_tween.kept && hide_tween.kept);
    Counter show_end;
    atom->showEnd.bind<&Counter::on>(&show_end);

    atom->show.raise();
    atom->show.raise(); // locked while shown
    EXPECT_EQ(atom->parent, stage);
    EXPECT_EQ(show_tween.starts, 1);
    EXPECT_EQ(show_end.calls, 1);

    // Hiding starts the hide tween and stops the show tween; the atom stays
    // until the hide tween ends.
    atom->hide.raise();
    atom->hide.raise();
    EXPECT_EQ(hide_tween.starts, 1);
    EXPECT_EQ(show_tween.stops, 1);
    EXPECT_EQ(atom->parent, stage);
    hide_tween.finish();
    EXPECT_EQ(atom->parent, nullptr);
    EXPECT_EQ(hide_tween.starts, 1) << "the end of hiding restarted the hide tween";

    // Adding it to another container shows it there.
    TSprite* other = sprite(stage, nullptr);
    other->addChild(atom);
    EXPECT_EQ(atom->parent, other);
    EXPECT_EQ(show_tween.starts, 2);
    // Removing it hides it (the hide tween plays) and leaves at once.
    atom->remove();
    EXPECT_EQ(atom->parent, nullptr);
    EXPECT_EQ(hide_tween.starts, 2);
    hide_tween.finish();
    // Shown again, it comes back in the container it was last added to.
    atom->show.raise();
    EXPECT_EQ(atom->parent, other);

    atom->free();
    EXPECT_TRUE(show_tween.released && hide_tween.released);
}

TEST_F(AtomLifecycle, WithoutAHideTweenTheAtomLeavesAtOnce) {
    Atom* atom = Atom::create(stage, nullptr, 1);
    EXPECT_EQ(atom->parent, stage);
    Counter hide_end;
    atom->hideEnd.bind<&Counter::on>(&hide_end);
    atom->hide.raise();
    EXPECT_EQ(atom->parent, nullptr);
    EXPECT_EQ(hide_end.calls, 1);
    atom->free();
}

struct NodeTree : DisplayFixture {
    void SetUp() override {
        DisplayFixture::SetUp();
        root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
    }
    void TearDown() override {
        root->free();
        DisplayFixture::TearDown();
    }
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root;
};

TEST_F(NodeTree, RemovingANodeRunsItsHideStepOnce) {
    Node* screen = Node::create(root.get(), nullptr, 1);
    Node* node = Node::create(screen, nullptr, 1);
    EXPECT_EQ(node->parent, screen);
    Counter breaks, updates, child_breaks;
    node->break_input->bind<&Counter::on>(&breaks);
    node->update->bind<&Counter::on>(&updates);
    // A node below hears the cancellation through its own break_input.
    Node* inner = Node::create(node, nullptr, 1);
    inner->break_input->bind<&Counter::on>(&child_breaks);

    root->update->raise();
    EXPECT_EQ(updates.calls, 1);
    node->remove();
    node->remove();
    EXPECT_EQ(node->parent, nullptr);
    EXPECT_EQ(breaks.calls, 1);
    EXPECT_EQ(child_breaks.calls, 1);
    EXPECT_TRUE(node->update->isLocked());
    root->update->raise();
    EXPECT_EQ(updates.calls, 1) << "a hidden node still gets updates";

    // Shown again (added back), it is unlocked again.
    screen->addChild(node);
    root->update->raise();
    EXPECT_EQ(updates.calls, 2);
    screen->free();
    node->free();
}

TEST_F(NodeTree, FindWalksUpToTheNode) {
    Node* screen = Node::create(root.get(), nullptr, 1);
    TSprite* holder = sprite(screen, nullptr);
    TSprite* deep = sprite(holder, nullptr);
    EXPECT_EQ(Node::find(deep), screen);
    Atom* atom = Atom::create(stage, screen, 1);
    EXPECT_EQ(Node::find(atom), screen);
    EXPECT_EQ(Node::find(stage), nullptr);
    screen->free();
}

TEST(DisplayErrors, ProgrammingErrorsStopWithTheirMessage) {
    Atom* atom = PoolOfAtom::instance().pop();
    try {
        Atom::Init(atom, nullptr, nullptr, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Atom::Init - layer and node can't be null both");
    }
    atom->free();
    FinalNode bare;
    try {
        bare.free();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "No implementation yet");
    }
    TSprite* outer = TSprite::create();
    TSprite* inner = TSprite::create();
    outer->addChild(inner);
    EXPECT_THROW(inner->addChild(outer), std::runtime_error);
    outer->free();
}

} // namespace
