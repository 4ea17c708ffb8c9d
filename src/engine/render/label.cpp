/*
 * Turns a string into a texture with SDL_ttf: the glyphs are rendered white, an outline is spread
 * from their alpha, and the text colour is laid on top. The whole chain runs again in typeset,
 * called from onRender and after each change of text. The outline step leaves a margin of one
 * radius on every side, and inked must shift the glyphs by that same radius to sit centred on it.
 */
#include "engine/render/label.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The texts come in twenty languages, Chinese among them, which one family covers. Where it is missing,
/// fontconfig offers the font that covers Chinese best.
constexpr const char* kFont = "WenQuanYi Micro Hei:lang=zh-cn";

// Looked up once and kept for the run, so a failed search is not repeated.
const std::string& fontFile() {
  static const std::string file = [] {
    std::string found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFont));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      // The path belongs to the match, so it is copied before the pattern is destroyed.
      if (FcChar8* path = nullptr; FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        found = reinterpret_cast<const char*>(path);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (found.empty()) log::warning("there is no font for the texts");
    return found;
  }();
  return file;
}

int toPixels(double length) { return static_cast<int>(std::lround(length * kPictureDensity)); }

int sdlAlignment(TextStyle::Align align) {
  switch (align) {
    case TextStyle::Align::left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextStyle::Align::right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

/// The text in white; only its alpha matters.
std::optional<Image> glyphsOf(const std::string& text, const TextStyle& style) {
  if (TTF_Init() != 0) return std::nullopt;
  std::optional<Image> glyphs;
  if (TTF_Font* font = TTF_OpenFont(fontFile().c_str(), toPixels(style.fontSize))) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontWrappedAlign(font, sdlAlignment(style.align));
    glyphs = Image::adopt(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                         static_cast<Uint32>(toPixels(style.wrapWidth))));
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return glyphs;
}

/// The glyphs grown by `radius` all round, which gives an outline with round joints.
Image spread(const Image& glyphs, int radius, Color color) {
  Image pen({2 * radius + 1, 2 * radius + 1});
  for (int y = 0; y < pen.height(); ++y) {
    for (int x = 0; x < pen.width(); ++x) {
      // Full strength up to the radius, then a soft rim: at radius 2 the pen is 5 by 5, the
      // middles of its sides lie at distance 2 and give 1, its corners at 2.83 and give 0.17.
      const double inside = std::clamp(radius + 1 - std::hypot(x - radius, y - radius), 0.0, 1.0);
      pen.at(x, y).a = static_cast<uint8_t>(inside * color.a);
    }
  }
  Image grown({glyphs.width() + 2 * radius, glyphs.height() + 2 * radius}, color.withAlpha(0));
  const auto dab = [&](int left, int top, uint8_t strength) {
    for (int y = 0; y < pen.height(); ++y) {
      for (int x = 0; x < pen.width(); ++x) {
        uint8_t& alpha = grown.at(left + x, top + y).a;
        // The strongest dab wins; adding them up would harden the soft rim where pens overlap.
        alpha = std::max(alpha, modulate(pen.at(x, y).a, strength));
      }
    }
  };
  // At radius 0 nothing is dabbed, and the image stays clear at the glyphs' own size.
  for (int y = 0; radius > 0 && y < glyphs.height(); ++y) {
    for (int x = 0; x < glyphs.width(); ++x) {
      if (glyphs.at(x, y).a != 0) dab(x, y, glyphs.at(x, y).a);
    }
  }
  return grown;
}

Image inked(const Image& glyphs, const TextStyle& style) {
  const int radius = toPixels(style.outlineWidth);
  Image image = spread(glyphs, radius, style.outlineColor);
  for (int y = 0; y < glyphs.height(); ++y) {
    for (int x = 0; x < glyphs.width(); ++x) {
      const uint8_t ink = modulate(glyphs.at(x, y).a, style.color.a);
      // Past here ink is at least 1, so the division below never has a zero alpha.
      if (ink == 0) continue;
      Color& pixel = image.at(x + radius, y + radius);
      const auto alpha = static_cast<uint8_t>(ink + modulate(pixel.a, 255 - ink));
      // Weighted by the ink's share of the joint alpha: 128 over an opaque outline gives 128 /
      // 255, about half, while over a clear pixel it is 1, the text colour alone.
      pixel = lerp(pixel, style.color, double(ink) / alpha).withAlpha(alpha);
    }
  }
  return image;
}

}  // namespace

void Label::onRender() {
  Sprite::onRender();
  typeset();
}

Label& Label::setText(std::string text) {
  if (text == text_) return *this;
  text_ = std::move(text);
  typeset();
  return *this;
}

void Label::typeset() {
  // Dropped first, so blank text or a failure does not leave the former text showing.
  setTexture(nullptr);
  if (text_.find_first_not_of(" \t\r\n") == std::string::npos) return;
  if (const auto glyphs = glyphsOf(text_, style_)) {
    setTexture(std::make_shared<Texture>(inked(*glyphs, style_)));
  } else {
    engine().journal().error("cannot typeset \"" + text_ + "\": " + TTF_GetError());
  }
}

}  // namespace engine
