// The level read from the store when the game starts, and what a value
// the game never writes does.
#include "app_fixture.h"

namespace {

struct SavedCase {
    const char* name;
    std::optional<QString> stored;  // none: no entry at all
    int nLevel;
    int nNodes;
};

void PrintTo(const SavedCase& c, std::ostream* os) { *os << c.name; }

const SavedCase kSavedCases[] = {
    {"Missing", std::nullopt, 0, 12},
    {"Easy", QStringLiteral("0"), 0, 12},
    {"Normal", QStringLiteral("1"), 1, 42},
    {"Hard", QStringLiteral("2"), 2, 162},
    {"AboveHard", QStringLiteral("3"), 0, 12},
    {"Negative", QStringLiteral("-1"), 0, 12},
    {"NotANumber", QStringLiteral("hard"), 0, 12},
    {"WrapsToHard", QStringLiteral("4294967298"), 0, 12},
    {"Empty", QString(), 0, 12},
};

class SavedLevel : public RunningGame, public ::testing::WithParamInterface<SavedCase> {
protected:
    void SetUp() override {
        ClearStore();
        if (GetParam().stored) {
            Store()->setValue(QStringLiteral("settings/mode"), *GetParam().stored);
        }
        g_nLevel = 1;  // whatever the last game left
        StartGame();
    }
};

TEST_P(SavedLevel, DecidesTheFirstPuzzle) {
    EXPECT_EQ(g_nLevel, GetParam().nLevel);
    EXPECT_EQ(g_nNodes, GetParam().nNodes);
    // Reading never writes: a refused value stays until a level is chosen.
    EXPECT_EQ(Store()->value(QStringLiteral("settings/mode")).toString(),
              GetParam().stored.value_or(QString()));
}

INSTANTIATE_TEST_SUITE_P(Start, SavedLevel, ::testing::ValuesIn(kSavedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
