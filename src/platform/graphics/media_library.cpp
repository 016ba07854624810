#include "platform/graphics/media_library.hpp"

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
constexpr float kMaxPhotoSide = 4096;
/// Photos are only ever shown as portraits.
constexpr int kKeptPhotoSide = 320;

std::string firstBytes(const fs::path& file, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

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
    source->size = *size;
    source->normal = {key, bitmap.size()};
    source->photo = std::move(bitmap);
    return source;
}

}  // namespace

MediaLibrary::MediaLibrary(const fs::path& assets, std::string densitySuffix)
    : densitySuffix_(std::move(densitySuffix)),
      fonts_(std::make_unique<Fonts>(assets / "fonts", missing_)) {
    std::error_code noPictures;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "pictures", noPictures)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".png") && name.find('@') == std::string::npos) {
            folders_[entry.path().stem().string()] = entry.path().parent_path().string();
        }
    }
}

MediaLibrary::~MediaLibrary() = default;

std::shared_ptr<const engine::Picture> MediaLibrary::picture(std::string_view file) {
    auto known = pictures_.find(file);
    if (known == pictures_.end()) known = pictures_.emplace(file, open(file)).first;
    if (!known->second) missing_.report(file);
    return known->second;
}

std::shared_ptr<const engine::Picture> MediaLibrary::open(std::string_view file) const {
    // A name may carry a density suffix of its own, as the tall phones' launch picture does.
    const auto folder = folders_.find(file.substr(0, std::min(file.find('@'), file.rfind('.'))));
    if (folder == folders_.end()) return nullptr;
    const std::string stem = folder->second + '/' + folder->first;
    const auto plain = findRendition(stem + ".png");
    if (!plain) return nullptr;

    auto source = std::make_shared<PictureSource>();
    source->file = file;
    source->size = plain->pixels;
    source->normal = findRendition(stem + densitySuffix_ + ".png").value_or(*plain);
    source->zoom = findRendition(stem + "@zoom.png");
    return source;
}

std::shared_ptr<const engine::Picture> MediaLibrary::photo(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t length = fs::file_size(file, absent);
    if (absent || length > kMaxPhotoBytes) return nullptr;
    const std::string bytes = firstBytes(file, length);
    const std::string key = fmt::format("{}#{}", file.string(), std::hash<std::string>{}(bytes));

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
