/*
 * Builds an utterance piece by piece: each successful add appends one clip and lengthens millis by
 * an estimated speaking time, which Voice::say gives to its fallback timer.
 */
#include "window/voice/utterance.h"

#include <cstring>
#include <string>

namespace window {
namespace {

// The voice reads about 13 characters a second; a number is a word or two.
constexpr int millisPerChar = 75;
constexpr int millisPerNumber = 600;

}  // namespace

Utterance &Utterance::add(levels::TextId id)
{
    const char *clip = levels::clip(id);
    const char *spoken = levels::spoken(id);
    if (clip && spoken) {
        clips << QString::fromUtf8(clip);
        millis += static_cast<int>(std::strlen(spoken)) * millisPerChar;
    }
    return *this;
}

Utterance &Utterance::add(levels::TextId id, int number)
{
    if (!levels::clip(id))
        return *this;
    const std::string words = levels::spokenCounted(id, number);
    clips << QLatin1Char('=') + QString::fromStdString(words);
    // Twenty bytes of words give 20 * 75 + 600 = 2100 ms; size() counts bytes, so an accented
    // UTF-8 letter weighs double.
    millis += static_cast<int>(words.size()) * millisPerChar + millisPerNumber;
    return *this;
}

Utterance &Utterance::add(int number)
{
    clips << QString::number(number);
    millis += millisPerNumber;
    return *this;
}

}  // namespace window
