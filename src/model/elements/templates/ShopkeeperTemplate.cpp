/*
 * Prints a shopkeeper's chat line and registers its three fields with the dynamic layer.
 */
#include "elements/templates/ShopkeeperTemplate.h"

#include "dyn/ClassBuilder.h"
#include "elements/templates/RecordPrint.h"

namespace elements::templates {

std::string ShopkeeperTemplate::toString() const { return RecordPrint::print(*this, {"toString"}); }

// Hands out one class object that is built on first use. No clone is registered, so dynamic code
// can construct, print and edit this record but finds no copy method on it.
const dyn::Class& ShopkeeperTemplate::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<ShopkeeperTemplate>("elements.templates.ShopkeeperTemplate")
            .constructor<>()
            .method("toString", &ShopkeeperTemplate::toString)
            .field("intensity", &ShopkeeperTemplate::intensity)
            .field("speaker", &ShopkeeperTemplate::speaker)
            .field("chat", &ShopkeeperTemplate::chat)
            .build();
    return cls;
}

} // namespace elements::templates
