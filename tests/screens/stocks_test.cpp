// Clicks on the stock market screen's captions and table.
#include <gtest/gtest.h>

#include "finance/books_fixture.h"
#include "screens/stocks.h"

namespace vx {
namespace {

using books::BooksFrontend;
using books::fresh_world;

struct StockClicks : ::testing::Test {
    std::unique_ptr<World> w = fresh_world();
    BooksFrontend ui;
    void SetUp() override
    {
        w->frontend = &ui;
        w->player_type = {1, 2, 2, 2};
        w->player = 1;
    }
};

TEST_F(StockClicks, ClicksOnCaptionsAndCells)
{
    StockDialog d;
    EXPECT_TRUE(stock_dialog_click(*w, d, 20, 14));
    EXPECT_EQ(d.mode, kShareBuy);
    EXPECT_TRUE(stock_dialog_click(*w, d, 56, 10));
    EXPECT_EQ(d.mode, kShareSell);
    EXPECT_TRUE(stock_dialog_click(*w, d, 150, 14));  // between captions
    EXPECT_TRUE(stock_dialog_click(*w, d, 20, 19));   // below the title line

    // Column (182 - 49) / 66 = 2, row (159 - 144) / 14 = 1: selected and acted on.
    w->shares_owned[1][2] = 5;
    stock_dialog_click(*w, d, 182, 159);
    EXPECT_EQ(d.column, 2);
    EXPECT_EQ(d.row, 1);
    EXPECT_TRUE(ui.quantity_maxima.empty());  // not the current airline's row

    stock_dialog_click(*w, d, 50, 145);
    EXPECT_EQ(d.column, 0);
    EXPECT_EQ(d.row, 0);
    EXPECT_EQ(ui.quantity_maxima, std::vector<int32_t>{100});

    stock_dialog_click(*w, d, 313, 194);  // right of the fourth column
    EXPECT_EQ(d.column, 0);
    EXPECT_EQ(d.row, 0);
    EXPECT_EQ(ui.quantity_maxima.size(), 1u);

    w->shares_owned[0][2] = 100;  // company 3 is taken over on leaving
    EXPECT_FALSE(stock_dialog_click(*w, d, 300, 12));
    EXPECT_EQ(ui.takeovers.size(), 1u);
}

}  // namespace
}  // namespace vx
