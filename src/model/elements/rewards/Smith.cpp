/*
 * Exposes Smith to scripts through a class description built once, on the first call. The node is
 * held weakly, so the smith does not keep it alive, and a script reads null once it is gone.
 */
#include "elements/rewards/Smith.h"

#include "dyn/ClassBuilder.h"
#include "elements/dungeon/GraphNode.h"

namespace elements {

const dyn::Class& Smith::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using C = Smith;
        return dyn::ClassBuilder<C>("elements.Smith")
            .constructor<>()
            .field(
                "node", [](C& s) { return std::shared_ptr<GraphNode>(s.node.lock()); },
                [](C& s, std::shared_ptr<GraphNode> n) { s.node = n; })
            .field("chattyblacksmith", &C::chattyblacksmith)
            .method("setnode", [](C& s, std::shared_ptr<GraphNode> n) { s.setnode(n); })
            .build();
    }();
    return cls;
}

} // namespace elements
