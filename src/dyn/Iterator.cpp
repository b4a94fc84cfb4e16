#include "dyn/Iterator.h"

#include "dyn/ClassBuilder.h"

namespace dyn {

const Class& Iterator::reflection() {
    static const Class& cls = ClassBuilder<Iterator>("dyn.Iterator")
                                  .method("hasNext", &Iterator::hasNext)
                                  .method("next", &Iterator::next)
                                  .build();
    return cls;
}

Value Iterator::make(std::function<bool()> hasNext, std::function<Value()> next) {
    reflection();
    return Value::instance(std::make_shared<Iterator>(std::move(hasNext), std::move(next)));
}

Value Iterator::overArray(ArrayPtr items) {
    auto at = std::make_shared<std::size_t>(0);
    return make(
        [items, at] { return *at < items->size(); },
        [items, at]() -> Value { return *at < items->size() ? (*items)[(*at)++] : Value(); });
}

} // namespace dyn
