// A scrolling list or grid that keeps only enough cells to cover its viewport, and fills them by index.
//
//   _list->Fill<CartRow>(count, [this](CartRow& row, int index) { row.Show(_goods[index]); });
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class ScrollView;

// The base of a cell's view. Its InitUI runs once, before it is first filled.
class LoopListItem : public UIBase {
 public:
  int Index = 0;
};

class LoopList : public Component {
 public:
  // Sets the count and the callback, and refreshes.
  template <class Item>
  void Fill(int count, std::function<void(Item&, int index)> fill) {
    SetItemCallBack(std::move(fill));
    SetItemCount(count);
    Refresh();
  }

  // The callback is made for every shown cell at each refresh, and so whenever the list scrolls.
  template <class Item>
  void SetItemCallBack(std::function<void(Item&, int index)> fill) {
    _itemCallBack = [fill = std::move(fill)](Node& cell, int index) {
      Item& item = UIBase::ViewOn<Item>(cell);
      item.Index = index;
      Invoke(fill, item, index);
    };
  }

  int ItemCount() const { return _itemCount; }
  // Sizes the content, but does not refresh the cells.
  void SetItemCount(int count);
  void Refresh();

  // Scrolls that row, or column, to the start.
  void LocationTo(int index);
  // The cell that shows an item now, if any.
  Node* GetItemIndex(int index) const;
  bool JudgeIdValid(int id) const { return id >= 0 && id < _itemCount; }

 protected:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnResize() override;

 private:
  struct Cell {
    int index;
    Node* node;
  };

  // The first and last index that may be shown.
  std::pair<int, int> Range() const;
  void CoverViewport();
  void Wrap(Cell& cell, int first, int last) const;
  void Place(const Cell& cell) const;
  Vec2 Pitch() const { return _cellSize + _spacing; }

  std::string _itemPath = "Viewport/Content/Item";
  int _constraintCount = 1;
  Insets _padding;
  Vec2 _spacing, _cellSize;

  ScrollView* _scroll = nullptr;
  Node* _itemPrefab = nullptr;
  int _itemCount = 0;
  std::vector<Cell> _cells;
  std::function<void(Node&, int)> _itemCallBack;
};

}  // namespace market
