#include "puzzle/board/BoardFrame.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/resources/PoolOfTImage.h"
#include "platform/Graphics.h"
#include "puzzle/board/BoardImages.h"
#include "puzzle/board/BoardSettings.h"
#include "puzzle/board/TBoard.h"

namespace {

constexpr float kCell = 38.0f;
// Thickness of the frame's border in the source image.
constexpr int kBorder = 24;

// A new single-frame image of a rectangle of `source`'s first frame, with
// its handle (the point placed at the sprite's position) at (hx, hy).
platform::Image* slice(const platform::Image* source, int x, int y, int w, int h, float hx,
                       float hy) {
    if (w <= 0 || h <= 0) return nullptr;
    platform::Image* image =
        PoolOfTImage::instance().pop(source->framePixmap(0).copyRect(x, y, w, h), -1, false);
    image->setHandle(hx, hy);
    return image;
}

TSprite* piece(TSprite* layer, platform::Image* image, float x, float y, float sx, float sy) {
    TSprite* sprite = TSprite::create(image);
    sprite->pos(x, y);
    sprite->setScale(sx, sy);
    layer->addChild(sprite);
    return sprite;
}

} // namespace

BoardFrame* BoardFrame::create(TBoard* board) {
    BoardFrame* frame = PoolOfBoardFrame::instance().pop();
    frame->_board = board;
    board->frame_gap = GAP;
    frame->_eh_load = Binding(board->loading.bind<&BoardFrame::onLoad>(frame));
    if (auto* toggle = board_settings::toggleRemove())
        frame->_eh_toggle_remove_tiles =
            Binding(toggle->bind<&BoardFrame::onToggleRemoveTiles>(frame));
    frame->_img_frame = board_images::named("frame2-b");
    frame->cutSlices();
    return frame;
}

void BoardFrame::cutSlices() {
    const platform::Image* src = _img_frame;
    if (!src || src->width() < 2 * kBorder || src->height() < 2 * kBorder) return;
    const int w = src->width(), h = src->height();
    // Corners and edges meet where the grid's outer lines are: the border
    // lies outside the grid, 19 px (half a cell) around the cell centres.
    _img_frame_topleft = slice(src, 0, 0, kBorder, kBorder, 43, 43);
    _img_frame_topright = slice(src, w - kBorder, 0, kBorder, kBorder, 19, 43);
    _img_frame_btmleft = slice(src, 0, h - kBorder, kBorder, kBorder, 43, 19);
    _img_frame_btmright = slice(src, w - kBorder, h - kBorder, kBorder, kBorder, 19, 19);
    _img_frame_lft = slice(src, 0, kBorder, kBorder, h - 2 * kBorder, 43, 0);
    _img_frame_top = slice(src, kBorder, 0, w - 2 * kBorder, kBorder, 0, 43);
    _img_frame_rgt = slice(src, w - kBorder, kBorder, kBorder, h - 2 * kBorder, 19, 0);
    _img_frame_btm = slice(src, kBorder, h - kBorder, w - 2 * kBorder, kBorder, 0, 19);
}

void BoardFrame::dropSlices() {
    for (platform::Image** image :
         {&_img_frame_top, &_img_frame_btm, &_img_frame_lft, &_img_frame_rgt, &_img_frame_topleft,
          &_img_frame_topright, &_img_frame_btmleft, &_img_frame_btmright}) {
        PoolOfTImage::instance().push(*image);
        *image = nullptr;
    }
    _img_frame = nullptr;
}

std::int32_t BoardFrame::onLoad(TBoard* board, FEvent*) {
    dropLayer();
    if (!board || !_img_frame_top) return 0;
    const auto c = static_cast<float>(board->NUM_COLS);
    const auto r = static_cast<float>(board->NUM_ROWS);
    // An edge slice is one cell long: stretched by the cell count it spans
    // the grid.
    const float edge_w = static_cast<float>(_img_frame_top->width());
    const float edge_h = static_cast<float>(_img_frame_lft->height());
    _layer = TSprite::create();
    // Freed with the layer when something else takes it down.
    _eh_free_layer = Binding(_layer->_free.bind<&BoardFrame::onFreeLayer>(this)->auto_());
    piece(_layer, _img_frame_top, -19, 0, kCell * c / edge_w, 1);
    piece(_layer, _img_frame_btm, -19, kCell * r, kCell * c / edge_w, 1);
    piece(_layer, _img_frame_lft, 0, -19, 1, kCell * r / edge_h);
    piece(_layer, _img_frame_rgt, kCell * c, -19, 1, kCell * r / edge_h);
    piece(_layer, _img_frame_topleft, 0, 0, 1, 1);
    piece(_layer, _img_frame_topright, kCell * c, 0, 1, 1);
    piece(_layer, _img_frame_btmleft, 0, kCell * r, 1, 1);
    piece(_layer, _img_frame_btmright, kCell * c, kCell * r, 1, 1);
    onToggleRemoveTiles();
    return 0;
}

std::int32_t BoardFrame::onFreeLayer() {
    _layer = nullptr;
    return 0;
}

std::int32_t BoardFrame::onToggleRemoveTiles() {
    if (!_layer) return 0;
    if (board_settings::removeTiles()) {
        _layer->remove();
    } else if (!_layer->parent && _board && _board->LYR_FRAME) {
        _board->LYR_FRAME->addChild(_layer);
    }
    return 0;
}

void BoardFrame::dropLayer() {
    if (!_layer) return;
    TSprite* layer = _layer;
    // The layer's free event is cleared with it, the handler goes first.
    _eh_free_layer.reset();
    _layer = nullptr;
    layer->free();
}

void BoardFrame::teardown() {
    dropLayer();
    _eh_load.reset();
    _eh_toggle_remove_tiles.reset();
    dropSlices();
    _board = nullptr;
    PoolOfBoardFrame::instance().push(this);
}
