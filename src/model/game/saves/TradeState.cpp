/*
 * Turns a trade into a run save record and fills an existing trade from one. Both methods name the
 * keys by hand, so a new field must be added to each under the same key. The node id is written
 * only; apply leaves the trade's node as it is.
 */
#include "game/saves/TradeState.h"

#include "elements/dungeon/GraphNode.h"
#include "elements/rewards/Trade.h"
#include "game/saves/NodeState.h"
#include "game/saves/RecordFields.h"

namespace utils {

dyn::Value TradeState::from(const elements::Trade& trade) {
    // The trade holds its node weakly, so the node may be gone; the id is then null.
    const auto node = trade.node.lock();
    return RecordFields::make({
        {"rejected", trade.rejected},
        {"wanted", trade.wanted},
        {"notinterested", trade.notinterested},
        {"price", trade.price},
        {"offered", trade.offered},
        {"offeredlist", RecordFields::texts(trade.offeredlist)},
        {"wantedlist", RecordFields::texts(trade.wantedlist)},
        {"id", node ? NodeState::nodeid(*node) : dyn::Value()},
        {"makeanoffer", trade.makeanoffer},
        {"agreed", trade.agreed},
    });
}

void TradeState::apply(const dyn::Value& record, elements::Trade& trade) {
    trade.agreed = RecordFields::flag(record, "agreed");
    trade.notinterested = RecordFields::flag(record, "notinterested");
    trade.makeanoffer = RecordFields::flag(record, "makeanoffer");
    trade.rejected = RecordFields::integer(record, "rejected");
    trade.wanted = RecordFields::text(record, "wanted");
    trade.offered = RecordFields::text(record, "offered");
    // The saved lists replace the present ones whole.
    trade.wantedlist = RecordFields::texts(record, "wantedlist");
    trade.offeredlist = RecordFields::texts(record, "offeredlist");
    trade.price = RecordFields::integer(record, "price");
}

} // namespace utils
