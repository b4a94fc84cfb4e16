#pragma once
#include "dyn/Value.h"
#include "rmscript/Ref.h"

namespace rmscript {

// The storage of one local variable. Closures share cells, so a write through one is
// seen by every function that captured it. Cells are pooled: calls make them often.
class Cell {
 public:
  dyn::Value r;

  static Ref<Cell> make(dyn::Value v);
  void retain() { ++refs_; }
  void release();

 private:
  int refs_ = 0;
  Cell* nextFree_ = nullptr;
};

}  // namespace rmscript
