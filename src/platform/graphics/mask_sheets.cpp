/*
 * Packs masked drawing into slots on shared textures and redraws a texture only when its contents
 * would change. In each frame, begin readies the sheets, reserve hands out slots whose lists the
 * caller fills, and flush draws them. What one frame leaves behind steers the next: the depths
 * tell which sheets went unused, the wanted heights which are too short, and the drawn lists which
 * can stay.
 */
#include "platform/graphics/mask_sheets.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Heights grow in steps of the driver's tiles, from room for the markers of the map at rest.
constexpr int kHeightStep = 64;
constexpr int kLeastHeight = 256;

// 100 gives 256 and 300 gives 320. The ceiling may cut the last step short: 710 under a ceiling of
// 720 gives 720, not 768.
int roundedUp(int height, int ceiling) {
    const int steps = (std::max(height, kLeastHeight) + kHeightStep - 1) / kHeightStep;
    return std::min(steps * kHeightStep, ceiling);
}

}  // namespace

// The depths and wanted heights read here are the last frame's, so discard, which resets the
// depths, comes last.
void MaskSheets::begin(int sheetWidth, int sheetHeight) {
    const PixelRect whole{0, 0, sheetWidth, sheetHeight};
    if (whole != whole_) sheets_.clear();
    whole_ = whole;
    while (sheets_.size() > 1 && !sheets_.back().depth) sheets_.pop_back();
    for (Sheet& sheet : sheets_) {
        if (sheet.wanted > sheet.height) {
            sheet.height = roundedUp(sheet.wanted, whole_.height);
            // A height of 0 keeps slots off a sheet that has no texture; the next height noted as
            // wanted makes a later frame try again.
            if (!remake(sheet)) sheet.height = 0;
        }
        sheet.wanted = 0;
    }
    discard();
}

// Textures and their `drawn` lists stay, so that a frame with the same contents need not draw them
// again.
void MaskSheets::discard() {
    for (Sheet& sheet : sheets_) {
        sheet.list.clear();
        sheet.depth.reset();
        sheet.slots = RowPacking();
    }
}

std::optional<MaskSheets::Slot> MaskSheets::reserve(int width, int height, int depth) {
    if (width > whole_.width || height > whole_.height) return {};
    for (Sheet& sheet : sheets_) {
        // An unused sheet suits any depth. A used one keeps to its own, because flush finishes a
        // whole depth before the sheets that show it.
        if (sheet.depth.value_or(depth) != depth) continue;
        if (const auto area = sheet.place(width, height)) {
            sheet.depth = depth;
            return Slot{&sheet.list, sheet.texture.get(), sheet.whole(), *area};
        }
    }
    Sheet* const sheet = add(height);
    if (!sheet) return {};
    sheet->depth = depth;
    // This cannot come back empty: the new sheet is as wide as the screen and, after the check at
    // the top, at least `height` tall. Slots point into the sheets, which a deque leaves in place
    // as it grows.
    return Slot{&sheet->list, sheet->texture.get(), sheet->whole(), *sheet->place(width, height)};
}

MaskSheets::Sheet* MaskSheets::add(int height) {
    Sheet& sheet = sheets_.emplace_back();
    sheet.width = whole_.width;
    sheet.height = roundedUp(height, whole_.height);
    if (remake(sheet)) return &sheet;
    sheets_.pop_back();
    return nullptr;
}

bool MaskSheets::remake(Sheet& sheet) {
    sheet.texture = device_.createTarget(sheet.width, sheet.height);
    // The new texture holds nothing yet; with the old list kept, draw could take it for finished.
    sheet.drawn.reset();
    return sheet.texture != nullptr;
}

std::size_t MaskSheets::flush(std::size_t textureLoads) {
    int deepest = -1;
    for (const Sheet& sheet : sheets_) deepest = std::max(deepest, sheet.depth.value_or(-1));

    // A sheet shows the sheets of the masks within it, so it changes when they do.
    bool anew = std::exchange(drawnLoads_, textureLoads) != textureLoads;
    std::size_t calls = 0;
    for (int depth = deepest; depth >= 0; --depth) {
        bool redrawn = false;
        for (Sheet& sheet : sheets_) {
            // draw stands before the `||`, so that one redrawn sheet does not keep the others of
            // its depth from being drawn.
            if (sheet.depth == depth) redrawn = draw(sheet, anew, calls) || redrawn;
        }
        anew = anew || redrawn;
    }
    return calls;
}

bool MaskSheets::draw(Sheet& sheet, bool anew, std::size_t& calls) {
    if (!sheet.texture || (!anew && sheet.drawn == sheet.list)) {
        sheet.list.clear();
        return false;
    }
    // Copied before the flush, since the device may change vertices as it draws them.
    sheet.drawn = sheet.list;
    device_.setTarget(sheet.texture.get());
    device_.clear({});
    calls += sheet.list.flush(device_);
    // Only the rows that slots take up are read back and rewritten.
    device_.straightenTarget({0, 0, sheet.width, sheet.slots.height()});
    return true;
}

void MaskSheets::describe(std::vector<std::pair<int, DrawList>>& into) {
    constexpr float kFinestStep = 1.0F / 64;
    into.resize(sheets_.size());
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        // This changes the lists that flush compares with `drawn`, so describe has to run before
        // flush. Unused sheets are given the depth -1.
        sheets_[i].list.roundPlaces(kFinestStep);
        into[i].first = sheets_[i].depth.value_or(-1);
        into[i].second = sheets_[i].list;
    }
}

std::size_t MaskSheets::bytes() const {
    std::size_t bytes = 0;
    for (const Sheet& sheet : sheets_) {
        if (sheet.texture) bytes += std::size_t{4} * sheet.width * sheet.height;
    }
    return bytes;
}

std::optional<PixelRect> MaskSheets::Sheet::place(int width, int height) {
    const auto area = slots.place(width, height, this->width, this->height);
    if (!area) wanted = std::max(wanted, slots.heightWith(width, height, this->width));
    return area;
}

}  // namespace platform
