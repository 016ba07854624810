/*
 * Turns a device's language name into a Language, and a Language into its code. Matching is exact
 * and case-sensitive, so "IT" or "it-IT" gives English.
 */
#include "data/language.hpp"

namespace data {

Language languageOfDevice(std::string_view deviceLanguage) {
    if (deviceLanguage == "it" || deviceLanguage == "italiano") return Language::Italian;
    if (deviceLanguage == "es" || deviceLanguage == "español") return Language::Spanish;
    if (deviceLanguage == "fr" || deviceLanguage == "français") return Language::French;
    if (deviceLanguage == "de" || deviceLanguage == "deutsch") return Language::German;
    if (deviceLanguage == "ro" || deviceLanguage == "română") return Language::Romanian;
    return Language::English;
}

std::string_view codeOf(Language language) {
    switch (language) {
        case Language::Italian: return "it";
        case Language::Spanish: return "es";
        case Language::French: return "fr";
        case Language::German: return "de";
        case Language::Romanian: return "ro";
        case Language::English: break;
    }
    // Reached by English and by a number outside the enum, so the function returns a code for
    // every value.
    return "en";
}

}  // namespace data
