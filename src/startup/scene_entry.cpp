/*
 * Turns a text such as "riodejaneiro id=5" into a scene's name and the fields for `loading`. The
 * trailing assignments are split off from the end, and each goes through a table of setters that
 * convert the value or throw. `fill` copies the result into `loading` as a separate step, so a
 * text that is refused has changed nothing there.
 */
#include "startup/scene_entry.hpp"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace startup {
namespace {

// std::from_chars skips no blanks and takes no plus sign, and a stop before the end is refused as
// well. So "5x", "+5", an empty word and a number too large for the type all throw.
template <class Number>
Number wholeNumber(std::string_view word) {
    Number number{};
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    if (error != std::errc{} || stop != end) throw std::invalid_argument("not a whole number");
    return number;
}

bool flag(std::string_view word) {
    if (word != "0" && word != "1") throw std::invalid_argument("not 0 or 1");
    return word == "1";
}

// The length and both commas are checked first, so that the flags surely stand at positions 0, 2
// and 4 and each substring is one character long.
data::Stars stars(std::string_view word) {
    if (word.size() != 5 || word[1] != ',' || word[3] != ',') {
        throw std::invalid_argument("stars are written like 0,1,0");
    }
    return {flag(word.substr(0, 1)), flag(word.substr(2, 1)), flag(word.substr(4, 1))};
}

data::Side side(std::string_view word) {
    if (word != "1" && word != "2") throw std::invalid_argument("not 1 or 2");
    return word == "1" ? data::Side::First : data::Side::Second;
}

using Setter = std::function<void(LoadingFields&, std::string_view)>;

// The transparent std::less<> lets `find` take a string_view without building a string from it.
const std::map<std::string, Setter, std::less<>>& setters() {
    static const std::map<std::string, Setter, std::less<>> kSetters{
        {"id", [](LoadingFields& f, std::string_view v) { f.id = wholeNumber<int>(v); }},
        {"tema", [](LoadingFields& f, std::string_view v) { f.tema = wholeNumber<int>(v); }},
        {"aiuto", [](LoadingFields& f, std::string_view v) { f.aiuto = flag(v); }},
        {"last_stars", [](LoadingFields& f, std::string_view v) { f.last_stars = stars(v); }},
        {"last_stars2", [](LoadingFields& f, std::string_view v) { f.last_stars2 = stars(v); }},
        {"t", [](LoadingFields& f, std::string_view v) { f.t = wholeNumber<int>(v); }},
        {"id_partita",
         [](LoadingFields& f, std::string_view v) { f.id_partita = wholeNumber<std::int64_t>(v); }},
        {"me", [](LoadingFields& f, std::string_view v) { f.me = side(v); }},
        {"scene", [](LoadingFields& f, std::string_view v) { f.scene = std::string(v); }},
    };
    return kSetters;
}

std::string fieldNames() {
    std::string names;
    for (const auto& [name, setter] : setters()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

// A word such as "=5" names no field, so it counts as part of the scene's name.
bool isAssignment(std::string_view word) {
    const std::size_t equals = word.find('=');
    return equals != std::string_view::npos && equals > 0;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

}  // namespace

void setField(LoadingFields& fields, const std::string& assignment) {
    // Only the first "=" divides the two, so a value may itself hold that sign.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("\"" + assignment + "\" is not written FIELD=VALUE");
    }
    const std::string_view name = std::string_view(assignment).substr(0, equals);
    const auto setter = setters().find(name);
    if (setter == setters().end()) {
        throw std::invalid_argument("there is no field \"" + std::string(name) +
                                    "\"; the fields are " + fieldNames());
    }
    // The converters know only what is wrong with the value, so the whole assignment is put in
    // front of their reason, as in "id=x": not a whole number.
    try {
        setter->second(fields, std::string_view(assignment).substr(equals + 1));
    } catch (const std::invalid_argument& reason) {
        throw std::invalid_argument("\"" + assignment + "\": " + reason.what());
    }
}

void fill(game::Loading& loading, const LoadingFields& fields) {
    if (fields.id) loading.id = fields.id;
    if (fields.t) loading.t = fields.t;
    if (fields.id_partita) loading.id_partita = fields.id_partita;
    if (fields.scene) loading.scene = fields.scene;
    loading.tema = fields.tema.value_or(loading.tema);
    loading.aiuto = fields.aiuto.value_or(loading.aiuto);
    loading.me = fields.me.value_or(loading.me);
    // Both star fields are written at each call, given or not, and `last_stars` alone fills the
    // two.
    loading.last_stars = fields.last_stars;
    loading.last_stars2 = fields.last_stars2.value_or(fields.last_stars);
}

// From "level_arcade ultima  copia t=2 id=5" the loop takes "id=5", then "t=2", and stops at
// "copia", which has no "=". The name keeps both of its inner blanks. A text without a blank is
// all name, even "id=5".
SceneEntry readSceneEntry(std::string_view text) {
    std::string_view name = withoutTrailingBlanks(text);
    std::vector<std::string> assignments;
    for (std::size_t blank = name.rfind(' '); blank != std::string_view::npos;
         blank = name.rfind(' ')) {
        const std::string_view last = name.substr(blank + 1);
        if (!isAssignment(last)) break;
        // The words are met from last to first, so each goes to the front. That restores the
        // written order, and of a field given twice the later value stays.
        assignments.emplace(assignments.begin(), last);
        name = withoutTrailingBlanks(name.substr(0, blank));
    }
    SceneEntry entry{.scene = std::string(name)};
    for (const std::string& assignment : assignments) setField(entry.fields, assignment);
    return entry;
}

}  // namespace startup
