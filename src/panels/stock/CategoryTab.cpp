/*
 * Draws a category tab and reports clicks on it with its position and type. CategoryBrowser calls
 * InitItem first and SetSelect after it, because the selection is judged by the Index that
 * InitItem stores. Clicks and type names go through virtual methods, which lets Type1Item add its
 * event and icons.
 */
#include "panels/stock/CategoryTab.h"

#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/util/EnumService.h"

namespace market {

template <class Item, class Type>
void CategoryTab<Item, Type>::InitUI() {
  this->Bind("", &CategoryTab::OnClickItemButton);
}

template <class Item, class Type>
void CategoryTab<Item, Type>::InitItem(int index, int type, int count) {
  this->Index = index;
  _type = type;
  ShowType(type);
  this->SetShown("Image_SelectCount", count != 0);
  this->SetText("Image_SelectCount/Text_SelectCount", std::to_string(count));
}

template <class Item, class Type>
void CategoryTab<Item, Type>::SetSelect(int index, bool containNew) {
  this->template Find<ButtonSelect>("").SetSelect(index == this->Index);
  // The mark is optional: a tab without that node is simply left alone.
  if (Node* mark = this->node().TryFind("Image_New")) mark->SetActive(containNew);
}

template <class Item, class Type>
void CategoryTab<Item, Type>::OnClickItemButton() {
  Invoke(std::function(OnClickItem), this->Index, _type);  // a copy, since the call refills this tab
}

template <class Item, class Type>
void CategoryTab<Item, Type>::ShowType(int type) {
  const std::string_view name = EnumService::GetDescription(static_cast<Type>(type));
  this->SetText("Image_0/Text_ItemName0", name);
  this->SetText("Image_1/Text_ItemName1", name);
}

// The template's methods are defined in this source file, so each pair of arguments in use must be
// instantiated here, or other files fail to link.
template class CategoryTab<SelectItem, GoodType1>;
template class CategoryTab<LoopListItem, GoodType2>;

void Type1Item::OnClickItemButton() {
  // The selection is handled first, so listeners to the event find the browser already switched.
  CategoryTab::OnClickItemButton();
  Raise(Events::HighLightClick);
}

void Type1Item::ShowType(int type) {
  CategoryTab::ShowType(type);
  for (const char* icon : {"Image_0/Icon", "Image_1/Icon"}) SetSprite(icon, Format("Kit/IconCategory{0}", type));
}

}  // namespace market
