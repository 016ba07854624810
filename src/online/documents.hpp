#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace online {

/// Whether a social id from outside may name a file: it is one plain name, and no other file of
/// the documents folder has it.
bool isSafeId(std::string_view id);

/// The files that online play keeps in the documents folder. Ids must be safe ones.
class Documents {
public:
    explicit Documents(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path photo(const std::string& id) const { return folder_ / (id + ".jpg"); }
    std::filesystem::path levelActions(const std::string& id) const {
        return folder_ / (id + ".json");
    }
    std::filesystem::path friends() const { return folder_ / "amici.json"; }
    std::filesystem::path matches() const { return folder_ / "partite.json"; }

private:
    std::filesystem::path folder_;
};

/// Keeps the text of a reply. A failure is only logged: the next reply brings the same again.
void keepReply(const std::filesystem::path& file, const std::string& reply);

}  // namespace online
