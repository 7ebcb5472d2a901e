// The order table names component types by text: a misspelt name would order nothing.
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

// Asks the shared registry, and compares with an empty list rather than testing for emptiness, so
// a failure prints the offending names.
TEST(ExecutionOrderTest, EveryNameInTheOrderTableIsARegisteredComponentType) {
    EXPECT_EQ(engine::ComponentRegistry::Get().UnknownOrderedNames(), std::vector<std::string>{});
}

TEST(ExecutionOrderTest, AnUnknownNameIsAnErrorWhenTheEngineStarts) {
    // A registry of its own keeps the misspelt name out of the shared one. Reporting twice must
    // still log a single error.
    engine::ComponentRegistry registry;
    registry.SetOrder("PlayerLifeManger", 5);
    EXPECT_EQ(registry.UnknownOrderedNames(), std::vector<std::string>{"PlayerLifeManger"});
    engine::LogCapture log;
    registry.ReportUnknownOrderedNames();
    registry.ReportUnknownOrderedNames();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "execution order: \"PlayerLifeManger\" is not a component type"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
