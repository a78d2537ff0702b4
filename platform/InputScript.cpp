/*
 * Turns the text of an input script into frame-stamped ScriptedEvent records, and turns key names
 * into virtual-key codes. parseInputScript reads one line at a time and checks the frame and each
 * command's arguments against fixed limits. It appends one event per command, or two for click and
 * key, whose release is stamped one frame later. It then stable-sorts all of out by frame. It
 * appends to out without clearing it, and stops at the first bad line, so events from earlier
 * lines stay in out.
 */
#include "platform/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <unordered_map>

namespace platform {

namespace {

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Only a whole-string match counts, so "12x", "" and "+5" fail, and so does a value too large for
// int64_t.
bool parseInt(const std::string& s, std::int64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The largest numbers a script line may give: frames (more than six months
// at 60 frames a second), wheel steps in one line, pointer coordinates.
constexpr std::int64_t kMaxFrame = 1'000'000'000;
constexpr std::int64_t kMaxWheelSteps = 1000;
constexpr std::int64_t kMaxCoordinate = 100'000;

bool withinRange(std::int64_t value, std::int64_t limit) {
    return value >= -limit && value <= limit;
}

// Returns 0 for an unknown or empty name, which the caller treats as the error.
int buttonFromName(const std::string& name) {
    std::string n = lower(name);
    if (n == "left" || n == "1") return 1;
    if (n == "right" || n == "2") return 2;
    if (n == "middle" || n == "3") return 3;
    return 0;
}

} // namespace

// Checks run in a fixed order. "5" is the digit key 53, while "65" is key code 65. Numbers outside
// 1..255 give 0, then come the names, then single letters ("q" gives 81), then f1..f15 (f12 gives
// 111 + 12 = 123).
std::int32_t keyCodeFromName(const std::string& name) {
    static const std::unordered_map<std::string, std::int32_t> names = {
        {"enter", 13},   {"return", 13},   {"esc", 27},     {"escape", 27}, {"space", 32},
        {"tab", 9},      {"backspace", 8}, {"left", 37},    {"up", 38},     {"right", 39},
        {"down", 40},    {"home", 36},     {"end", 35},     {"pageup", 33}, {"pagedown", 34},
        {"delete", 46},  {"insert", 45},   {"lctrl", 162},  {"rctrl", 163}, {"lalt", 164},
        {"ralt", 165},   {"lshift", 160},  {"rshift", 161}, {"tilde", 192}, {"minus", 189},
        {"equals", 187}, {"comma", 188},   {"period", 190}, {"slash", 191}};
    std::string n = lower(name);
    // A single digit is that digit's key; longer numbers are key codes.
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return n[0];
    std::int64_t number = 0;
    // Parsing name rather than n changes nothing here, since digits have no case.
    if (parseInt(name, number)) return (number > 0 && number < 256) ? static_cast<int>(number) : 0;
    if (auto it = names.find(n); it != names.end()) return it->second;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return 'A' + (n[0] - 'a');
    if (n.size() >= 2 && n[0] == 'f' && parseInt(n.substr(1), number) && number >= 1 &&
        number <= 15)
        return static_cast<std::int32_t>(111 + number);
    return 0;
}

// line_no counts every line, blank and comment lines included, so the error message names the line
// as an editor shows it.
bool parseInputScript(const std::string& text, std::vector<ScriptedEvent>& out,
                      std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int line_no = 0;
    auto bad = [&](const std::string& why) {
        if (error) *error = "input script line " + std::to_string(line_no) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++line_no;
        // Without this, a file with CRLF line ends would leave '\r' on the last word, and "13\r"
        // would fail parseInt.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string frame_word, command;
        // A blank line has no first word. A line whose first word starts with '#' is skipped even
        // when spaces come before it. A successful read guarantees frame_word is not empty, so [0]
        // is in range.
        if (!(words >> frame_word) || frame_word[0] == '#') continue;
        std::int64_t frame = 0;
        if (!parseInt(frame_word, frame) || frame < 1 || frame > kMaxFrame)
            return bad("frame must be a number from 1 to " + std::to_string(kMaxFrame));
        if (!(words >> command)) return bad("missing command");
        command = lower(command);
        ScriptedEvent ev;
        ev.frame = frame;
        if (command == "move") {
            std::string xs, ys;
            std::int64_t x = 0, y = 0;
            if (!(words >> xs >> ys) || !parseInt(xs, x) || !parseInt(ys, y))
                return bad("move needs X and Y");
            if (!withinRange(x, kMaxCoordinate) || !withinRange(y, kMaxCoordinate))
                return bad("move needs X and Y from " + std::to_string(-kMaxCoordinate) + " to " +
                           std::to_string(kMaxCoordinate));
            ev.kind = ScriptedEvent::Kind::Move;
            // Coordinates are whole numbers within 100000, well under 2^24, so float holds them
            // exactly.
            ev.x = static_cast<float>(x), ev.y = static_cast<float>(y);
            out.push_back(ev);
        } else if (command == "down" || command == "up" || command == "click") {
            std::string name;
            // When no button is given, name stays empty and is reported as an unknown button "".
            words >> name;
            ev.value = buttonFromName(name);
            if (!ev.value) return bad("unknown button \"" + name + "\"");
            ev.kind = command == "up" ? ScriptedEvent::Kind::Up : ScriptedEvent::Kind::Down;
            out.push_back(ev);
            // "10 click left" gives Down at frame 10 and Up at frame 11. The Up may land one past
            // kMaxFrame, which int64_t holds.
            if (command == "click") {
                ev.kind = ScriptedEvent::Kind::Up;
                ev.frame = frame + 1;
                out.push_back(ev);
            }
        } else if (command == "wheel") {
            std::string steps;
            std::int64_t n = 0;
            if (!(words >> steps) || !parseInt(steps, n) || !withinRange(n, kMaxWheelSteps))
                return bad("wheel needs a number from " + std::to_string(-kMaxWheelSteps) + " to " +
                           std::to_string(kMaxWheelSteps));
            ev.kind = ScriptedEvent::Kind::Wheel;
            // The range check above keeps this cast exact.
            ev.value = static_cast<std::int32_t>(n);
            out.push_back(ev);
        } else if (command == "keydown" || command == "keyup" || command == "key") {
            std::string name;
            // As with buttons, a missing key name is reported as unknown key "".
            words >> name;
            ev.value = keyCodeFromName(name);
            if (!ev.value) return bad("unknown key \"" + name + "\"");
            ev.kind =
                command == "keyup" ? ScriptedEvent::Kind::KeyUp : ScriptedEvent::Kind::KeyDown;
            out.push_back(ev);
            if (command == "key") {
                ev.kind = ScriptedEvent::Kind::KeyUp;
                ev.frame = frame + 1;
                out.push_back(ev);
            }
        } else if (command == "text") {
            std::string rest;
            // The rest of the line still starts with its separator. Only one space is dropped, so
            // "5 text  hi" types " hi", and "5 text" types nothing.
            std::getline(words, rest);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            ev.kind = ScriptedEvent::Kind::Text;
            ev.text = rest;
            out.push_back(ev);
        } else if (command == "quit") {
            ev.kind = ScriptedEvent::Kind::Quit;
            out.push_back(ev);
        } else {
            return bad("unknown command \"" + command + "\"");
        }
    }
    // The sort lets lines appear in any frame order, and stable_sort keeps line order within a
    // frame. With "1 key a" then "2 keydown b", the release of a at frame 2 was appended first, so
    // it stays ahead of b's press.
    std::stable_sort(out.begin(), out.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.frame < b.frame;
    });
    return true;
}

} // namespace platform
