/*
 * Holds an image in a Cairo context, fills it from a picture's SVG through librsvg, and writes it
 * as a PNG assembled by hand with zlib. Cairo keeps colours multiplied by alpha in memory, and
 * save() undoes this because PNG stores them plain.
 */
#include "bake/sheet/raster.h"

#include <librsvg/rsvg.h>
#include <zlib.h>

#include <cmath>

namespace bake {

namespace {

cairo_t* newContext(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  // The context holds its own reference, so after this it alone keeps the surface alive, and
  // destroying it frees both.
  cairo_surface_destroy(surface);
  return context;
}

std::string bigEndian(std::uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const char* type, const std::string& data) {
  // The checksum covers type and data, but not the length in front.
  const std::string body = type + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string deflated(const std::vector<std::uint8_t>& bytes) {
  constexpr int kLevel = 4;
  // This is the worst case; compress2 replaces it by the true size, to which the string is then
  // cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(), kLevel) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(size);
  return packed;
}

}  // namespace

Raster::Raster(int width, int height) : context_(newContext(width, height), cairo_destroy) {
  // Cairo reports a failed surface through the context's status, not by a null pointer.
  if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("the picture is too large");
}

Raster::Raster(const Picture& picture, const Box& view, double scale)
    : Raster(std::lround(view.width * scale), std::lround(view.height * scale)) {
  const std::string svg = picture.svg(view);
  const RsvgRectangle viewport{0, 0, double(width()), double(height())};
  GError* error = nullptr;
  if (RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    rsvg_handle_render_document(handle, context(), &viewport, &error);
    g_object_unref(handle);
  }
  if (error) {
    // Built before g_error_free releases the message.
    const Error fault(picture.where, error->message);
    g_error_free(error);
    throw fault;
  }
  cairo_surface_flush(surface());
}

const std::uint32_t* Raster::row(int y) const {
  // The stride is in bytes and may exceed four per pixel, so the offset is added before the cast.
  const std::ptrdiff_t offset = std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface());
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()) + offset);
}

// The rows are left unfiltered: flat colours pack well as they are, and nothing decodes faster.
void Raster::save(const std::filesystem::path& file) const {
  cairo_surface_flush(surface());
  const int columns = width(), rows = height();
  // Each row is one filter byte and four bytes per pixel. The zeros set here already mean "no
  // filter", so save() merely steps over that byte.
  std::vector<std::uint8_t> bytes(std::size_t(rows) * (1 + 4 * columns));
  std::uint8_t* out = bytes.data();
  for (int y = 0; y < rows; ++y) {
    ++out;  // The row's filter.
    for (const std::uint32_t *pixel = row(y), *end = pixel + columns; pixel != end; ++pixel) {
      const unsigned alpha = *pixel >> 24;
      for (const int shift : {16, 8, 0}) {
        // Dividing by alpha rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. Alpha 0 is left out, as it would divide by zero.
        const unsigned channel = *pixel >> shift & 0xff;
        *out++ = alpha == 0 || alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
      }
      *out++ = alpha;
    }
  }
  // The list of characters keeps the zero bytes, at which a string literal would end.
  const std::string eightBitRgba{8, 6, 0, 0, 0};
  writeFile(file, "\x89PNG\r\n\x1a\n" +
                      pngChunk("IHDR", bigEndian(columns) + bigEndian(rows) + eightBitRgba) +
                      pngChunk("IDAT", deflated(bytes)) + pngChunk("IEND", ""));
}

}  // namespace bake
