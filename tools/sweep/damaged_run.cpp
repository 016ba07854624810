/*
 * Takes one case from the copied save to the end of the course and turns how it stopped into a
 * line on `out` and an exit status. Status 0 goes with a save that could not be damaged, was
 * refused or was played through. `kToldStatus` goes with a fault line already written, so that
 * `Verdict::ended` adds no second failure. The order is fixed: copy, damage, session, course.
 */
#include "sweep/damaged_run.hpp"

#include <fstream>
#include <iterator>
#include <new>
#include <optional>

#include "data/database.hpp"
#include "sweep/course.hpp"
#include "sweep/verdict.hpp"

namespace sweep {
namespace {

/// A port that no program of a user can listen on, so that every request fails at once.
constexpr const char* kNoServer = "http://127.0.0.1:1";
constexpr std::string_view kRefusal = "Cannot use the saved game";

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int runDamaged(const std::string& name, const std::filesystem::path& freshSave,
               const std::filesystem::path& folder, std::ostream& out) {
    const std::filesystem::path save = folder / data::kDatabaseFile;
    std::filesystem::create_directories(folder);
    // Throws if `folder` already holds a save, so each run needs a folder of its own.
    std::filesystem::copy_file(freshSave, save);
    // Read from the copy: readers of one file in several processes at once can find it locked.
    const Damage damage = damageNamed(damagesOf(save), name);
    try {
        inflict(save, damage);
    } catch (const Unmade& refused) {
        out << "unmade " << refused.what() << '\n';
        return 0;
    }
    // Taken after the damage and before the session starts, as a refusal counts only if the file
    // still has these bytes afterwards.
    const std::string damaged = contentsOf(save);
    std::optional<playtest::Session> session;
    try {
        session.emplace(playtest::Options{.dataDir = folder, .server = kNoServer});
    } catch (const data::DatabaseError& error) {
        const bool refused = std::string_view(error.what()).starts_with(kRefusal);
        if (refused && contentsOf(save) == damaged) {
            out << "refused " << error.what() << '\n';
            return 0;
        }
        out << "fault exit\tthe start\t"
            << (refused ? "refuses the save but changes it: " : "throws: ") << error.what() << '\n';
        return kToldStatus;
    } catch (const std::exception& error) {
        out << "fault exit\tthe start\tthrows: " << error.what() << '\n';
        return kToldStatus;
    }
    Course course(*session, WrapWatch(damage.number()), out);
    try {
        course.run();
    } catch (const std::bad_alloc& flood) {
        out << "fault memory cap\t" << course.where() << "\treached: " << flood.what() << '\n';
        return kToldStatus;
    } catch (const std::exception& error) {
        out << "fault exit\t" << course.where() << "\tthrows: " << error.what() << '\n';
        return kToldStatus;
    }
    // Closes the game before `done` is written, so that a process which ends during the closing is
    // not taken for one that finished.
    session.reset();
    out << "done\n";
    return 0;
}

}  // namespace sweep
