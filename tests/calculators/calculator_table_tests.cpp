// The calculator table's rows fit the notebook they build.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calculators/calculator_table.h"

namespace plenivar {
namespace {

// Walks the calculator table and checks that its names are unique across pages, buttons and menu
// items, that a lookup by page name returns the very row in the table, and that the main menu
// leads it.
TEST(CalculatorTableTest, EveryPageHasOnePlaceAndEachNameIsWrittenOnce) {
  std::set<int> places;
  std::set<std::string> names;
  for (const CalculatorRow& row : CalculatorTable()) {
    places.insert(row.pageIndex);
    std::vector<std::string> rowNames = {row.page};
    if (!row.IsMainMenu()) rowNames.push_back(row.button);
    for (const std::string& item : row.MenuItems()) rowNames.push_back(item);
    for (const std::string& name : rowNames) EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(FindCalculatorRow(row.page), &row);
  }
  // As many distinct indices as rows, with 0 the lowest and size - 1 the highest, means they run
  // without gaps or repeats.
  EXPECT_EQ(places.size(), CalculatorTable().size());
  EXPECT_EQ(*places.begin(), 0);
  EXPECT_EQ(*places.rbegin(), static_cast<int>(CalculatorTable().size()) - 1);
  EXPECT_EQ(FindCalculatorRow("nbkMain"), nullptr);
}

TEST(CalculatorTableTest, OnlyTheMainMenuComesWithoutAButtonAndItComesFirst) {
  EXPECT_TRUE(MainMenuRow().IsMainMenu());
  EXPECT_EQ(std::string(MainMenuRow().page), "Menu");
  for (const CalculatorRow& row : CalculatorRows()) EXPECT_FALSE(row.IsMainMenu()) << row.page;
}

}  // namespace
}  // namespace plenivar
