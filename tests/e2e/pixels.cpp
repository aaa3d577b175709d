// Prints "r g b" for each point of the screen given as "x y" pairs, one line each, all read
// through one GetImage of the root window: a few milliseconds where a screenshot tool takes
// seconds on a loaded machine.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace {

// Signed, so that a negative coordinate survives parsing and can be refused before the narrowing
// casts.
struct Point {
    int x, y;
};

// The message goes to stderr, leaving stdout to the colours alone; the returned 2 serves main as
// exit status.
int fail(const char* why)
{
    std::fprintf(stderr, "e2e-pixels: %s\n", why);
    return 2;
}

// Visuals are listed under their depths, so every depth is searched for the id. The visual found
// holds the three channel masks; the result is null if the id is not listed.
const xcb_visualtype_t* visualOf(const xcb_screen_t* screen, xcb_visualid_t id)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths))
        for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == id)
                return v.data;
    return nullptr;
}

// Depth counts the meaningful bits of a pixel, not its storage: depth 24 is commonly kept in 32
// bits. The format for the depth gives the storage size and the line padding.
const xcb_format_t* formatOf(const xcb_setup_t* setup, uint8_t depth)
{
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i)
        if (formats[i].depth == depth)
            return &formats[i];
    return nullptr;
}

// One colour channel scaled to 0..255 from its mask.
int channel(uint32_t pixel, uint32_t mask)
{
    // A mask without a set bit would keep the loop below from finding its end.
    if (!mask)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    // The largest value the channel can hold. For mask 0xf800 the shift is 11 and the maximum 31,
    // so 31 becomes 255 and 16 becomes 16 * 255 / 31 = 131; an eight-bit channel comes out
    // unchanged.
    const uint32_t max = mask >> shift;
    return int(((pixel & mask) >> shift) * 255 / max);
}

} // namespace

int main(int argc, char** argv)
{
    // The program's own name counts too, so whole pairs make argc odd.
    if (argc < 3 || argc % 2 == 0)
        return fail("usage: e2e-pixels x y [x y ...]");
    std::vector<Point> points;
    for (int i = 1; i + 1 < argc; i += 2)
        points.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1])});
    // The corners of the smallest rectangle around all the points, both inclusive.
    Point low = points.front(), high = points.front();
    for (const Point& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }

    int screenNumber = 0;
    // xcb_connect returns an object even when it fails, so the error is asked for separately and
    // the object is released on every return.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, &screenNumber),
                                                                          xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return fail("cannot connect to the X server");
    const xcb_setup_t* setup = xcb_get_setup(c.get());
    auto screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    // The server refuses a rectangle that reaches outside the root window, and the coordinates
    // must fit 16 bits below.
    if (low.x < 0 || low.y < 0 || high.x >= screen->width_in_pixels || high.y >= screen->height_in_pixels)
        return fail("a point lies off the screen");

    // Both ends count: x from 10 to 14 is 5 pixels wide, and a single point gives 1 by 1.
    const uint16_t width = uint16_t(high.x - low.x + 1), height = uint16_t(high.y - low.y + 1);
    const auto cookie = xcb_get_image(c.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(low.x),
                                      int16_t(low.y), width, height, ~0u);
    // The reply is allocated with malloc, hence std::free. With no place given for an error, a
    // failed request shows as null.
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(c.get(), cookie, nullptr), std::free);
    if (!image)
        return fail("GetImage of the root window failed");
    const xcb_visualtype_t* visual = visualOf(screen, image->visual);
    const xcb_format_t* format = formatOf(setup, image->depth);
    if (!visual || !format || format->bits_per_pixel % 8 != 0)
        return fail("the screen's pixel format is not one of whole bytes");

    const int bytesPerPixel = format->bits_per_pixel / 8;
    const int pad = format->scanline_pad;
    // Lines are padded to a multiple of scanline_pad bits: three 24-bit pixels take 72 bits, which
    // a pad of 32 rounds up to 96, or 12 bytes.
    const int bytesPerLine = (width * format->bits_per_pixel + pad - 1) / pad * pad / 8;
    const uint8_t* data = xcb_get_image_data(image.get());
    for (const Point& p : points) {
        const uint8_t* at = data + (p.y - low.y) * bytesPerLine + (p.x - low.x) * bytesPerPixel;
        uint32_t pixel = 0;
        for (int b = 0; b < bytesPerPixel; ++b) {
            // Picks the byte for bits 8 * b and up: the first byte is the lowest in LSB-first
            // order, the last one otherwise.
            const int byte = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST ? b : bytesPerPixel - 1 - b;
            pixel |= uint32_t(at[byte]) << (8 * b);
        }
        std::printf("%d %d %d\n", channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                    channel(pixel, visual->blue_mask));
    }
    return 0;
}
