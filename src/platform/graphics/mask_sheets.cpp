#include "platform/graphics/mask_sheets.hpp"

namespace platform {

void MaskSheets::begin(int sheetWidth, int sheetHeight) {
    const PixelRect whole{0, 0, sheetWidth, sheetHeight};
    if (whole != whole_) sheets_.clear();
    whole_ = whole;
    while (sheets_.size() > 1 && !sheets_.back().depth) sheets_.pop_back();
    discard();
}

void MaskSheets::discard() {
    for (Sheet& sheet : sheets_) {
        sheet.list.clear();
        sheet.depth.reset();
        sheet.row = {};
    }
}

std::optional<MaskSheets::Slot> MaskSheets::reserve(int width, int height, int depth) {
    if (width > whole_.width || height > whole_.height) return {};
    for (std::size_t i = 0;; ++i) {
        if (i == sheets_.size()) {
            auto texture = device_.createTarget(whole_.width, whole_.height);
            if (!texture) return {};
            sheets_.push_back({std::move(texture)});
        }
        Sheet& sheet = sheets_[i];
        if (sheet.depth.value_or(depth) != depth) continue;
        if (const auto area = sheet.place(width, height, whole_)) {
            sheet.depth = depth;
            return Slot{&sheet.list, sheet.texture.get(), *area};
        }
    }
}

std::size_t MaskSheets::flush() {
    int deepest = -1;
    for (const Sheet& sheet : sheets_) deepest = std::max(deepest, sheet.depth.value_or(-1));

    std::size_t calls = 0;
    for (int depth = deepest; depth >= 0; --depth) {
        for (Sheet& sheet : sheets_) {
            if (sheet.depth != depth) continue;
            device_.setTarget(sheet.texture.get());
            device_.clear({});
            calls += sheet.list.flush(device_);
        }
    }
    return calls;
}

void MaskSheets::describe(std::vector<std::pair<int, DrawList>>& into) const {
    into.resize(sheets_.size());
    for (std::size_t i = 0; i < sheets_.size(); ++i) {
        into[i].first = sheets_[i].depth.value_or(-1);
        into[i].second = sheets_[i].list;
    }
}

std::optional<PixelRect> MaskSheets::Sheet::place(int width, int height, PixelRect whole) {
    const bool rowIsFull = row.width + width > whole.width;
    const PixelRect into = rowIsFull ? PixelRect{0, row.y + row.height, 0, 0} : row;
    if (into.y + height > whole.height) return {};
    row = {0, into.y, into.width + width, std::max(into.height, height)};
    return PixelRect{into.width, into.y, width, height};
}

}  // namespace platform
