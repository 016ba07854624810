/*
 * Loads, shrinks, inspects and saves pictures whose colours are held premultiplied by alpha.
 * `Bitmap::load` prefers to read a PNG row by row, premultiplying each row and passing it through
 * `RowHalver`, so that the full-size picture is never in memory. What `PngRows` turns down goes
 * through libpng's simplified reader or else SDL_image, and is halved afterwards. Decoders deliver
 * straight alpha, so each path premultiplies before it averages, and `savePng` undoes it on a
 * copy. A picture that cannot be decoded comes back empty.
 */
#include "platform/graphics/bitmap.hpp"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include "platform/graphics/sdl_handle.hpp"

namespace platform {
namespace {

// Cuts off higher bits without a check; callers keep their values within 0 to 255.
std::uint8_t byte(int value) {
    return static_cast<std::uint8_t>(value);
}

// The surface borrows the bitmap's pixels and does not free them, so the bitmap has to outlive it
// and keep its size.
SdlHandle<SDL_Surface> surfaceOver(Bitmap& bitmap) {
    return SdlHandle<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(),
                                           32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

// Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
// division gives 100. At alpha 0 the colour becomes 0.
void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int colour) { return byte((colour * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

// Adding 2 rounds to the nearest. This needs premultiplied pixels: one opaque white and three
// clear ones give 64 in all four channels, which is still white, at a quarter of the alpha.
Pixel average(Pixel p, Pixel q, Pixel r, Pixel s) {
    return {byte((p.r + q.r + r.r + s.r + 2) / 4), byte((p.g + q.g + r.g + s.g + 2) / 4),
            byte((p.b + q.b + r.b + s.b + 2) / 4), byte((p.a + q.a + r.a + s.a + 2) / 4)};
}

// Rounds up each time, as `Bitmap::halved` does: 5 becomes 3, 2, 1 and then stays 1.
int halvedSide(int side, int halvings) {
    for (int i = 0; i < halvings; ++i) side = (side + 1) / 2;
    return side;
}

/// Takes rows from top to bottom and halves them in pairs as often as asked, into a bitmap.
class RowHalver {
public:
    // One waiting slot for each halving; with none, rows go straight into the bitmap.
    RowHalver(int width, int height, int halvings)
        : halved_(halvedSide(width, halvings), halvedSide(height, halvings)),
          pending_(static_cast<std::size_t>(halvings)) {}

    // May swap the row's contents away to keep them, so the caller has to size the row again
    // before refilling it.
    void add(std::vector<Pixel>& row) { add(row, 0); }

    Bitmap finish() {
        // An odd row at the bottom is paired with itself, as by `Bitmap::halved`.
        for (std::size_t stage = 0; stage < pending_.size(); ++stage) {
            // Stages go upwards because a flushed row can land in the next one. Of 5 rows halved
            // twice, the fifth waits at stage 0, is paired with itself, waits at stage 1 and is
            // paired there again, which makes the second and last row.
            if (!pending_[stage].empty()) add(pending_[stage], stage);
        }
        return std::move(halved_);
    }

private:
    // Each stage holds back the upper row of a pair; when the lower one arrives, their average
    // moves on to the next stage. The stage past the last is the bitmap itself.
    void add(std::vector<Pixel>& row, std::size_t stage) {
        if (stage == pending_.size()) {
            std::ranges::copy(row, &halved_.at(0, rowsDone_++));
            return;
        }
        std::vector<Pixel>& above = pending_[stage];
        if (above.empty()) {
            above.swap(row);
            return;
        }
        const int width = static_cast<int>(above.size());
        std::vector<Pixel> half((above.size() + 1) / 2);
        for (int x = 0; x < std::ssize(half); ++x) {
            // In an odd width the last column is paired with itself: of 5 pixels, x = 2 averages
            // column 4 with column 4.
            const int beside = std::min(2 * x + 1, width - 1);
            half[x] = average(above[2 * x], above[beside], row[2 * x], row[beside]);
        }
        // Cleared only once both rows have been read, since from `finish` `row` is this very
        // vector. It has to be empty before the next pair begins.
        above.clear();
        add(half, stage + 1);
    }

    Bitmap halved_;
    int rowsDone_ = 0;
    /// The upper row of a pair, at each halving; empty when there is none.
    std::vector<std::vector<Pixel>> pending_;
};

/// Reads a plain PNG file row by row. Libpng leaves by a long jump on an error, so the steps that
/// call it keep nothing that would need destroying.
class PngRows {
public:
    // Anything that goes wrong leaves `ready_` false, and the destructor frees whatever was made
    // up to then.
    explicit PngRows(const std::filesystem::path& path) : file_(std::fopen(path.c_str(), "rb")) {
        std::array<png_byte, 8> signature{};
        if (!file_ ||
            std::fread(signature.data(), 1, signature.size(), file_) != signature.size() ||
            png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
            return;
        }
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
        if (png_) info_ = png_create_info_struct(png_);
        ready_ = info_ && start(signature.size());
    }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows() {
        if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
        if (file_) std::fclose(file_);
    }

    /// False for what is not a plain PNG file, such as an interlaced one.
    bool ready() const { return ready_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Call only when `ready`, once for each row from the top, with room for `width` pixels. The
    // jump target is set anew here because the one from `start` belongs to a call that has
    // returned.
    bool read(std::span<Pixel> row) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_row(png_, reinterpret_cast<png_bytep>(row.data()), nullptr);
        return true;
    }

private:
    /// Quietly: a broken file is no more than a missing one.
    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    // Replaces libpng's own handler, which prints warnings; reading goes on after one.
    static void ignore(png_structp, png_const_charp) {}

    bool start(std::size_t signatureBytes) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_);
        // The constructor has already read the signature, so libpng must not look for it in the
        // file again.
        png_set_sig_bytes(png_, static_cast<int>(signatureBytes));
        png_read_info(png_, info_);
        // Interlaced rows come in several passes over the whole picture, so none is complete until
        // the last pass.
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return false;
        // These bring every kind of PNG to 8-bit RGBA: palettes, low-depth greys and transparency
        // entries are expanded, 16 bits cut to 8, grey spread to three colours and an opaque alpha
        // added where there is none. The update has to follow them, or the row size below would be
        // that of the file's own format.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        width_ = static_cast<int>(png_get_image_width(png_, info_));
        height_ = static_cast<int>(png_get_image_height(png_, info_));
        // `read` lets libpng write a whole row into a span of pixels, so a row of any other size
        // would not fit it.
        return png_get_rowbytes(png_, info_) == static_cast<std::size_t>(width_) * sizeof(Pixel);
    }

    std::FILE* file_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    bool ready_ = false;
    int width_ = 0;
    int height_ = 0;
};

/// Decodes straight into the bitmap, so that a large picture is never held twice.
Bitmap fromPng(png_image& png) {
    // Has to be set before the read is finished, as it decides the layout that libpng writes.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    const bool read = png_image_finish_read(&png, nullptr, bitmap.pixels().data(), 0, nullptr) != 0;
    png_image_free(&png);
    if (!read) return {};
    premultiply(bitmap.pixels());
    return bitmap;
}

}  // namespace

// Reverses `premultiply` up to rounding: 101 at alpha 128 becomes 201 again. A colour above its
// alpha would pass 255 and wrap round, hence the limit.
void Pixel::straighten() {
    if (a == 0 || a == 255) return;
    const auto scaled = [this](int colour) { return byte(std::min(colour * 255 / a, 255)); };
    *this = {scaled(r), scaled(g), scaled(b), a};
}

// The index just past the last row is the number of pixels.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(index(0, height)) {}

// The result is the same size on either path, each halving rounding odd sides up.
Bitmap Bitmap::load(const std::filesystem::path& file, int halvings) {
    PngRows rows(file);
    if (!rows.ready()) {
        png_image png{.version = PNG_IMAGE_VERSION};
        Bitmap bitmap = png_image_begin_read_from_file(&png, file.c_str()) != 0
                            ? fromPng(png)
                            : from(IMG_Load(file.c_str()));
        for (int i = 0; i < halvings && !bitmap.empty(); ++i) bitmap = bitmap.halved();
        return bitmap;
    }
    RowHalver halver(rows.width(), rows.height(), halvings);
    std::vector<Pixel> row;
    for (int y = 0; y < rows.height(); ++y) {
        row.resize(static_cast<std::size_t>(rows.width()));
        // A file that breaks off midway gives an empty bitmap rather than the upper part of the
        // picture.
        if (!rows.read(row)) return {};
        premultiply(row);
        halver.add(row);
    }
    return halver.finish();
}

Bitmap Bitmap::decode(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0) {
        return fromPng(png);
    }
    // The 1 has SDL_image close the stream, also when decoding fails.
    return from(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

// Takes ownership of `decoded`, which may be null when the decoder failed.
Bitmap Bitmap::from(SDL_Surface* decoded) {
    const SdlHandle<SDL_Surface> source(decoded);
    if (!source) return {};
    Bitmap bitmap(source->w, source->h);
    // Without this, a surface with alpha would be blended with the target instead of copied with
    // its alpha.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    premultiply(bitmap.pixels());
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    Bitmap straight = *this;
    std::ranges::for_each(straight.pixels_, &Pixel::straighten);
    if (IMG_SavePNG(surfaceOver(straight).get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// An empty bitmap counts as opaque.
bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == 255; });
}

// The smallest rectangle around all pixels that are not fully clear, with a margin of one pixel
// where the bitmap has room. In a width of 10, ink in columns 3 to 5 gives left 2 and width 5.
PixelRect Bitmap::ink() const {
    int left = width_;
    int top = height_;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height_; ++y) {
        int first = 0;
        int end = width_;
        while (first < end && at(first, y).a == 0) ++first;
        while (first < end && at(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // Any row with ink sets `bottom` to at least 1, so 0 means that the bitmap is entirely clear.
    if (bottom == 0) return {};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width_) - left, std::min(bottom + 1, height_) - top};
}

// `RowHalver` does the same sum row by row; a change to the rounding or the edges here has to be
// made there too.
Bitmap Bitmap::halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int below = std::min(2 * y + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int beside = std::min(2 * x + 1, width_ - 1);
            half.at(x, y) =
                average(at(2 * x, 2 * y), at(beside, 2 * y), at(2 * x, below), at(beside, below));
        }
    }
    return half;
}

// Brightness becomes the alpha of a premultiplied white: black turns clear, white stays opaque,
// and pure red becomes 85. Clear pixels hold no colour and so stay clear.
void Bitmap::turnIntoMask() {
    for (Pixel& pixel : pixels_) {
        const std::uint8_t brightness = byte((pixel.r + pixel.g + pixel.b) / 3);
        pixel = {brightness, brightness, brightness, brightness};
    }
}

}  // namespace platform
