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

}  // namespace data
