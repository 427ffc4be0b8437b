// What every row and card that presents a good has in common.
#pragma once

#include <string>
#include <string_view>

namespace market {

class Node;
struct Good;
struct GoodsShelfCellData;

namespace GoodLook {

// Fills "Image_GoodIcon" and "Text_GoodName", and colours "Image_Slot", if there is one, by the good's category.
void ShowIconAndName(Node& view, const Good& good);
// Shows one of "Image_ProfitLv1" to "Image_ProfitLv3".
void ShowProfitGrade(Node& view, const Good& good);
// Both of the above, for a row whose arrows follow the name.
void ShowInRow(Node& row, const Good& good);
// Cost, price and profit of one piece. The profit's text lies at `profitPath`.
void ShowPrices(Node& view, const GoodsShelfCellData& cell, std::string_view profitPath);

// Where the good is shelved, as rich text.
std::string_view ZoneName(const Good& good);
// The fill of a bar: nothing of nothing is empty.
float Share(int part, int whole);

}  // namespace GoodLook

}  // namespace market
