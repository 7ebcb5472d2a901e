/*
 * Registers the recorder component, so scene JSON can create it by type.
 */
#include "tests/player/ControlRecorder.h"

namespace playertest {
KESTRO_REGISTER(TestControlRecorder)
}
