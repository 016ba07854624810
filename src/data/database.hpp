#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ambience.hpp"
#include "data/arcade.hpp"
#include "data/database_error.hpp"
#include "data/language.hpp"
#include "data/level.hpp"
#include "data/player.hpp"
#include "data/social.hpp"
#include "data/texts.hpp"
#include "data/world.hpp"

namespace data {

class Connection;

/// The database's name in the documents folder.
inline constexpr std::string_view kDatabaseFile = "goals_10101.db";

/// The outcome of a write that has a condition.
enum class WriteResult {
    Done,
    Refused,  ///< The condition does not hold; nothing changed.
    Failed,   ///< The file could not be written; nothing changed.
};

/// `dati_database`: the game's content and everything that the player has achieved.
///
/// Only the constructor throws. Every write is one transaction; one that fails (false, nothing or
/// `Failed`) has changed nothing. Reads go on working while another program locks the file.
class Database {
public:
    /// Opens the file and adds, all or nothing, the tables and rows that it lacks, from the files
    /// in `content`. The device's language counts at the first start only. Throws `DatabaseError`,
    /// leaving the file as it was, when it cannot be opened, is damaged or cannot be written.
    Database(const std::filesystem::path& file, const std::filesystem::path& content,
             std::string_view deviceLanguage = {});
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    ~Database();

    // Settings

    Volume volume() const;
    [[nodiscard]] bool setSong(bool on);
    [[nodiscard]] bool setSound(bool on);

    FaceLogin faceLogin() const;
    [[nodiscard]] bool setPublish(bool on);

    Language language() const;
    /// The languages that the game speaks, as the file names them.
    std::vector<Lingua> languages() const;
    [[nodiscard]] bool setLanguage(Language language);

    /// The three colours of the presentation ball; nothing unless the file has a `mask_000`.
    std::optional<std::array<MaskColor, 3>> maskColors() const;

    // Texts

    TestiVari get_testi_vari(Language language) const;
    TestiSpiegazioni get_testi_spiegazioni(Language language) const;
    TestiSfida get_testi_sfida(Language language) const;
    TestiMenu menuTexts(Language language) const;
    TestiSettings settingsTexts(Language language) const;
    TestiLivelli scoreTexts(Language language) const;
    RuleTexts objectiveTexts(ObjectiveType type, Language language) const;
    /// Empty for `LimitType::None`, whose line is the bare number.
    RuleTexts limitTexts(LimitType type, Language language) const;

    // Tutorial cards, numbered from 1

    std::vector<Spiegazione> get_spiegazioni() const;
    bool tutorialDone(int card) const;
    [[nodiscard]] bool markTutorialDone(int card);

    // The world

    std::vector<StatoPercorso> get_percorso() const;
    std::optional<StatoPercorso> get_stato_percorso(int id) const;
    std::vector<Tema> get_temi() const;
    /// Takes the price and unlocks the state and its theme, if it is locked and affordable.
    [[nodiscard]] WriteResult unlockState(int id);

    MappaPos get_mappa_pos() const;
    [[nodiscard]] bool saveMapView(float zoom, float x, float y);

    // Levels

    std::vector<Livello> get_livelli_all() const;
    std::vector<Livello> get_livelli(int stato) const;
    std::optional<Livello> get_livello(int id) const;
    /// Raises the records that the play beat and credits the rewards of the stars that this earns:
    /// those beyond `held`, which are by default the stars of the old records.
    [[nodiscard]] std::optional<LevelOutcome> storeLevelResult(int id, const Results& play,
                                                               std::optional<Stars> held = {});

    // Golden balls and helps

    std::vector<LedgerRow> get_soldi() const;
    std::vector<LedgerRow> get_soldi_spesi() const;
    /// The golden balls that the player holds.
    Count balance() const;

    /// What the reward would pay now: 0 once it has been claimed.
    int freeRewardAmount(FreeReward reward) const;
    /// Credits the reward, unless it has been claimed before.
    [[nodiscard]] WriteResult claimFreeReward(FreeReward reward);

    std::vector<HelpRow> get_aiuti() const;
    std::vector<HelpRow> get_aiuti_usati() const;
    /// The helps left for levels of this type.
    int helpsLeft(LimitType type) const;
    /// Spends a help, if one is left.
    [[nodiscard]] WriteResult spendHelp(LimitType type);

    // The player's profile and friends

    std::optional<Me> get_me() const;
    /// Turns the automatic login on. The profile stays that of the first login.
    [[nodiscard]] bool storeLogin(const std::string& id, const std::string& name);
    /// Turns the automatic login off.
    [[nodiscard]] bool storeLogout();
    [[nodiscard]] bool setProfilePhoto(const std::string& address);

    /// In the order first stored. Given a Unix time, the player's own figures are counted from
    /// his matches of that week.
    std::vector<User> get_users(std::optional<std::int64_t> time = {}) const;
    std::optional<User> get_user(const std::string& id,
                                 std::optional<std::int64_t> time = {}) const;
    /// Adds new players and updates the figures of known ones. The winner is added if he has
    /// points and his week is not stored yet.
    [[nodiscard]] bool storeFriends(std::span<const FriendReport> friends,
                                    const std::optional<LastWin>& winner = {});
    [[nodiscard]] bool setFriendPhoto(const std::string& id, const std::string& address);

    /// Oldest first.
    std::vector<LastWin> get_last_win() const;
    /// Credits `kWeeklyPrize`, if the latest winner is the player and he has not collected it.
    [[nodiscard]] WriteResult collectWeeklyPrize();

    // Matches

    std::vector<Partita> get_partite() const;
    std::optional<Partita> get_partita(std::int64_t id) const;
    /// The player's matches dated after a `weekStart`.
    Tally get_me_punti(std::int64_t start) const;
    /// Takes in the server's matches, keeping what the player has not uploaded yet. Returns the
    /// stored matches that this news shows him to have won.
    [[nodiscard]] std::optional<std::vector<Partita>> mergeMatches(
        std::span<const Partita> reported);
    /// The acceptance then waits for upload. False also for an unknown match.
    [[nodiscard]] bool acceptMatch(std::int64_t id);
    /// Stores `score` plus 1, which then waits for upload. False also for an unknown match.
    [[nodiscard]] bool storeMatchResult(std::int64_t id, Side side, int score);
    /// Sets `caricato`, unless the match has gained something newer than what was sent.
    [[nodiscard]] WriteResult markUploaded(const MatchUpload& sent);

    // Ambiences and collections. A missing row reads as its defaults; a write to one changes
    // nothing and returns false.

    Ambience ambienceInUse() const;
    [[nodiscard]] bool setAmbienceInUse(const Ambience& ambience);
    /// The catalogue, by id.
    std::vector<AmbienceEntry> ambiences() const;
    bool fieldUnlocked(int id) const;
    [[nodiscard]] bool unlockField(int id);

    std::optional<AlbumBall> albumBall(int id) const;
    std::vector<AlbumBall> albumBalls() const;
    [[nodiscard]] bool setMaskColors(const std::array<MaskColor, 3>& colors);

    bool ballAlbumUnlocked(int album) const;
    [[nodiscard]] bool unlockBallAlbum(int album);
    /// The skins of an album, in table order.
    std::vector<int> ballsOfAlbum(int album) const;

    bool stripeAlbumUnlocked(int album) const;
    [[nodiscard]] bool unlockStripeAlbum(int album);
    /// The trail styles of an album, in table order.
    std::vector<int> stripesOfAlbum(int album) const;

    LineColor lineColor() const;
    [[nodiscard]] bool setLineColor(const LineColor& color);

    // Records and goal totals of the arcade and time modes

    Count record(RecordRow row) const;
    Count total(TotalRow row) const;
    /// The sum over every row of the totals, the best shot's included, as the "ALL" bar reads it.
    Count allModesGoals() const;
    /// Stores a shot that beats the best; `Refused` for one that does not.
    [[nodiscard]] WriteResult raiseBestShot(Count points);
    /// Finished games of the arcade with lives, oldest first.
    std::vector<HistoryRow> arcadeHistory() const;
    /// The most points of one of them; 0 before the first.
    Count bestArcadePoints() const;
    /// Raises the record if the score beats it, adds the goals to the total and appends the
    /// history row, all or nothing.
    [[nodiscard]] bool storeGameEnd(const GameEnd& end);

private:
    /// Appends to the ledger, as part of a write.
    void credit(Count goldenBalls);

    std::unique_ptr<Connection> sql_;
};

}  // namespace data
