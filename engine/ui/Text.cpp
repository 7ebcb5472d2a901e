/*
 * Registers the Text component and describes its own fields after the DescribeGraphic ones.
 */
#include "engine/ui/Text.h"

namespace engine {

KESTRO_REGISTER(Text)

void Text::Describe(Fields<Text>& f) {
    DescribeGraphic(f);
    f(KESTRO_FIELD(Text, text))(KESTRO_FIELD(Text, font))(KESTRO_FIELD(Text, fontSize))(
        KESTRO_FIELD(Text, alignment));
}

}  // namespace engine
