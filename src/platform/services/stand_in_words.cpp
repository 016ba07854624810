#include "platform/services/stand_in_words.hpp"

namespace platform {
namespace {

// This table does double duty: it is the fallback for languages without one, and LocalNative
// writes outbox mails with it whatever the game speaks, so a change to its mail words also changes
// those files. In each table the fields must follow the order in which StandInWords declares them,
// or the code does not compile. C++ does not insist that all are given, though, so a new phrase
// has to be added to all six tables by hand.
constexpr StandInWords kEnglish{
    .leaderboards = "Leaderboards",
    .noScores = "No scores yet.",
    .achievements = "Achievements",
    .noAchievements = "None yet. Unlock a state on the map to earn one.",
    .earned = "{} earned:",
    .rateTitle = "Rate the game",
    .noStoreToRate = "There is no store to rate it in on this computer. Thank you for playing!",
    .storeTitle = "Store",
    .noStore = "There is no store on this computer. Look for the game on your phone!",
    .openPage = "Open this page in your browser?",
    .notNow = "Not now",
    .open = "Open",
    .error = "Error",
    .noBrowser = "No browser could be started.",
    .mail = "Mail",
    .to = "To",
    .subject = "Subject",
    .attached = "Attached",
    .cancel = "Cancel",
    .send = "Send",
    .notInOutbox = "The mail could not be put in the outbox",
    .login = "Login",
    .chooseName = "Choose a player name.",
    .ownServer = "You are joining the game's own server, not a social network.",
    .badName = "That name is empty or too long. Choose another.",
    .loginFailed = "Login failed",
    .inviteFriends = "Invite friends",
    .friendsJoin = "Friends join with:",
    .onlyHere =
        "This address works on this computer only. To play over a network, run fennimax-server.",
    .postToFeed = "Post to your feed",
    .post = "Post",
};

// The count stands last here, "Ottenuti: 3", but first in English, "3 earned:", which is why its
// place belongs to the phrase and not to the calling code. The pattern is parsed at run time: a
// second pair of braces would compile and then throw when the achievements are shown. Translating
// cancel and send is free of such ties, as LocalNative goes by a button's position and not by its
// text.
constexpr StandInWords kItalian{
    .leaderboards = "Classifiche",
    .noScores = "Ancora nessun punteggio.",
    .achievements = "Obiettivi",
    .noAchievements = "Ancora nessuno. Sblocca uno stato sulla mappa per ottenerne uno.",
    .earned = "Ottenuti: {}",
    .rateTitle = "Vota il gioco",
    .noStoreToRate =
        "Su questo computer non c'è uno store in cui votarlo. Grazie per aver giocato!",
    .storeTitle = "Store",
    .noStore = "Su questo computer non c'è uno store. Cerca il gioco sul tuo telefono!",
    .openPage = "Vuoi aprire questa pagina nel browser?",
    .notNow = "Non ora",
    .open = "Apri",
    .error = "Errore",
    .noBrowser = "Non è stato possibile avviare un browser.",
    .mail = "E-mail",
    .to = "A",
    .subject = "Oggetto",
    .attached = "Allegato",
    .cancel = "Annulla",
    .send = "Invia",
    .notInOutbox = "Non è stato possibile mettere l'e-mail nella posta in uscita",
    .login = "Accesso",
    .chooseName = "Scegli un nome da giocatore.",
    .ownServer = "Ti stai collegando al server del gioco, non a un social network.",
    .badName = "Il nome è vuoto o troppo lungo. Scegline un altro.",
    .loginFailed = "Accesso non riuscito",
    .inviteFriends = "Invita gli amici",
    .friendsJoin = "Gli amici si uniscono con:",
    .onlyHere =
        "Questo indirizzo funziona solo su questo computer. Per giocare in rete, avvia "
        "fennimax-server.",
    .postToFeed = "Pubblica sulla tua bacheca",
    .post = "Pubblica",
};

// Accented letters and the opening marks of questions and exclamations take more than one byte
// each in UTF-8, so code that measures or cuts these phrases must not take bytes for characters.
// The hint in noAchievements speaks of a country, as the French, German and Romanian ones do,
// where English and Italian speak of a state.
constexpr StandInWords kSpanish{
    .leaderboards = "Clasificaciones",
    .noScores = "Todavía no hay puntuaciones.",
    .achievements = "Logros",
    .noAchievements = "Todavía ninguno. Desbloquea un país en el mapa para conseguir uno.",
    .earned = "Conseguidos: {}",
    .rateTitle = "Valora el juego",
    .noStoreToRate = "En este ordenador no hay ninguna tienda donde valorarlo. ¡Gracias por jugar!",
    .storeTitle = "Tienda",
    .noStore = "En este ordenador no hay ninguna tienda. ¡Busca el juego en tu móvil!",
    .openPage = "¿Abrir esta página en el navegador?",
    .notNow = "Ahora no",
    .open = "Abrir",
    .error = "Error",
    .noBrowser = "No se ha podido abrir ningún navegador.",
    .mail = "Correo",
    .to = "Para",
    .subject = "Asunto",
    .attached = "Adjunto",
    .cancel = "Cancelar",
    .send = "Enviar",
    .notInOutbox = "No se ha podido dejar el correo en la bandeja de salida",
    .login = "Iniciar sesión",
    .chooseName = "Elige un nombre de jugador.",
    .ownServer = "Te unes al servidor del propio juego, no a una red social.",
    .badName = "Ese nombre está vacío o es demasiado largo. Elige otro.",
    .loginFailed = "No se ha podido iniciar sesión",
    .inviteFriends = "Invitar a amigos",
    .friendsJoin = "Tus amigos se unen con:",
    .onlyHere =
        "Esta dirección solo funciona en este ordenador. Para jugar en red, ejecuta "
        "fennimax-server.",
    .postToFeed = "Publicar en tu muro",
    .post = "Publicar",
};

// French sets a space before a colon, a question mark and an exclamation mark, so the one in
// "Obtenus : {}" belongs to the phrase and should survive an edit. The name fennimax-server is
// left untranslated in every table because it is the program that the player has to run.
constexpr StandInWords kFrench{
    .leaderboards = "Classements",
    .noScores = "Pas encore de score.",
    .achievements = "Succès",
    .noAchievements = "Aucun pour l'instant. Débloque un pays sur la carte pour en obtenir un.",
    .earned = "Obtenus : {}",
    .rateTitle = "Note le jeu",
    .noStoreToRate =
        "Il n'y a pas de boutique où le noter sur cet ordinateur. Merci d'avoir joué !",
    .storeTitle = "Boutique",
    .noStore = "Il n'y a pas de boutique sur cet ordinateur. Cherche le jeu sur ton téléphone !",
    .openPage = "Ouvrir cette page dans ton navigateur ?",
    .notNow = "Pas maintenant",
    .open = "Ouvrir",
    .error = "Erreur",
    .noBrowser = "Aucun navigateur n'a pu être lancé.",
    .mail = "E-mail",
    .to = "À",
    .subject = "Objet",
    .attached = "Pièce jointe",
    .cancel = "Annuler",
    .send = "Envoyer",
    .notInOutbox = "L'e-mail n'a pas pu être placé dans la boîte d'envoi",
    .login = "Connexion",
    .chooseName = "Choisis un nom de joueur.",
    .ownServer = "Tu rejoins le serveur du jeu lui-même, pas un réseau social.",
    .badName = "Ce nom est vide ou trop long. Choisis-en un autre.",
    .loginFailed = "Échec de la connexion",
    .inviteFriends = "Inviter des amis",
    .friendsJoin = "Tes amis te rejoignent avec :",
    .onlyHere =
        "Cette adresse ne marche que sur cet ordinateur. Pour jouer en réseau, lance "
        "fennimax-server.",
    .postToFeed = "Publier sur ton mur",
    .post = "Publier",
};

// Neighbouring string literals are joined by the compiler with nothing between them, so the space
// at the end of a first piece is needed: without it "kannst." and "Danke" would run together. The
// player is addressed with the informal "du"; the Italian, Spanish, French and Romanian tables use
// their informal forms too, and new phrases should match.
constexpr StandInWords kGerman{
    .leaderboards = "Bestenlisten",
    .noScores = "Noch keine Punktzahlen.",
    .achievements = "Erfolge",
    .noAchievements = "Noch keine. Schalte ein Land auf der Karte frei, um einen zu erhalten.",
    .earned = "Freigeschaltet: {}",
    .rateTitle = "Spiel bewerten",
    .noStoreToRate =
        "Auf diesem Computer gibt es keinen Store, in dem du es bewerten kannst. "
        "Danke fürs Spielen!",
    .storeTitle = "Store",
    .noStore = "Auf diesem Computer gibt es keinen Store. Such das Spiel auf deinem Handy!",
    .openPage = "Diese Seite im Browser öffnen?",
    .notNow = "Nicht jetzt",
    .open = "Öffnen",
    .error = "Fehler",
    .noBrowser = "Es konnte kein Browser gestartet werden.",
    .mail = "E-Mail",
    .to = "An",
    .subject = "Betreff",
    .attached = "Anhang",
    .cancel = "Abbrechen",
    .send = "Senden",
    .notInOutbox = "Die E-Mail konnte nicht in den Postausgang gelegt werden",
    .login = "Anmelden",
    .chooseName = "Wähle einen Spielernamen.",
    .ownServer =
        "Du meldest dich beim eigenen Server des Spiels an, nicht bei einem sozialen "
        "Netzwerk.",
    .badName = "Dieser Name ist leer oder zu lang. Wähle einen anderen.",
    .loginFailed = "Anmeldung fehlgeschlagen",
    .inviteFriends = "Freunde einladen",
    .friendsJoin = "So spielen Freunde mit:",
    .onlyHere =
        "Diese Adresse gilt nur auf diesem Computer. Um im Netzwerk zu spielen, starte "
        "fennimax-server.",
    .postToFeed = "In deinem Feed posten",
    .post = "Posten",
};

// The words for achievements hang together by grammar: "Realizări" is feminine, and so are
// "Obținute" and "niciuna". Another noun in achievements may need new endings in earned and
// noAchievements; the same holds for the Italian, Spanish and French tables, whose nouns are
// masculine.
constexpr StandInWords kRomanian{
    .leaderboards = "Clasamente",
    .noScores = "Încă niciun scor.",
    .achievements = "Realizări",
    .noAchievements = "Încă niciuna. Deblochează o țară pe hartă ca să obții una.",
    .earned = "Obținute: {}",
    .rateTitle = "Evaluează jocul",
    .noStoreToRate =
        "Pe acest calculator nu există niciun magazin în care să-l evaluezi. "
        "Mulțumim că joci!",
    .storeTitle = "Magazin",
    .noStore = "Pe acest calculator nu există niciun magazin. Caută jocul pe telefon!",
    .openPage = "Deschizi această pagină în browser?",
    .notNow = "Nu acum",
    .open = "Deschide",
    .error = "Eroare",
    .noBrowser = "Nu s-a putut porni niciun browser.",
    .mail = "E-mail",
    .to = "Către",
    .subject = "Subiect",
    .attached = "Atașat",
    .cancel = "Anulează",
    .send = "Trimite",
    .notInOutbox = "E-mailul nu a putut fi pus în căsuța de ieșire",
    .login = "Autentificare",
    .chooseName = "Alege un nume de jucător.",
    .ownServer = "Te conectezi la serverul jocului, nu la o rețea socială.",
    .badName = "Numele este gol sau prea lung. Alege altul.",
    .loginFailed = "Autentificare eșuată",
    .inviteFriends = "Invită prieteni",
    .friendsJoin = "Prietenii intră în joc cu:",
    .onlyHere =
        "Această adresă funcționează doar pe acest calculator. Ca să joci în rețea, "
        "pornește fennimax-server.",
    .postToFeed = "Publică în fluxul tău",
    .post = "Publică",
};

}  // namespace

// The comparison is exact, so "it" finds the Italian table while "IT" and "it_IT" end up with the
// English one; a longer locale has to be cut down first, as systemLanguage does. Since the result
// refers to a constant table, it may be held for as long as one likes, but it does not follow a
// change of language: whoever keeps it across setLanguage goes on speaking the old one.
// LocalNative::words therefore looks the table up at each call.
const StandInWords& standInWords(std::string_view language) {
    if (language == "it") return kItalian;
    if (language == "es") return kSpanish;
    if (language == "fr") return kFrench;
    if (language == "de") return kGerman;
    if (language == "ro") return kRomanian;
    // Reached by "en" itself as well as by a code that has no table, such as "pt", so callers need
    // not handle an unknown language.
    return kEnglish;
}

}  // namespace platform
