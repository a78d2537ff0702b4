#include "framework/resources/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace unicode {

namespace {

// NFC, or nothing when ICU cannot give it (its data is missing).
const icu::Normalizer2* nfc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    return U_SUCCESS(status) ? normalizer : nullptr;
}

icu::UnicodeString composedForm(std::string_view text) {
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (const icu::Normalizer2* normalizer = nfc()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString out = normalizer->normalize(wide, status);
        if (U_SUCCESS(status)) return out;
    }
    return wide;
}

std::string utf8(const icu::UnicodeString& wide) {
    std::string out;
    wide.toUTF8String(out);
    return out;
}

} // namespace

bool isLetter(char32_t code) {
    return u_isalpha(static_cast<UChar32>(code)) != 0;
}

std::string composed(std::string_view text) {
    return utf8(composedForm(text));
}

std::string caseFolded(std::string_view text) {
    const icu::UnicodeString wide = composedForm(text);
    icu::UnicodeString folded;
    for (int32_t i = 0; i < wide.length(); i = wide.moveIndex32(i, 1))
        folded.append(u_foldCase(wide.char32At(i), U_FOLD_CASE_DEFAULT));
    // A folded letter may have a composed form of its own: compose again so
    // the result does not depend on how the input was spelled.
    return composed(utf8(folded));
}

} // namespace unicode
