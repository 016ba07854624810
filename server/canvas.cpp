/*
 * Builds shapes as functions that give a point's signed distance from an edge, and paints them
 * into an RGB buffer that can be written as a JPEG. Combined shapes own their parts and ask them
 * anew for each point. Canvas::fill uses the distance twice: to smooth the edge and to skip pixels
 * farther out. The skip relies on no shape giving a point outside it more than its true distance,
 * a rule that new shapes must keep too.
 */
#include "server/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace server {
namespace {

constexpr float kSheet = 100;
constexpr int kChannels = 3;
constexpr int kJpegQuality = 92;

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

Shape ellipse(float x, float y, float radiusX, float radiusY) {
    // Exact for a circle; otherwise never too large, which is all that painting needs.
    return {[=, radius = std::min(radiusX, radiusY)](float px, float py) {
        // With radii 4 and 2, a point 8 to the right of the centre gets (8 / 4 - 1) * 2 = 2,
        // though the edge is 4 away. Neither radius may be zero.
        return (length((px - x) / radiusX, (py - y) / radiusY) - 1) * radius;
    }};
}

Shape circle(float x, float y, float radius) {
    return ellipse(x, y, radius, radius);
}

Shape line(float x1, float y1, float x2, float y2, float radius) {
    return {[=, dx = x2 - x1, dy = y2 - y1](float px, float py) {
        // The nearest point's place on the stroke, 0 at the first end and 1 at the second;
        // clamping it rounds the ends. The ends must differ, since their squared distance is the
        // divisor.
        const float along = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
        const float t = std::clamp(along, 0.f, 1.f);
        return length(px - x1 - t * dx, py - y1 - t * dy) - radius;
    }};
}

Shape above(float y) {
    return {[y](float, float py) { return py - y; }};
}

Shape operator|(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](float x, float y) {
        return std::min(a.distance(x, y), b.distance(x, y));
    }};
}

Shape operator&(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a.distance(x, y), b.distance(x, y));
    }};
}

Shape operator-(Shape a, Shape b) {
    return {[a = std::move(a), b = std::move(b)](float x, float y) {
        // Negating the distance turns b inside out, so this is the part of a that lies outside b.
        return std::max(a.distance(x, y), -b.distance(x, y));
    }};
}

Shape mirrored(Shape shape) {
    return {[shape = std::move(shape)](float x, float y) {
        return std::min(shape.distance(x, y), shape.distance(kSheet - x, y));
    }};
}

Canvas::Canvas(int pixels, Colour background)
    : pixels_(pixels), rgb_(static_cast<std::size_t>(pixels) * pixels * kChannels) {
    // The edge lies a whole sheet below the picture, so every pixel is covered in full.
    fill(above(2 * kSheet), background);
}

void Canvas::fill(const Shape& shape, Colour colour, float opacity) {
    const float pixel = kSheet / pixels_;
    for (int row = 0; row < pixels_; ++row) {
        for (int column = 0; column < pixels_; ++column) {
            const float away =
                shape.distance((column + 0.5f) * pixel, (row + 0.5f) * pixel) / pixel;
            // The edge is smoothed over one pixel: a centre 0.5 inside gets the full opacity, one
            // on the edge half of it, one 0.5 outside nothing.
            if (away < 0.5f) {
                blend(column, row, colour, opacity * std::min(0.5f - away, 1.f));
            } else {
                // With 5.7 pixels to go this adds 4 and the loop 1, and the pixel reached is still
                // at least 0.7 away. Below 1 the difference would be -1 and the loop would stay on
                // the same pixel, hence the lower bound of 0.
                column += std::max(static_cast<int>(away) - 1, 0);  // Nothing lies nearer.
            }
        }
    }
}

void Canvas::blend(int column, int row, Colour colour, float opacity) {
    std::uint8_t* channel = &rgb_[(static_cast<std::size_t>(row) * pixels_ + column) * kChannels];
    // Red first, the byte order that JCS_RGB expects. An opacity from 0 to 1 keeps the result
    // between the old value and the paint, so it fits the byte.
    for (const int shift : {16, 8, 0}) {
        const auto paint = static_cast<float>(colour >> shift & 0xff);
        *channel = static_cast<std::uint8_t>(*channel + (paint - *channel) * opacity);
        ++channel;
    }
}

std::string Canvas::toJpeg() const {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);

    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one itself; the pointer and size are final only
    // after jpeg_finish_compress, and the caller has to free it.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = jpeg.image_height = pixels_;
    jpeg.input_components = kChannels;
    jpeg.in_color_space = JCS_RGB;
    // Needs the colour space set above, and would overwrite the quality and sampling if it came
    // after them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Full colour resolution keeps the edges between flat colours clean.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (std::size_t start = 0; start < rgb_.size(); start += std::size_t{kChannels} * pixels_) {
        auto* row = const_cast<JSAMPLE*>(&rgb_[start]);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    std::string file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

}  // namespace server
