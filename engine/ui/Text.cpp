#include "engine/ui/Text.h"

namespace engine {

KESTRO_REGISTER(Text)

void Text::Describe(Fields<Text>& f) {
    DescribeGraphic(f);
    f("text", &Text::text)("font", &Text::font)("fontSize", &Text::fontSize)("alignment", &Text::alignment);
}

}  // namespace engine
