#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class BitmapFont;
class Button;
class DisplayObjectContainer;
class FinalNode;
class Node;
class PowerButton;
class TSprite;
class TTextField;
class TextInput;
class TweenMaker;

// The pieces the profile dialogs share: the dimmed screen and the window
// with its show and hide animations, captions and labels, text buttons with
// their two-line hints, and the player-name field.
//
// The dialogs sit under the root node, in the application's dialog layer, so
// each one takes all input while it is shown, above whatever screen opened
// it; a dialog shown over another one takes the input from it.
namespace profile_dialog {

// The node the profile dialogs are made under and the layer they show in.
Node* parentNode();
DisplayObjectContainer* dialogLayer();

// Dims the screen behind `dialog` (returned) and adds the window sprite
// (`window`) with the picture `image_name` centred on the dialog; the dialog
// fades in and out on `tm` while the window grows in and shrinks out.
TSprite* buildWindow(FinalNode* dialog, const char* image_name, TweenMaker* tm, TSprite*& window);
// Keeps the dimming over the whole screen after a mode change.
void fitDim(TSprite* dim);

// A one-line label in `font_name`, centred on x with its middle at y.
TTextField* label(DisplayObjectContainer* layer, const char* font_name, float y,
                  const std::string& text, float x = 0);
// The caption; it drops in whenever `dialog` shows.
TTextField* caption(FinalNode* dialog, DisplayObjectContainer* layer, TweenMaker* tm, float y,
                    const std::string& text);

// A middle-sized text button (upper-case label) / the big one.
PowerButton* button(FinalNode* dialog, DisplayObjectContainer* layer, const std::string& label,
                    float x, float y);
PowerButton* bigButton(FinalNode* dialog, DisplayObjectContainer* layer, const std::string& label,
                       float x, float y);
// The second hint line that names a key: "Press Enter key".
std::string pressKey(const std::string& key_name);
// A hint below the button: `caption` over "Press <key> key".
void hintBelow(Button* button, DisplayObjectContainer* layer, const std::string& caption,
               const std::string& key_name);

// A player-name field on `node` shown in `layer` at (x, y): the field art,
// name characters only, text kept clear of the frame's rim.
TextInput* nameField(Node* node, DisplayObjectContainer* layer, float x, float y);

// `raw` as a player name: without white space at either end and cut (at a
// character boundary) to the longest name the store takes. "" when nothing
// is left.
std::string cleanName(std::string_view raw);

} // namespace profile_dialog
