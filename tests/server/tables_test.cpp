// What the game takes for granted about the tuning tables.

#include <set>

#include "tests/server/service_fixture.h"

namespace Server {
namespace {

class TablesTest : public testing::Test {
 protected:
  // Loaded from the source assets anew for each test, as the fixture is built once per test.
  const Json tables = GameData(SOURCE_ASSETS_DIR, "").tables;
};

// Ids count up by one from the first row, so the third row has id 3, or 10002 in "Fish". The test
// on species below relies on this when it turns an id into a row index. A new table also changes
// the count of 18.
TEST_F(TablesTest, IdsHaveNoGaps) {
  EXPECT_EQ(tables.size(), 18u);
  for (const auto& [name, rows] : tables.items()) {
    int id = name == "Fish" ? 10000 : 1;
    EXPECT_FALSE(rows.empty()) << name;
    for (const Json& row : rows) EXPECT_EQ(row.at("id"), id++) << name;
  }
}

TEST_F(TablesTest, ValuesRiseFromRowToRow) {
  const std::pair<const char*, const char*> columns[] = {{"Fish", "gold"},
                                                         {"Depth", "depth"},
                                                         {"CoinDepth", "depth"},
                                                         {"Property", "fishingLength"},
                                                         {"Property", "fishingNumber"},
                                                         {"Property", "offlineRevenue"},
                                                         {"PropertyConsume", "length"},
                                                         {"PropertyConsume", "number"},
                                                         {"PropertyConsume", "offlineRevenue"}};
  for (const auto& [table, field] : columns) {
    const Json& rows = tables.at(table);
    // Starts at the second row, as each is compared with the one before. Equal neighbours fail
    // too.
    for (std::size_t row = 1; row < rows.size(); ++row) {
      EXPECT_GT(rows[row].at(field), rows[row - 1].at(field)) << table << " " << field << " " << row;
    }
  }
  EXPECT_EQ(tables.at("Property").size(), tables.at("PropertyConsume").size());
}

TEST_F(TablesTest, PlacesFollowOneAnotherWithinReachOfTheLine) {
  // Starts at 0 and then carries each place's `depthMax` to the next, so places can neither
  // overlap nor leave a gap. After the loop it holds the deepest point, which the longest line
  // must reach and both depth tables must pass.
  Json depth = 0;
  for (const Json& place : tables.at("Mission")) {
    EXPECT_EQ(place.at("unlockDepth"), depth);
    depth = place.at("depthMax");
  }
  EXPECT_GE(tables.at("Property").front().at("fishingLength"), 20);
  EXPECT_GE(tables.at("Property").back().at("fishingLength"), depth);
  EXPECT_GT(tables.at("Depth").back().at("depth"), depth);
  EXPECT_GT(tables.at("CoinDepth").back().at("depth"), depth);
}

TEST_F(TablesTest, EverySpeciesFirstSwimsInItsOwnPlace) {
  const Json& fishes = tables.at("Fish");
  for (const char* table : {"Depth", "CoinDepth"}) {
    std::set<int> met;
    for (const Json& band : tables.at(table)) {
      EXPECT_EQ(band.at("fishGroup").size(), band.at("fishChance").size());
      for (const int id : band.at("fishGroup")) {
        // A species may return in deeper bands; only the first band that holds it is checked.
        if (!met.insert(id).second) continue;
        // `layer` counts from 1 and rows from 0. Fish 10003 is row 3, and a `layer` of 2 leads to
        // row 1 of "Mission".
        const Json& home = tables.at("Mission").at(fishes.at(id - 10000).at("layer").get<int>() - 1);
        // The upper bound belongs to the place and the lower one does not: a band exactly at
        // `unlockDepth` still lies in the place before.
        EXPECT_GT(band.at("depth"), home.at("unlockDepth")) << id;
        EXPECT_LE(band.at("depth"), home.at("depthMax")) << id;
      }
    }
    // Converted to a string because comparing two `const char*` would compare addresses.
    if (table == std::string("Depth")) {
      EXPECT_EQ(met.size(), fishes.size() - 1) << "all but the box fish";
    }
  }
}

TEST_F(TablesTest, EveryTaskHasAText) {
  // Holds the keys as JSON values, so that `taskKey` can be looked up without conversion.
  std::set<Json> keys;
  for (const Json& text : tables.at("Language")) keys.insert(text.at("key"));
  for (const Json& task : tables.at("Task")) EXPECT_TRUE(keys.contains(task.at("taskKey"))) << task;
}

}  // namespace
}  // namespace Server
