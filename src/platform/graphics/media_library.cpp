/*
 * Finds pictures by name among the assets and photos by path, and hands both out as PictureSource
 * objects. The constructor indexes the common folders by file stem; family folders are indexed
 * when first needed. Asset pictures only have their headers read here and stay known by name,
 * while photos are decoded at once and shared only as long as someone holds them.
 */
#include "platform/graphics/media_library.hpp"

#include <algorithm>
#include <array>
#include <fstream>

#include <fmt/core.h>

#include "platform/graphics/fonts.hpp"
#include "platform/graphics/image_header.hpp"
#include "platform/graphics/picture_source.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Photos come from the network, and a small file can unpack to gigabytes.
constexpr std::uintmax_t kMaxPhotoBytes = 8U << 20U;
// Checked against the size that the file claims, before decoding. At 4 bytes a pixel this limits a
// photo to 64 MiB unpacked.
constexpr float kMaxPhotoSide = 4096;
/// Photos are only ever shown as portraits.
constexpr int kKeptPhotoSide = 320;

// Gives fewer bytes when the file is shorter, and none when it cannot be opened, so callers need
// no check of their own for a missing file.
std::string firstBytes(const fs::path& file, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

/// Folders whose pictures may share the names of others, and are found first when a name asks
/// for the family, as "ambience/campo_3.png" does: the ambience scenes' full-screen pitch rather
/// than the live game's strip.
constexpr std::array<std::string_view, 1> kFamilies{"ambience"};

bool isFamily(std::string_view folder) {
    return std::ranges::find(kFamilies, folder) != kFamilies.end();
}

// Names with an '@' are renditions, which are looked for later beside the plain file. Of two files
// with the same stem the one visited last wins, and the order of visits is not fixed, so stems
// must be unique within one index.
void addPlain(std::map<std::string, std::string, std::less<>>& folders, const fs::path& file) {
    const std::string name = file.filename().string();
    if (name.ends_with(".png") && name.find('@') == std::string::npos) {
        folders[file.stem().string()] = file.parent_path().string();
    }
}

// Empty when the file is missing or its first bytes declare no size, which is how callers learn
// that a rendition does not exist.
std::optional<PictureSource::Rendition> findRendition(const std::string& file) {
    const std::string header = firstBytes(file, kPngHeaderLength);
    const auto size = declaredSize(header);
    if (!size) return {};
    return {{file, *size, file, isPlainRgb(header)}};
}

std::shared_ptr<PictureSource> decodePhoto(std::string_view bytes, const std::string& key) {
    const auto size = declaredSize(bytes);
    if (!size || std::max(size->width, size->height) > kMaxPhotoSide) return nullptr;
    Bitmap bitmap = Bitmap::decode(bytes);
    if (bitmap.empty()) return nullptr;
    while (std::max(bitmap.width(), bitmap.height()) > kKeptPhotoSide) bitmap = bitmap.halved();

    auto source = std::make_shared<PictureSource>();
    // The size stays the one declared by the file, while `normal` has that of the shrunken bitmap:
    // 1000 by 600 is halved to 500 by 300 and then to 250 by 150. The bitmap is moved last because
    // its size is read first.
    source->size = *size;
    source->normal = {key, bitmap.size()};
    source->photo = std::move(bitmap);
    return source;
}

}  // namespace

MediaLibrary::MediaLibrary(const fs::path& assets, std::string densitySuffix)
    : folder_(assets / "pictures"),
      densitySuffix_(std::move(densitySuffix)),
      fonts_(std::make_unique<Fonts>(assets / "fonts", missing_)) {
    std::error_code noPictures;
    // With the error code, a missing folder gives an iterator already at its end, and so an empty
    // index rather than an exception.
    fs::recursive_directory_iterator entry(folder_, noPictures);
    for (; entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry.depth() == 0 && isFamily(entry->path().filename().string())) {
            // Keeps a family's files out of the common index, where they could replace pictures of
            // the same name.
            entry.disable_recursion_pending();
        } else {
            addPlain(folders_, entry->path());
        }
    }
}

// Defined here because deleting the Fonts object needs its full type, which fonts.hpp gives.
MediaLibrary::~MediaLibrary() = default;

// A failed search is remembered as null, so the disk is searched once for each name, but the miss
// is reported at every request.
std::shared_ptr<const engine::Picture> MediaLibrary::picture(std::string_view file) {
    auto known = pictures_.find(file);
    if (known == pictures_.end()) known = pictures_.emplace(file, open(file)).first;
    if (!known->second) missing_.report(file);
    return known->second;
}

// Looks in the family that the name asks for, then in the common folders, then in the families,
// and takes the first find. A prefix that is no family ends the search at once.
std::shared_ptr<const engine::Picture> MediaLibrary::open(std::string_view file) {
    const std::size_t slash = file.find('/');
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    // A name may carry a density suffix of its own, as the tall phones' launch picture does.
    const std::string_view stem = name.substr(0, std::min(name.find('@'), name.rfind('.')));
    // npos is the largest value, so the smaller position is whichever of '@' and the last '.'
    // comes first, and a name with neither is kept whole.
    if (slash != std::string_view::npos) {
        if (!isFamily(file.substr(0, slash))) return nullptr;
        if (auto found = open(family(file.substr(0, slash)), file, stem)) return found;
    }
    if (auto found = open(folders_, file, stem)) return found;
    for (const std::string_view other : kFamilies) {
        if (auto found = open(family(other), file, stem)) return found;
    }
    return nullptr;
}

// The plain file must exist, as it sets the picture's size whatever rendition is shown. Without
// one for this density, the plain one serves as normal; the zoom rendition may be absent. A suffix
// in the requested name has no say in the choice.
std::shared_ptr<const engine::Picture> MediaLibrary::open(const Folders& folders,
                                                          std::string_view file,
                                                          std::string_view stem) const {
    const auto folder = folders.find(stem);
    if (folder == folders.end()) return nullptr;
    const std::string path = folder->second + '/' + folder->first;
    const auto plain = findRendition(path + ".png");
    if (!plain) return nullptr;

    auto source = std::make_shared<PictureSource>();
    source->file = file;
    source->size = plain->pixels;
    source->normal = findRendition(path + densitySuffix_ + ".png").value_or(*plain);
    source->zoom = findRendition(path + "@zoom.png");
    return source;
}

const MediaLibrary::Folders& MediaLibrary::family(std::string_view name) {
    auto known = families_.find(name);
    if (known != families_.end()) return known->second;
    // The entry is made before the folder is read, so an absent folder is remembered as an empty
    // family.
    Folders& folders = families_[std::string(name)];
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / name, absent)) {
        addPlain(folders, entry.path());
    }
    return folders;
}

// The file is read on every call, since its contents are part of the key: a photo replaced under
// the same path gets a new key and is decoded afresh.
std::shared_ptr<const engine::Picture> MediaLibrary::photo(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t length = fs::file_size(file, absent);
    if (absent || length > kMaxPhotoBytes) return nullptr;
    const std::string bytes = firstBytes(file, length);
    const std::string key = fmt::format("{}#{}", file.string(), std::hash<std::string>{}(bytes));

    // Entries hold no photo alive. Clearing the expired ones first means that a key still present
    // gives a real photo. A failed decoding leaves an entry that counts as expired, so the next
    // call tries again.
    std::erase_if(photosInUse_, [](const auto& photo) { return photo.second.expired(); });
    if (photosInUse_.contains(key)) return photosInUse_[key].lock();
    auto source = decodePhoto(bytes, key);
    if (source) source->file = file.filename().string();
    photosInUse_[key] = source;
    return source;
}

float MediaLibrary::textWidth(const engine::Font& font, std::string_view line) {
    return fonts_->width(font, line);
}

}  // namespace platform
