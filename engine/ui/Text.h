#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// A line or block of text drawn in the element's rectangle.
class Text : public Graphic {
    KESTRO_COMPONENT(Text)
  public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }
    std::string text;
    std::string font;  ///< font name; empty uses the default font
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    static void Describe(Fields<Text>& f);
};

}  // namespace engine
