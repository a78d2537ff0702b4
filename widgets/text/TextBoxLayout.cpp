/*
 * Lays out the words of a bitmap-font text in a box of fixed width. make splits the text into
 * paragraphs of words, measures each word with the font and settles the box width. It then either
 * gives every word a line of its own or hands each paragraph to LineBreaker, which appends
 * TextBoxLine records to the layout's lines. placeWords runs last over those lines and fills xs,
 * so LineBreaker and placeWords share the layout's width, widths and lines. The layout's width
 * must be set before LineBreaker runs, because the breaker reads the box from it.
 */
#include "widgets/text/TextBoxLayout.h"

#include "framework/resources/BitmapFont.h"
#include "widgets/text/MultilineSplitter.h"

#include <algorithm>
#include <limits>

namespace {

// Any other alignment value gets no indent and starts its lines at 0, like left text.
constexpr std::int32_t CENTRE = 0, LEFT = 1, RIGHT = 2, JUSTIFIED = 3;

// Greedy line filler for one paragraph at a time. It writes straight into the layout it was given
// and keeps nothing between paragraphs apart from its settings.
class LineBreaker {
public:
    // A negative indent is taken as 0.
    LineBreaker(TextBoxLayout& out, std::int32_t align, std::int32_t indent, float ratio,
                std::int32_t space)
        : _out(out), _align(align), _indent(std::max(indent, 0)), _ratio(ratio), _space(space) {}

    // Breaks the words [from, to) of one paragraph into lines.
    void paragraph(std::int32_t from, std::int32_t to) {
        const bool indented = _align == LEFT || _align == JUSTIFIED;
        std::int32_t next = from;
        bool first_line = true;
        while (next < to) {
            TextBoxLine line;
            line.first = next;
            line.space = static_cast<float>(_space);
            // Only the first line of a paragraph of left or justified text is indented.
            std::int32_t start = first_line && indented ? _indent : 0;
            const std::int32_t box = _out.width;
            // The first word always stays; the indent gives way if needed.
            start = std::max(0, std::min(start, box - _out.widths[next]));
            // With indent 20, box 100 and a first word 90 wide, start drops to 10 and width
            // becomes 100; a word as wide as the box gives start 0.
            std::int32_t width = start + _out.widths[next];
            line.count = 1;
            ++next;
            while (next < to) {
                const std::int32_t wider = width + _space + _out.widths[next];
                // A word is taken while the line stays strictly narrower than the box. A word that
                // makes the line exactly as wide falls through below with overflow 0 and is kept
                // with unchanged spaces.
                if (wider < box) {
                    width = wider;
                    ++line.count;
                    ++next;
                    continue;
                }
                // A word that overflows the box by L stays only if L is below ratio times the
                // line's current space total, which is the gaps it would have once the word joins;
                // a space total of 0 or less always breaks. E.g. S 5, box 100, words 40, 40, 30:
                // the third makes 120, so L is 20 over a total of 10 and the line breaks. With a
                // 14-wide third word L is 4, and with ratio 0.5 it stays, each gap shrinking to
                // (10 - 4) / 2 = 3.
                const std::int32_t overflow = wider - box;
                const std::int32_t gaps = line.count;
                const float total_space = static_cast<float>(gaps * _space);
                if (overflow > 0) {
                    if (total_space <= 0 || static_cast<float>(overflow) / total_space >= _ratio)
                        break;
                    line.space =
                        (total_space - static_cast<float>(overflow)) / static_cast<float>(gaps);
                    line.respaced = true;
                }
                // An accepted overflowing or exactly fitting word fills the line, so no further
                // word is tried.
                width = box;
                ++line.count;
                ++next;
                break;
            }
            const bool last_of_paragraph = next == to;
            // Stretching skips a paragraph's last line, one-word lines and lines already
            // compressed. E.g. two words with width 85 in a box of 100 and S 5: the one gap
            // becomes (5 + 15) / 1 = 20.
            if (_align == JUSTIFIED && !last_of_paragraph && !line.respaced && line.count > 1 &&
                width < box) {
                const std::int32_t gaps = line.count - 1;
                line.space =
                    static_cast<float>(gaps * _space + (box - width)) / static_cast<float>(gaps);
                line.respaced = true;
                width = box;
            }
            switch (_align) {
            case CENTRE:
                // The centred offset is truncated toward zero, so a leftover of 15 gives x 7.
                line.x = static_cast<std::int32_t>(static_cast<float>(box - width) * 0.5f);
                break;
            case RIGHT:
                line.x = box - width;
                break;
            default:
                line.x = start;
                break;
            }
            line.x = std::max(line.x, 0);
            _out.lines.push_back(line);
            first_line = false;
        }
    }

private:
    TextBoxLayout& _out;
    std::int32_t _align, _indent;
    float _ratio;
    std::int32_t _space;
};

// Places the words of every line: each after the previous one and the
// line's space; the last word of a respaced justified line flush with the
// right edge, any other last word pulled back inside the box.
void placeWords(TextBoxLayout& layout, std::int32_t align) {
    layout.xs.assign(layout.words.size(), 0);
    for (const TextBoxLine& line : layout.lines) {
        // The pen is kept as a float so fractional spaces add up across the line; each word's x is
        // the pen truncated.
        float pen = static_cast<float>(line.x);
        for (std::int32_t k = 0; k < line.count; ++k) {
            const std::int32_t word = line.first + k;
            layout.xs[word] = static_cast<std::int32_t>(pen);
            pen += static_cast<float>(layout.widths[word]) + line.space;
        }
        const std::int32_t last = line.first + line.count - 1;
        // Snapping the last word of a stretched line removes the drift that truncation leaves, so
        // its right edge meets the box exactly. The clamp keeps any other last word from ending
        // past the width.
        const std::int32_t flush = layout.width - layout.widths[last];
        if (align == JUSTIFIED && line.respaced && line.count > 1)
            layout.xs[last] = flush;
        else if (layout.xs[last] > flush)
            layout.xs[last] = std::max(flush, 0);
    }
}

} // namespace

TextBoxLayout TextBoxLayout::make(const BitmapFont& font, std::string_view text,
                                  std::int32_t box_width, std::int32_t align, std::int32_t indent,
                                  float ratio) {
    TextBoxLayout layout;
    // Empty text gives no words, no lines and width 0.
    if (text.empty()) return layout;
    MultilineSplitter* splitter = MultilineSplitter::create(text);
    // The paragraph sizes are read before free(), and the splitter is not touched after it.
    layout.words = std::move(splitter->words);
    std::vector<std::int32_t> paragraph_sizes;
    for (const auto& paragraph : splitter->lines)
        paragraph_sizes.push_back(static_cast<std::int32_t>(paragraph.size()));
    splitter->free();

    std::vector<std::int32_t> heights;
    std::int32_t narrowest = 0, widest = 0;
    font.wordsBounds(layout.words, narrowest, widest, layout.widths, heights);
    // Empty words (empty lines) are no words to fit.
    narrowest = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < layout.words.size(); ++i)
        if (!layout.words[i].empty()) narrowest = std::min(narrowest, layout.widths[i]);
    // The sum is truncated toward zero: a space of 4 plus spacing 1.5 gives 5.
    const auto space = static_cast<std::int32_t>(font._space_w + font._dx);

    if (box_width < 1) {
        // No wrapping: the box is as wide as the widest paragraph.
        std::int32_t at = 0;
        box_width = 0;
        for (std::int32_t size : paragraph_sizes) {
            // The indent counts for left and justified text as in LineBreaker. E.g. indent 10,
            // words 30 and 20 and S 5 give 65; the breaker then reaches exactly 65 with the second
            // word, overflow 0, so the paragraph stays one line.
            std::int32_t width = align == LEFT || align == JUSTIFIED ? std::max(indent, 0) : 0;
            for (std::int32_t k = 0; k < size; ++k)
                width += layout.widths[at + k] + (k > 0 ? space : 0);
            box_width = std::max(box_width, width);
            at += size;
        }
        // This keeps the box at least one pixel wide.
        box_width = std::max(box_width, 1);
    }

    // Paragraph ends are ignored here. Every word, empty ones included, takes its own line, placed
    // by align inside the widest word's width.
    if (box_width < narrowest) {
        layout.width = widest;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(layout.words.size()); ++i) {
            TextBoxLine line;
            line.first = i;
            line.count = 1;
            const std::int32_t room = widest - layout.widths[i];
            line.x = align == CENTRE  ? static_cast<std::int32_t>(static_cast<float>(room) * 0.5f)
                     : align == RIGHT ? room
                                      : 0;
            layout.lines.push_back(line);
        }
        placeWords(layout, align);
        return layout;
    }

    // Set before the breaker is built, since the breaker reads the box width from the layout.
    layout.width = std::max(box_width, widest);
    LineBreaker breaker(layout, align, indent, ratio, space);
    std::int32_t at = 0;
    for (std::int32_t size : paragraph_sizes) {
        breaker.paragraph(at, at + size);
        at += size;
    }
    placeWords(layout, align);
    return layout;
}
