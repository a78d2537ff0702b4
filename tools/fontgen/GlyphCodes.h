#pragma once

#include <vector>

namespace fontgen {

// The character codes every font sheet holds, in sheet order (ascending).
// The smallest font also carries the trade mark sign.
std::vector<char32_t> glyphCodes(bool withTradeMark);

} // namespace fontgen
