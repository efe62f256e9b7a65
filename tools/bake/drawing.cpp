/*
 * Renders a sprite's SVG with librsvg onto a cairo surface, and turns the result into
 * straight-alpha pixels and PNG bytes. Draw works at whatever size it is asked for; Bake calls it
 * at the sprite's own size, converts the pixels and then colours the clear ones at the edges.
 * EncodePng takes such an image and is independent of the drawing.
 */
#include "tools/bake/drawing.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>

namespace bake {
namespace {

// Cairo packs a pixel into a native 32-bit word with alpha on top and colours already multiplied
// by it. Dividing undoes that, with half of alpha added to round: 64 at alpha 128 gives (16320 +
// 64) / 128 = 128.
Pixel Straighten(uint32_t premultiplied) {
  const uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(std::min(255u, ((premultiplied >> shift & 255) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

/// The most opaque pixel next to this one.
Pixel StrongestNeighbour(Image& image, int x, int y) {
  // Starts clear, so a pixel with only clear neighbours gets black with zero alpha. On equal alpha
  // the first one found wins.
  Pixel strongest;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
      if (image.At(column, row).a > strongest.a) strongest = image.At(column, row);
    }
  }
  return strongest;
}

}  // namespace

Surface NewSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Canvas NewCanvas(const Surface& surface) { return {cairo_create(surface.get()), cairo_destroy}; }

Surface Draw(const Sprite& sprite, int width, int height) {
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error),
      g_object_unref);
  Surface surface = NewSurface(width, height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const std::string id = "#" + sprite.only;
  // A null id draws the whole document; otherwise librsvg expects the id with a leading "#". The
  // viewport scales the drawing to the requested size.
  if (!handle || !rsvg_handle_render_layer(handle.get(), NewCanvas(surface).get(),
                                           sprite.only.empty() ? nullptr : id.c_str(), &viewport, &error)) {
    throw Error(sprite.where, error ? error->message : "cannot be drawn");
  }
  // Cairo requires a flush before the pixel memory is read directly, as Bake does.
  cairo_surface_flush(surface.get());
  return surface;
}

Image Bake(const Sprite& sprite) {
  const Surface surface = Draw(sprite, sprite.width, sprite.height);
  const auto* drawn = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
  Image image(sprite.width, sprite.height);
  // One run over all pixels works because an ARGB32 row is exactly four bytes per pixel, without
  // padding.
  std::transform(drawn, drawn + image.pixels.size(), image.pixels.begin(), Straighten);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y).a > 0) continue;
      const Pixel beside = StrongestNeighbour(image, x, y);
      // Alpha stays 0, so a filled pixel is never picked as a neighbour later in this loop, and
      // the colour spreads by one pixel only.
      image.At(x, y) = {beside.r, beside.g, beside.b, 0};
    }
  }
  return image;
}

std::string EncodePng(const Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA};
  // An upper bound for the buffer; the write below replaces it with the true length, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw Error("libpng", png.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace bake
