// The designer's reference (docs/REFERENCE.md) is generated from the field declarations; it
// must be regenerated with every change to a component or template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(ReferenceDocTest, TheDesignersReferenceMatchesTheFieldDeclarations) {
    const std::string command = std::string("python3 ") + KESTRO_SOURCE_DIR +
                                "/tools/docs/make_reference.py --sim " + KESTRO_SIM_PATH + " --check";
    EXPECT_EQ(std::system(command.c_str()), 0)
        << "run: python3 tools/docs/make_reference.py --sim build/release/kestro-sim";
}
