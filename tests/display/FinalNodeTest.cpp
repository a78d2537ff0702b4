// A shown final node (a dialog) takes its parent node's updates, checks and
// input first and consumes them: its siblings freeze until it is hidden.
#include "framework/display/FinalNode.h"
#include "framework/display/Node.h"
#include "framework/pools/Pool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// teardown clears the pooled state and pushes the dialog onto Pool<Dialog>; the last test relies
// on FinalNode::create<Dialog> handing that same object back after free.
class Dialog : public FinalNode {
public:
    void teardown() override {
        _pool_clear();
        Pool<Dialog>::instance().push(this);
    }
};

// Counts the calls of every event it is bound to, by a label.
struct Tally {
    // Read through operator[] below, so a label that never fired reads as 0 instead of failing.
    std::map<std::string, int> calls;
    struct Entry : ObjectFree {
        Tally* tally = nullptr;
        std::string label;
        std::int32_t on() {
            ++tally->calls[label];
            return 0;
        }
    };
    // Entries are held by unique_ptr so each one keeps its address when the vector grows; the
    // events keep the raw pointer given to bind.
    std::vector<std::unique_ptr<Entry>> entries;
    void count(const std::string& label, FEvent* event) {
        entries.push_back(std::make_unique<Entry>());
        entries.back()->tally = this;
        entries.back()->label = label;
        event->bind<&Entry::on>(entries.back().get());
    }
    // Every event of a node, labelled "<name> update" and so on.
    void countNode(const std::string& name, Node* node) {
        // Five counters per node: update, check, mouse down, key down and break_input, labelled
        // with the given name.
        count(name + " update", node->update.get());
        count(name + " check", node->check.get());
        count(name + " mouse", node->mouse->dn.get());
        count(name + " key", node->keys->dn.get());
        count(name + " break", node->break_input.get());
    }
    int operator[](const std::string& label) { return calls[label]; }
};

class FinalNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root keeps the addresses of the fixture's six device events; frame() raises dn and
        // key_dn directly to reach every node through it.
        root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
        screen = Node::create(root.get(), nullptr, 1);
        // A node beside the screen, under the root: not behind the dialog.
        beside = Node::create(root.get(), nullptr, 1);
        sibling = Node::create(screen, nullptr, 1);
        // Created with 0, the dialog starts hidden and detached, so the first frame below leaves
        // its counters at 0.
        dialog = FinalNode::create<Dialog>(screen, nullptr, 0);
        tally.countNode("sibling", sibling);
        tally.countNode("dialog", dialog);
        tally.countNode("beside", beside);
    }
    void TearDown() override { root->free(); }

    // One frame's worth of events, as the frame loop and devices raise them.
    void frame() {
        // Check is raised before update, then the two device events, matching one pass of the
        // frame loop.
        root->check->raise();
        root->update->raise();
        dn.raise();
        key_dn.raise();
    }

    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root;
    Node *screen = nullptr, *beside = nullptr, *sibling = nullptr;
    Dialog* dialog = nullptr;
    Tally tally;
};

TEST_F(FinalNodeTest, SiblingsFreezeWhileTheDialogIsShown) {
    frame();
    for (const char* what : {"update", "check", "mouse", "key"}) {
        EXPECT_EQ(tally[std::string("sibling ") + what], 1) << what;
        EXPECT_EQ(tally[std::string("dialog ") + what], 0) << what;
    }

    dialog->show.raise();
    EXPECT_EQ(dialog->parent, screen);
    // Showing raises break_input on the node the dialog now covers, once.
    EXPECT_EQ(tally["sibling break"], 1) << "showing the dialog cancels input in progress";
    frame();
    frame();
    for (const char* what : {"update", "check", "mouse", "key"}) {
        EXPECT_EQ(tally[std::string("sibling ") + what], 1) << what;
        // Worked counts: beside got one event before the show and two after, so 3; the sibling
        // stays at its pre-show 1 while the dialog takes both post-show frames.
        EXPECT_EQ(tally[std::string("dialog ") + what], 2) << what;
        // Nodes outside the dialog's parent go on as before.
        EXPECT_EQ(tally[std::string("beside ") + what], 3) << what;
    }

    dialog->hide.raise();
    EXPECT_EQ(dialog->parent, nullptr);
    frame();
    for (const char* what : {"update", "check", "mouse", "key"}) {
        // After hiding, one more frame reaches the sibling again (1 to 2) and no longer reaches
        // the detached dialog, which stays at 2.
        EXPECT_EQ(tally[std::string("sibling ") + what], 2) << what;
        EXPECT_EQ(tally[std::string("dialog ") + what], 2) << what;
    }
}

// Both marks write into the same string, so its letters record the order in which the two nodes
// were called.
TEST_F(FinalNodeTest, ANodeShownLaterIsCheckedFirst) {
    std::string order;
    struct Mark : ObjectFree {
        std::string* order = nullptr;
        char name = ' ';
        std::int32_t on() {
            order->push_back(name);
            return 0;
        }
    } first, second;
    first.order = second.order = &order;
    first.name = '1';
    second.name = '2';
    Node* later = Node::create(screen, nullptr, 1);
    sibling->check->bind<&Mark::on>(&first);
    later->check->bind<&Mark::on>(&second);
    sibling->update->bind<&Mark::on>(&first);
    later->update->bind<&Mark::on>(&second);
    root->check->raise();
    // `later` was added after `sibling` and is checked first, yet updates still run in the order
    // the nodes were added.
    EXPECT_EQ(order, "21");
    order.clear();
    root->update->raise();
    EXPECT_EQ(order, "12");
}

TEST_F(FinalNodeTest, ADialogPooledAgainServesANewParent) {
    dialog->free();
    // The freed dialog is created again, now under `beside` and shown at once (last argument 1).
    Dialog* again = FinalNode::create<Dialog>(beside, nullptr, 1);
    EXPECT_EQ(again, dialog) << "the pool gives the same dialog back";
    Tally fresh;
    fresh.countNode("dialog", again);
    frame();
    EXPECT_EQ(fresh["dialog update"], 1);
    // `tally` still counts beside's own update; it stays 0 because the shown dialog consumes its
    // new parent's updates.
    EXPECT_EQ(tally["beside update"], 0) << "the dialog holds its new parent's updates";
    EXPECT_EQ(tally["sibling update"], 1);
    Node* old_parent_node = screen;
    // Raises break_input on the screen node the dialog was created under before it was freed and
    // pooled.
    old_parent_node->break_input->raise();
    EXPECT_EQ(fresh["dialog break"], 0) << "the dialog still hears its old parent";
    again->free(); // before `fresh`, which its events call, goes
}

} // namespace
