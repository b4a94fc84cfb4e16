/*
 * Recycles reference-counted variable cells through a last-in, first-out free list.
 */
#include "rmscript/Cell.h"

namespace rmscript {

namespace {
Cell* freeCells = nullptr;
}

Ref<Cell> Cell::make(dyn::Value v) {
  Cell* c;
  if (freeCells) {
    c = freeCells;
    freeCells = c->nextFree_;
  } else {
    c = new Cell;
  }
  c->r = std::move(v);
  return Ref<Cell>(c);
}

void Cell::release() {
  if (--refs_ > 0) return;
  // Lets the old value go before the cell can be handed out again.
  r = dyn::Value();
  nextFree_ = freeCells;
  freeCells = this;
}

}  // namespace rmscript
