/*
 * Splits a command line into words up front, then hands them out in order until expectEnd confirms
 * that none is left over.
 */
#include "playtest/words.hpp"

#include <cctype>

namespace playtest {

Words::Words(std::string_view line) {
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!quoted && std::isspace(static_cast<unsigned char>(line[i])) != 0) {
            inWord = false;
            continue;
        }
        // The word opens before its quote is looked at, so "" yields an empty word, and a"b c"d
        // yields the single word ab cd.
        if (!inWord) words_.emplace_back();
        inWord = true;
        if (line[i] == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted && line[i] == '\\' && i + 1 < line.size()) ++i;
        words_.back() += line[i];
    }
    if (quoted) throw std::invalid_argument("a quote is not closed");
}

std::string Words::take(std::string_view what) {
    if (empty()) throw std::invalid_argument("expected " + std::string(what));
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

void Words::expectEnd() const {
    if (!empty()) throw std::invalid_argument("unexpected word: " + words_.front());
}

}  // namespace playtest
