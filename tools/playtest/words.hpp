#pragma once

#include <charconv>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

/// The words of a command, taken from the front. What is malformed throws std::invalid_argument.
class Words {
public:
    /// Blanks part the words, except within double quotes, where a backslash keeps what follows.
    explicit Words(std::string_view line);

    bool empty() const { return words_.empty(); }
    /// `what` names the word in the complaint when there is none.
    std::string take(std::string_view what);
    void expectEnd() const;

private:
    std::deque<std::string> words_;
};

/// The whole of `word` as a finite number.
template <class Number>
Number toNumber(const std::string& word) {
    Number number{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) {
        throw std::invalid_argument("not a valid number: " + word);
    }
    return number;
}

}  // namespace playtest
