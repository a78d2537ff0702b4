// The display tree per frame: a tree of 1,000 sprites under a root node,
// updated through node update events and drawn through the draw events.
// Headless (software renderer) unless THICKET_HEADLESS=0 is set with a
// display. The time of an iteration is one update + draw in microseconds
// (CPU time is the figure to read on a shared machine); the tree-only
// variant draws sprites without an image, which measures the walk, the
// transform composition and the handler calls without the rasterising.
#include "AllocationCounter.h"
#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/shell/TDeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kGroups = 20;
constexpr int kPerGroup = 49; // 20 groups + 980 leaves = 1,000 sprites

// One group: a node that turns itself and sways its leaves on every update.
struct Group : ObjectFree {
    Node* node = nullptr;
    std::vector<TSprite*> leaves;
    float phase = 0;
    std::int32_t onUpdate(TDeltaTime* dt) {
        const float step = static_cast<float>(dt->dt_ms) * 0.01f;
        node->turnEntity(step);
        phase += step;
        for (std::size_t i = 0; i < leaves.size(); ++i)
            leaves[i]->rotateEntity(phase + static_cast<float>(i));
        return 0;
    }
};

struct Tree {
    NodeMouseEvent move, up, dn;
    NodeKeyEvent key_up, key_dn, key_char;
    std::unique_ptr<Node> root;
    std::vector<std::unique_ptr<Group>> groups;

    explicit Tree(platform::Image* image) {
        root = Node::createRoot(&move, &up, &dn, &key_up, &key_dn, &key_char);
        root->pos(512, 384);
        for (int g = 0; g < kGroups; ++g) {
            auto group = std::make_unique<Group>();
            group->node = Node::create(root.get(), nullptr, 1);
            group->node->pos(static_cast<float>(-400 + (g % 5) * 200),
                             static_cast<float>(-270 + (g / 5) * 180));
            group->node->setScale(1.1f, 0.9f);
            for (int i = 0; i < kPerGroup; ++i) {
                TSprite* leaf = TSprite::create(image);
                leaf->pos(static_cast<float>((i % 7) * 12 - 36),
                          static_cast<float>((i / 7) * 12 - 36));
                leaf->setAlpha(0.5f + (i % 5) * 0.1f);
                leaf->colorFromInt(0x808080 + i * 0x010203);
                group->node->addChild(leaf);
                group->leaves.push_back(leaf);
            }
            group->node->update->bind<&Group::onUpdate>(group.get());
            groups.push_back(std::move(group));
        }
    }
    ~Tree() { root->free(); }
};

bool openHeadless() {
    if (!std::getenv("THICKET_HEADLESS")) platform::setHeadless(true);
    return platform::initVideo() && platform::openGraphics(1024, 768, 0, 60);
}

void runFrames(benchmark::State& state, platform::Image* image) {
    Tree tree(image);
    TDeltaTime dt;
    dt.dt_ms = 16;
    auto frame = [&] {
        // Clearing and presenting are the renderer's fixed cost, left out.
        tree.root->update->raise(&dt);
        platform::setBlend(platform::ALPHABLEND);
        tree.root->onDraw(nullptr, nullptr);
    };
    // Warm-up: textures made, queues and lists at their size.
    for (int i = 0; i < 8; ++i)
        frame();
    const auto before = AllocationCounter::count();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before),
                           benchmark::Counter::kAvgIterations);
    state.SetLabel(platform::rendererName());
}

} // namespace

static void BM_DisplayTree1000Sprites(benchmark::State& state) {
    if (!openHeadless()) {
        state.SkipWithError("no graphics");
        return;
    }
    platform::Pixmap pixels(12, 12);
    pixels.fill(0xFFFFFFFF);
    auto image = platform::Image::create(pixels, 0, 0, 0,
                                         platform::IMAGE_FILTERED | platform::IMAGE_MIDHANDLE);
    runFrames(state, image.get());
}
BENCHMARK(BM_DisplayTree1000Sprites)->Unit(benchmark::kMicrosecond);

static void BM_DisplayTree1000SpritesTreeOnly(benchmark::State& state) {
    if (!openHeadless()) {
        state.SkipWithError("no graphics");
        return;
    }
    runFrames(state, nullptr);
}
BENCHMARK(BM_DisplayTree1000SpritesTreeOnly)->Unit(benchmark::kMicrosecond);
