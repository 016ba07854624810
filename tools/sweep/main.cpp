/*
 * Works as two programs in one. The parent makes a fresh save, lists the damages to it and has
 * `runAll` start this same executable for each chosen damage; with `--child` it runs that single
 * case through `runDamaged`. The parent fills in `options` on the way: the program in `main`, the
 * work folder and the fresh save in `sweepSaves`. Its exit status after a sweep tells whether the
 * report holds a failure.
 */
#include <cstdlib>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "data/database.hpp"
#include "playtest/options.hpp"
#include "sweep/damaged_run.hpp"
#include "sweep/report.hpp"
#include "sweep/runner.hpp"
#include "sweep/sample.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

struct Choice {
    std::vector<std::string> cases;
    bool sample = false;
    bool list = false;
    bool trace = false;
    int hangAfter = 15;
    /// Of a process that runs one case.
    std::string child;
    std::filesystem::path dataDir;
};

// `--sample` wins over `--case`, and with neither the whole list runs. Names keep the order given,
// and a name given twice runs twice. An unknown name throws from `damageNamed` before any case has
// started.
std::vector<sweep::Damage> chosen(const Choice& choice, const std::vector<sweep::Damage>& all) {
    const std::vector<std::string>& names = choice.sample ? sweep::sampleCases() : choice.cases;
    if (names.empty()) return all;
    std::vector<sweep::Damage> damages;
    for (const std::string& name : names) damages.push_back(sweep::damageNamed(all, name));
    return damages;
}

int sweepSaves(const Choice& choice, sweep::RunOptions options) {
    const support::TempDir work;
    options.workFolder = work.path();
    options.freshSave = work.path() / "fresh" / data::kDatabaseFile;
    std::filesystem::create_directories(options.freshSave.parent_path());
    // A temporary that ends with this statement, so the object is gone before the file is read
    // below and copied by the cases.
    data::Database(options.freshSave, playtest::builtAssets() / "content", "en");
    const std::vector<sweep::Damage> all = sweep::damagesOf(options.freshSave);
    if (choice.list) {
        for (const sweep::Damage& damage : all) std::cout << damage.name() << '\n';
        return EXIT_SUCCESS;
    }
    const std::vector<sweep::Damage> damages = chosen(choice, all);
    // Only `--case` asks for a line on every outcome; `--sample` prints failures and the summary.
    sweep::Report report(std::cout, damages.size(), !choice.cases.empty(), choice.trace);
    const auto start = std::chrono::steady_clock::now();
    sweep::runAll(damages, options,
                  [&report](const sweep::Damage& damage, const sweep::Verdict& verdict) {
                      report.add(damage, verdict);
                  });
    report.summarise(std::chrono::steady_clock::now() - start);
    return report.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    Choice choice;
    sweep::RunOptions options{.jobs = static_cast<int>(std::thread::hardware_concurrency())};
    CLI::App cli(
        "Starts Fennimax on damaged saves, each in a process of its own, enters every scene, and "
        "reports each hang, flood of memory, crash, scene that cannot be left, blank screen and "
        "number shown wrapped.");
    cli.add_option("--case", choice.cases, "Runs only this case, as --list names it; repeatable");
    cli.add_flag("--sample", choice.sample, "Runs the few cases that the tests run");
    cli.add_flag("--list", choice.list, "Names every case and runs none");
    cli.add_flag("--trace", choice.trace,
                 "Prints every scene and step that each case went through");
    cli.add_option("--jobs", options.jobs, "Cases at a time")->capture_default_str();
    cli.add_option("--hang-after", choice.hangAfter, "Seconds in which a case's game must move on")
        ->capture_default_str();
    cli.add_option("--child", choice.child)->group("");
    cli.add_option("--fresh", options.freshSave)->group("");
    cli.add_option("--data-dir", choice.dataDir)->group("");
    CLI11_PARSE(cli, argc, argv);
    // Comes before the parent's work, or a child would start a sweep of its own.
    if (!choice.child.empty()) {
        return sweep::runDamaged(choice.child, options.freshSave, choice.dataDir, std::cout);
    }
    options.program = std::filesystem::canonical("/proc/self/exe");
    options.hangAfter = std::chrono::seconds(choice.hangAfter);
    return sweepSaves(choice, options);
} catch (const std::exception& error) {
    // An exception that escapes `runDamaged` in a child ends here too. The status differs from
    // `kToldStatus`, so the parent records an exit failure for the case.
    std::cerr << "save_sweep: " << error.what() << '\n';
    return EXIT_FAILURE;
}
