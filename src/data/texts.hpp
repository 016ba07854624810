#pragma once

#include <string>

#include "data/count.hpp"

// Texts carry the blanks and colons that join them to numbers and names: add none.
namespace data {

/// The main menu and the mode choice.
struct TestiMenu {
    std::string play;
    std::string arcade;
    std::string facebook;
    std::string login;
};

/// The settings page.
struct TestiSettings {
    std::string sound;
    std::string song;
    std::string lingua;
    std::string reset;
    std::string sincronize_face;
};

/// A challenge match's panels: a missing score, and the four outcomes.
struct TestiSfida {
    std::string waiting;
    std::string wait;
    std::string win;
    std::string par;
    std::string per;
};

/// The score labels.
struct TestiLivelli {
    std::string points;
    std::string rec;
    std::string shot;
    std::string goals;
    std::string balls_type;
    std::string time_type;
};

/// The words of an objective type or a limit type.
struct RuleTexts {
    std::string nome;
    std::string desc1;
    std::string desc2;

    /// The sentence around a target or a limit.
    std::string line(Count number) const { return desc1 + std::to_string(number) + desc2; }
};

/// The tutorial cards.
struct TestiSpiegazioni {
    std::string tap;
    std::string arcade_button;
    std::string login_face;
    std::string modalita_tempo;
    std::string introduction1;
    std::string introduction2;
    std::string modalita_tempo1;
    std::string modalita_tempo2;
    std::string home_map;
    std::string introduction4;
    std::string tema_desc;
    std::string livelli_desc;
    std::string prezzo_desc;
    std::string soldi_desc;
    std::string sblocca;
    std::string level_entry;
    std::string obiettivi;
    std::string level_type;
    std::string aiuti;
    std::string play;
    std::string max_points;
    std::string modalita_palloni;
    std::string modalita_palloni1;
    std::string modalita_errori;
    std::string modalita_errori1;
    std::string richieste;
    std::string partite;
    std::string amici_gioca;
    std::string invita;
};

/// Panels, popups, lists and credits.
struct TestiVari {
    std::string theme;
    std::string livelli;
    std::string stelle;
    std::string prezzo;
    std::string free;
    std::string rate;
    std::string rate_desc;
    std::string facebook;
    std::string facebook_desc;
    std::string twitter;
    std::string twitter_desc;
    std::string try_;
    std::string try_desc;
    std::string cancel;
    std::string unblock;
    std::string warning;
    std::string warning_desc;
    std::string warning_desc2;
    std::string confirm;
    std::string confirm_desc;
    std::string congratulation;
    std::string earned;
    std::string play;
    std::string initial_comunication;
    std::string no_partite;
    std::string no_richieste;
    std::string waiting;
    std::string partite;
    std::string vittorie;
    std::string pareggi;
    std::string sconfitte;
    std::string richiesta;
    std::string sfida;
    std::string last_week;
    std::string bloccato;
    std::string bloccato_desc;
    std::string sfidato;
    std::string sfidato_desc1;
    std::string sfidato_desc2;
    std::string created_by;
    std::string music_by;
    std::string graphics_by;
};

}  // namespace data
