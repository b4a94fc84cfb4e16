/*
 * Describes Trade to the reflection layer as elements.Trade, so its fields and operations can be
 * reached by name. Plain fields bind straight to members, while node goes through a getter and
 * setter because the trade holds it weakly: a read gives a shared pointer, null once the node is
 * gone. The methods are lambdas that take every argument, so create has no default price here.
 */
#include "dyn/ClassBuilder.h"
#include "elements/dungeon/GraphNode.h"
#include "elements/fighter/Fighter.h"
#include "elements/rewards/Trade.h"

namespace elements {

const dyn::Class& Trade::reflection() {
    // Built on the first call; later calls return the same class.
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = Trade;
        using Names = std::vector<std::string>;
        using FighterPtr = std::shared_ptr<Fighter>;
        return dyn::ClassBuilder<C>("elements.Trade")
            .constructor<>()
            .field("agreed", &C::agreed)
            .field("notinterested", &C::notinterested)
            .field("makeanoffer", &C::makeanoffer)
            .field("rejected", &C::rejected)
            .field("wanted", &C::wanted)
            .field("offered", &C::offered)
            .field("wantedlist", &C::wantedlist)
            .field("offeredlist", &C::offeredlist)
            .field("price", &C::price)
            .field(
                "node", [](C& t) { return std::shared_ptr<GraphNode>(t.node.lock()); },
                [](C& t, std::shared_ptr<GraphNode> n) { t.node = n; })
            .method("create", [](C& t, Names w, Names o, std::int32_t p) { t.create(w, o, p); })
            .method("generate",
                    [](C& t, FighterPtr p) {
                        // With a null fighter generate does nothing, and executetrade below
                        // answers false.
                        if (p) t.generate(*p);
                    })
            .method("executetrade", [](C& t, FighterPtr p) { return p && t.executetrade(*p); })
            .method("patternmatch",
                    [](C&, std::string n, std::string p) { return C::patternmatch(n, p); })
            .method("setnode", [](C& t, std::shared_ptr<GraphNode> n) { t.setnode(n); })
            .build();
    }();
    return cls;
}

} // namespace elements
