#pragma once

#include <string>
#include <string_view>

namespace data {

/// The numbers are the row ids of every text table, and name the flags.
enum class Language { English = 1, Italian, Spanish, French, German, Romanian };

/// A language under its own name, in capitals.
struct Lingua {
    Language id = Language::English;
    std::string nome;
};

/// The language for a two-letter code or a language's own lower-case name; otherwise English.
Language languageOfDevice(std::string_view deviceLanguage);

/// Its two-letter code, such as "de".
std::string_view codeOf(Language language);

}  // namespace data
